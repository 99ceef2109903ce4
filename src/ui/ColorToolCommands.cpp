/*
 * Carries out the colour tools: choosing the two entries the difference window compares, moving to
 * an entry picked on a diagram, and saving a diagram's picture to a file the user chooses.
 */
#include "ColorToolCommands.h"

#include "AtomicWrite.h"
#include "EntryView.h"
#include "Translate.h"

#include <QFileInfo>

#include <algorithm>

namespace hueloom {

std::optional<std::pair<int, int>> ColorToolCommands::DifferencePair() {
    const int count = c_.model.RecordCount();
    if (count == 0) {
        c_.TitledMessage(MessageNothingToCompare);
        return std::nullopt;
    }
    // Example with 5 entries: number text 9 is clamped to 5 and paired with 4, and 3 gives 3 and
    // 4. With a single entry, both numbers are 1.
    const int current = std::clamp(AppModel::EntryNumber(c_.view.numberText()), 1, count);
    const int other = current < count ? current + 1 : std::max(1, current - 1);
    return std::make_pair(current, other);
}

void ColorToolCommands::GoTo(int number) {
    if (number < 1 || number > c_.model.RecordCount())
        return;
    entryView_.MakeCurrent(number);
}

void ColorToolCommands::SavePicture(const std::function<QByteArray(bool svg)>& picture) {
    FileRequest request;
    request.title = Tr("図を保存");
    request.filter = PictureFileFilter;
    request.filterIndex = 1;
    request.fileName = c_.model.DocumentPathAs(QStringLiteral(".png"));
    request.overwritePrompt = true;
    const std::optional<QString> chosen = c_.dialogs.saveFile(c_.view.dialogParent(), request);
    if (!chosen || chosen->isEmpty())
        return;
    QString path = *chosen;
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool svg = suffix == u"svg";
    // The suffix is compared in lower case, so "a.SVG" is written as SVG, while "a.jpg" becomes
    // "a.jpg.png" and is written as PNG.
    if (!svg && suffix != u"png")
        path += QStringLiteral(".png");
    const WriteResult written = WriteFileAtomically(path, picture(svg));
    const QString& lineBreak = c_.model.session().LineBreak;
    // A successful write shows nothing.
    if (!written.ok)
        c_.TitledMessage(MessagePictureNotSaved + lineBreak + path + lineBreak + written.error);
}

} // namespace hueloom
