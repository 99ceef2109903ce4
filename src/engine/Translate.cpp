/*
 * Translates interface messages at run time, working from the largest unit down. TranslatedMessage
 * tries the whole text first. Failing that, it splits the text at line breaks and keeps each break
 * as written. Each line is then tried whole and, failing that, split into sentence and "name: "
 * pieces. Each text is looked up as it stands, or else with its numbers replaced by %1, %2 …. The
 * language is kept in one function-local static that InterfaceLanguage and SetInterfaceLanguage
 * share.
 */
#include "Translate.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

namespace hueloom {

namespace {

QString& Language() {
    static QString language = QStringLiteral("ja");
    return language;
}

// A piece as it stands, else with its numbers as %1, %2 …; nothing when neither has a
// translation.
std::optional<QString> TranslatedPiece(const QString& piece) {
    if (piece.trimmed().isEmpty())
        return std::nullopt;
    // Tr hands back the source itself when no translation is installed for it, so a changed text
    // is the sign that one was found.
    const QString whole = Tr(piece);
    if (whole != piece)
        return whole;
    // Example: "幅 20 mm" becomes the pattern "幅 %1 mm" with numbers ["20"], and a translation
    // "Width %1 mm" then reads "Width 20 mm".
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?"));
    QString pattern;
    QStringList numbers;
    qsizetype from = 0;
    for (auto it = number.globalMatch(piece); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        numbers.append(m.captured());
        pattern +=
            piece.mid(from, m.capturedStart() - from) + u'%' + QString::number(numbers.size());
        from = m.capturedEnd();
    }
    if (numbers.isEmpty())
        return std::nullopt;
    pattern += piece.mid(from);
    QString translated = Tr(pattern);
    if (translated == pattern)
        return std::nullopt;
    // Each arg call fills the lowest-numbered marker left, so the numbers go back in the order
    // they stood in the piece.
    for (const QString& n : numbers)
        translated = translated.arg(n);
    return translated;
}

// The pieces of a line, each with what ends it: a sentence ends after "。" or "？", a name
// after ": ".
QStringList Pieces(const QString& line) {
    // The split uses lookbehinds, so the cut falls after the mark and each piece keeps its own
    // ending.
    static const QRegularExpression end(QStringLiteral("(?<=[。？])|(?<=: )"));
    return line.split(end, Qt::SkipEmptyParts);
}

QString TranslatedLine(const QString& line) {
    if (const std::optional<QString> whole = TranslatedPiece(line))
        return *whole;
    QString out;
    bool lastTranslated = false;
    for (const QString& piece : Pieces(line)) {
        const std::optional<QString> translated = TranslatedPiece(piece);
        // English sentences are parted by a blank where Japanese ones meet.
        if (translated && lastTranslated && !out.isEmpty() && !out.back().isSpace() &&
            !out.endsWith(u':'))
            out += u' ';
        out += translated.value_or(piece);
        lastTranslated = translated.has_value();
    }
    return out;
}

} // namespace

QString Tr(const char* source) {
    return QCoreApplication::translate(TextContext, source);
}

QString Tr(const QString& source) {
    return QCoreApplication::translate(TextContext, source.toUtf8().constData());
}

QString TranslatedMessage(const QString& text) {
    // The sources are the Japanese texts, so the Japanese interface skips every lookup.
    if (Language() == QLatin1String("ja"))
        return text;
    if (const std::optional<QString> whole = TranslatedPiece(text))
        return *whole;
    // The break found is appended back unchanged, so CR LF, LF CR, LF and CR all survive
    // translation.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n\r|\n|\r"));
    QString out;
    qsizetype from = 0;
    for (auto it = lineBreak.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += TranslatedLine(text.mid(from, m.capturedStart() - from)) + m.captured();
        from = m.capturedEnd();
    }
    return out + TranslatedLine(text.mid(from));
}

QString InterfaceLanguage() {
    return Language();
}

void SetInterfaceLanguage(const QString& language) {
    Language() = language;
}

} // namespace hueloom
