/*
 * Checks the text boxes of a printed PDF against a reference print of the same list. The reference
 * yields the copy count and the first copy's text without blanks. Each printed copy must start on
 * a fresh page with the header line, keep every word inside the margins and in that text's order,
 * and move to a new page only when no line fits. An empty result means no fault; otherwise the
 * reason names the page.
 */
#include "PrintedPages.h"

#include <algorithm>

namespace hueloom::test {

namespace {

// Points between the drawing and the boxes read back.
constexpr double Slack = 0.5;
const QString Header = QStringLiteral("Document=");

// Dropping blanks makes the comparison independent of how words are split: "entry 1" and
// "entry","1" both give "entry1".
QString WithoutBlanks(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if (!c.isSpace())
            kept += c;
    }
    return kept;
}

QList<QList<PdfWord>> WordsByPage(const PdfText& text) {
    QList<QList<PdfWord>> pages(text.pages.size());
    for (const PdfWord& word : text.words)
        pages[word.page].append(word);
    return pages;
}

// The words of the page's first line.
qsizetype FirstLineWords(const QList<PdfWord>& words) {
    qsizetype n = 0;
    // Counts leading words within Slack of the first word's yMax: yMax values 100.0, 100.3 and 112
    // give 2.
    while (n < words.size() && qAbs(words[n].yMax - words[0].yMax) < Slack)
        ++n;
    return n;
}

// The header's line as far as it reaches the paper: a long one passes the right edge.
bool IsHeader(const QList<PdfWord>& words) {
    return !words.isEmpty() &&
           (words[0].text.startsWith(Header) || Header.startsWith(words[0].text));
}

} // namespace

QString PrintedListFault(const PdfText& reference, const PdfText& printed) {
    int copies = 0;
    QString entries; // the first copy's entries, blanks left out
    for (const QList<PdfWord>& words : WordsByPage(reference)) {
        qsizetype first = 0;
        if (!words.isEmpty() && words[0].text.startsWith(Header)) {
            ++copies;
            first = FirstLineWords(words);
        }
        // Only copy 1's words are collected; later copies just raise the count.
        for (qsizetype i = first; copies == 1 && i < words.size(); ++i)
            entries += WithoutBlanks(words[i].text);
    }
    if (copies == 0 || entries.isEmpty())
        return QStringLiteral("the reference holds no list");

    const QList<QList<PdfWord>> pages = WordsByPage(printed);
    int copy = 0;
    bool inCopy = false;
    qsizetype read = 0; // characters of entries read in this copy
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QList<PdfWord>& words = pages[p];
        const QSizeF page = printed.pages[p];
        const QString where = QStringLiteral("page %1: ").arg(p + 1);
        qsizetype first = 0;
        if (!inCopy) {
            if (++copy > copies)
                return where + QStringLiteral("more than %1 copies").arg(copies);
            if (!IsHeader(words))
                return where + QStringLiteral("copy %1 begins without the header").arg(copy);
            first = FirstLineWords(words);
            inCopy = true;
            read = 0;
        }
        // The header's line counts for the room left, not for the margins.
        double bottom = 0;
        double lineHeight = 0;
        for (const PdfWord& w : words) {
            bottom = std::max(bottom, w.yMax);
            // The line height comes from the page's last word.
            lineHeight = w.yMax - w.yMin;
        }
        for (qsizetype i = first; i < words.size(); ++i) {
            const PdfWord& w = words[i];
            if (w.xMin < PrintMargin - Slack || w.yMin < PrintMargin - Slack ||
                w.xMax > page.width() - PrintMargin + Slack ||
                w.yMax > page.height() - PrintMargin + Slack)
                return where + QStringLiteral("\"%1\" passes the margin").arg(w.text);
            const QString text = WithoutBlanks(w.text);
            // A skipped, repeated or reordered word no longer matches the next characters at read.
            if (entries.mid(read, text.size()) != text)
                return where + QStringLiteral("\"%1\" where \"%2\" belongs")
                                   .arg(w.text, entries.mid(read, text.size()));
            read += text.size();
        }
        if (read == entries.size())
            inCopy = false;
        else if (page.height() - PrintMargin - bottom >= lineHeight - Slack)
            return where + QStringLiteral("a new page with room for a line left");
    }
    // Copies 2 with the second still open gives "1 of 2 copies whole".
    if (inCopy || copy != copies)
        return QStringLiteral("%1 of %2 copies whole").arg(inCopy ? copy - 1 : copy).arg(copies);
    return {};
}

} // namespace hueloom::test
