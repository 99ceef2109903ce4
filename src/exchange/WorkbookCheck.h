#pragma once

#include <QByteArrayView>
#include <QString>

namespace hueloom {

// What the writer of a workbook put into it, counted as it went.
struct WorkbookCounts {
    qint64 rows = 0;     // rows of the sheet that hold a cell
    qint64 pictures = 0; // pictures placed on the sheet
    qint64 images = 0;   // distinct pictures, each stored once
};

// Reads a newly written .xlsx workbook back whole before it replaces anything: every member
// the central directory names, through its local header, inflated to the size and CRC-32
// recorded for it; every XML part must end with its root element's end tag, the sheet hold
// a row for each counted row, the drawing an anchor for each picture and the media folder
// an image for each distinct picture. Empty when all of it holds, else what does not.
QString CheckWrittenWorkbook(QByteArrayView zip, const WorkbookCounts& counts);

} // namespace hueloom
