#pragma once

#include "CommandContext.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <utility>

namespace hueloom {

class EntryView;

inline const QString MessageNothingToCompare = QStringLiteral("比べるデータがありません。");
inline const QString MessagePictureNotSaved = QStringLiteral("図を保存できませんでした。");
inline const QString PictureFileFilter =
    QStringLiteral("PNG Files (*.png)|*.png|SVG Files (*.svg)|*.svg");

// The colour tools of the 色彩 menu: which entries the difference window compares, going
// to an entry chosen on a diagram, and saving a diagram's picture.
class ColorToolCommands {
public:
    ColorToolCommands(const CommandContext& context, EntryView& entryView)
        : c_(context), entryView_(entryView) {}

    // The current entry and the one after it (before it, for the last entry); nothing,
    // after saying so, when the document has no entry.
    std::optional<std::pair<int, int>> DifferencePair();
    // An entry chosen on a diagram becomes the current entry, as a palette swatch does.
    void GoTo(int number);
    // Asks where to save and writes the picture there: SVG for a name ending in .svg, PNG
    // otherwise (.png added to a name without either).
    void SavePicture(const std::function<QByteArray(bool svg)>& picture);

private:
    CommandContext c_;
    EntryView& entryView_;
};

} // namespace hueloom
