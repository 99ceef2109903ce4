#pragma once

#include "CommandContext.h"

#include <QSize>

namespace hueloom {

class EntryView;

inline const QString MessageStoreInvalid =
    QStringLiteral("表色系の選択が誤っているか、値が許容範囲を超えています");
inline const QString MessageNoEntries = QStringLiteral("データが入力されていません");
inline const QString QuestionInsert =
    QStringLiteral("表示されているデータを現在の位置に挿入します。\r\nよろしいですか");
inline const QString QuestionCorrect =
    QStringLiteral("表示されているデータを現在のデータに置き換えます。\r\nよろしいですか");
inline const QString QuestionDelete =
    QStringLiteral("表示されているデータを削除します。\r\nよろしいですか");
inline const QString MessageDisplayFirst = QStringLiteral("色の表示を行ってください");

// The size in pixels of a copied colour bitmap: the swatch size of the view settings at 59
// twips per millimetre and the given DPI, capped.
QSize CopyBitmapSize(const ViewSettings& view, const QSize& dotsPerInch);
// Clears the clipboard and puts a bitmap of the size filled with the colour on it.
void PutColorOnClipboard(const QSize& size, const QColor& color);

// Append, insert, correct and delete; the two copies; the data lock.
class EditCommands {
public:
    EditCommands(const CommandContext& context, EntryView& entryView)
        : c_(context), entryView_(entryView) {}

    void Append();
    void Insert();
    void Correct();
    void Delete();
    void CopyColor();
    void CopyValues();
    void Lock();
    void Release();

    // The size in pixels of the copied colour bitmap at the window's DPI.
    QSize CopyBitmapSize() const;

private:
    // The current entry when one is shown: 1 … count; 0 otherwise.
    int CurrentEntry() const;
    void PutBack(const RememberedEntry& remembered, bool corrections);
    // The display request of insert and correct: an overflow resets the corrections.
    bool DisplayForStore();
    ScreenEntry Screen() const;

    CommandContext c_;
    EntryView& entryView_;
};

} // namespace hueloom
