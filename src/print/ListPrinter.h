#pragma once

#include "ColorRecord.h"

#include <QFont>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace hueloom {

// What is printed: the header's path and entries 1 to count, once per copy.
struct PrintJob {
    QString documentPath;
    int count = 0;
    std::function<const ColorRecord&(int)> entry; // entry n, 1 ≤ n ≤ count
    int copies = 1;
    QFont font; // the printer font: family and point size
};

// Prints the list on a paged device, as the window prints it on a printer and the command
// line into a PDF: for every copy the header, the entry lines and a new page (none after the
// last: ending the document ends its page). An entry whose pieces would pass the right
// margin goes on below (LayOutPrintLine), so every piece is on paper at any size; a size at
// which the widest character or one line would not fit the page prints at the largest that
// does. Lines that do not fit on a page continue on the next one, without a header. The document is
// always ended, also when the device fails part way; ok is false then.
struct PrintOutcome {
    bool ok = false;
    int pages = 0; // pages begun
};
PrintOutcome PrintList(QPagedPaintDevice& device, const PrintJob& job);

// The header of one copy on an active painter, from the top of the current page; returns the
// position below it. Units: device pixels.
double Printer_Head(QPainter& painter, const QPagedPaintDevice& device, double y,
                    const QString& documentPath);

// The page the command line prints on and the printer of the tests: A4 with a quarter-inch
// margin all round, as a printer's unprintable edge.
void SetDefaultPrintPage(QPagedPaintDevice& device);

} // namespace hueloom
