#pragma once

#include "Sheet.h"

#include <QByteArray>
#include <QSize>

#include <map>
#include <memory>

namespace hueloom {

// Said, with the reason, of a workbook that cannot be read at all.
inline const QString MessageUnreadableWorkbook = QStringLiteral("このファイルを読み込めません。");

enum class SheetFormat { Unknown, Xlsx, Ods, Xls };

// What a workbook is, told by its first bytes (a zip holding an OpenDocument spreadsheet's
// mimetype, any other zip, or a compound document), never by its name.
SheetFormat DetectSheetFormat(const QByteArray& head);

struct OpenedSheet {
    std::unique_ptr<SheetReader> sheet; // null when the workbook cannot be read
    QString error;                      // why not
};

// The first argument of hueloom-cli that makes it the reader of a legacy (.xls) workbook
// for another process: it writes the first sheet's cells, one "row TAB column TAB text"
// line each (text with \\, \t, \n, \r escaped), and exits 0, or 1 with the reason.
inline const QString LegacySheetReaderArgument = QStringLiteral("--read-legacy-sheet");
int WriteLegacySheetCells(const QString& path);

// Reads the workbook at path whole and gives its active sheet where it records one, else
// its first. The workbook is closed and freed with the reader.
OpenedSheet OpenSheetFile(const QString& path);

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

    // Writes the workbook to its path; false with error() when that failed.
    bool Close();
    // Why the last call that answered false failed.
    QString error() const { return error_; }

private:
    bool Check(int result);
    bool Fail(const QString& reason);
    bool InCells(int row, int column);

    struct Workbook;
    std::unique_ptr<Workbook> book_;
    QString path_;
    QString error_;
    // PNG files of the pictures written so far, by their size and pixels.
    std::map<QByteArray, QByteArray> pictures_;
    // The compressed image data of a one-colour picture of the last size encoded.
    QSize solidSize_;
    QByteArray solidData_;
};

} // namespace hueloom
