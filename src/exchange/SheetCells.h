#pragma once

// The cells of a workbook's sheet that an import can use, as the reader process hands them
// over: the rows the import can look at, each cell's text cut to what a field can hold, and
// all of it within a fixed budget, whatever the workbook holds.
#include "ImportRows.h"
#include "Sheet.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace hueloom {

// The last-data-row scan looks at rows 2 to 32001 and the row after each; no range the
// import accepts ends later.
inline constexpr int SheetKeptRows = ImportScanLastRow + 1;
// A cell of up to this many characters is kept whole.
inline constexpr int SheetWholeCellChars = 1024;
// What the kept cells of a sheet may take: their UTF-8 texts and 16 bytes for each cell.
inline constexpr qint64 SheetKeptBytes = qint64(128) << 20;

// A cell's text as it is kept. A longer text than SheetWholeCellChars keeps only the width
// of the item field and is marked cut: an item is cut to its field anyway, and a type or
// value that long cannot be a number. Blanks and control characters at its end are dropped
// first, as no field keeps them. goesOn: the text given is the beginning of a longer one
// that holds more than blanks and control characters past it.
struct KeptText {
    QString text;
    bool cut = false;
};
KeptText KeepCellText(QString text, bool goesOn = false);

// The kept cells of one sheet, looked up by row and column.
class SheetCells : public SheetReader {
public:
    QString CellText(int row, int column) const override;
    bool CellTextCut(int row, int column) const override;

    // Adds a cell after every cell added so far (rows, then columns, increasing); false when
    // it is out of order or outside the kept rows.
    bool append(int row, int column, QByteArrayView utf8, bool cut);
    // What the cells take against SheetKeptBytes.
    qint64 keptBytes() const { return qint64(text_.size()) + 16 * qint64(keys_.size()); }
    std::size_t size() const { return keys_.size(); }

private:
    std::ptrdiff_t find(int row, int column) const;

    std::vector<std::uint32_t> keys_;                         // row and column, increasing
    std::vector<std::pair<std::uint32_t, std::uint32_t>> at_; // offset, size (top bit: cut)
    QByteArray text_;
};

// The line protocol of the reader process, on its standard output: one line a cell, in the
// order of SheetCells::append, "=ROW\tCOLUMN\tTEXT" or, for a cut cell, ">ROW\tCOLUMN\tTEXT"
// (TEXT in UTF-8 with backslash, tab, line feed and carriage return escaped); then ".N",
// the number of cells, or "!REASON" when the workbook cannot be read.
class SheetCellWriter {
public:
    // write takes each piece of output; false ends the writing.
    explicit SheetCellWriter(std::function<bool(QByteArrayView)> write);

    // False when the cell cannot be taken: the budget is spent (the reason is written) or
    // the output failed. A text already cut (as KeepCellText cuts it) says so.
    bool cell(int row, int column, const QString& text, bool cut = false);
    // The end line; false when the output failed or the cells were refused.
    bool finish();
    // The reason line, which ends the output.
    bool refuse(const QString& reason);

private:
    bool flush();

    std::function<bool(QByteArrayView)> write_;
    bool ended_ = false;
    QByteArray buffer_;
    qint64 kept_ = 0;
    qint64 count_ = 0;
};

// The protocol read back as it arrives, checked line by line: order, rows, budget.
class SheetCellReceiver {
public:
    // False when the bytes break the protocol or the budget; error() says why.
    bool feed(QByteArrayView bytes);
    // Whether the end line or the reader's reason has come.
    bool ended() const { return ended_; }
    const QString& error() const { return error_; }
    // After the end: the cells, or null when the reader refused the workbook (error()).
    std::unique_ptr<SheetCells> take();

private:
    bool line(QByteArrayView line);
    bool broken(const QString& why);

    std::unique_ptr<SheetCells> cells_ = std::make_unique<SheetCells>();
    QByteArray partial_;
    QByteArray decoded_; // the cell being read
    bool ended_ = false;
    bool refused_ = false;
    QString error_;
};

} // namespace hueloom
