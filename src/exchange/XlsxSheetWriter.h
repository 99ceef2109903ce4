#pragma once

#include "Sheet.h"

#include <QString>

#include <memory>

namespace hueloom {

// A new .xlsx workbook with one sheet "Sheet1" in the default cell sizes. Nothing reaches
// path before Close(), which replaces the file whole or leaves it as it was.
class XlsxSheetWriter : public SheetWriter {
public:
    // The default row height and column width (8.43 characters) of a new sheet.
    static constexpr double DefaultRowHeightPt = 15;
    static constexpr double DefaultColumnWidthPt = 48;

    explicit XlsxSheetWriter(const QString& path);
    ~XlsxSheetWriter() override; // a workbook never closed leaves no file
    XlsxSheetWriter(const XlsxSheetWriter&) = delete;
    XlsxSheetWriter& operator=(const XlsxSheetWriter&) = delete;

    bool WriteText(int row, int column, const QString& text) override;
    bool WriteNumber(int row, int column, double value) override;
    bool InsertPicture(int row, int column, const QImage& picture) override;
    double CellHeight(int row, int column) const override;
    double CellWidth(int row, int column) const override;

    // Writes the workbook, reads it back whole (CheckWrittenWorkbook) and puts it at its
    // path; false with error() when any of that failed.
    bool Close();
    // Why the last call that answered false failed.
    QString error() const { return error_; }

private:
    bool Check(int result);
    bool Fail(const QString& reason);
    bool InCells(int row, int column);
    void CountRow(int row);

    struct Workbook;
    std::unique_ptr<Workbook> book_; // null once closed
    QString path_;
    QString error_;
};

} // namespace hueloom
