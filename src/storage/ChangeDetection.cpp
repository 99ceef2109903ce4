#include "ChangeDetection.h"

#include "DataFile.h"
#include "PathRules.h"

#include <QFile>

namespace hueloom {

float CorrectionInRange(float value, float limit) {
    return value >= -limit && value <= limit ? value : 0;
}

void CleanCorrections(RecordList& list) {
    for (int n = 1; n <= list.RecordCount(); ++n) {
        ColorRecord& e = list[n];
        e.Contrast = CorrectionInRange(e.Contrast, 99);
        e.Brightness = CorrectionInRange(e.Brightness, 50);
        e.HueCorrection = CorrectionInRange(e.HueCorrection, 10);
    }
}

bool ListDiffersFromFile(const QString& path, const RecordList& list) {
    // A missing file, or one that cannot be read back (a folder, no permission, an I/O
    // error), may not hold the list: the user is asked rather than the edits dropped.
    QFile file;
    if (!OpenInputFile(file, path).isEmpty())
        return true;
    const qint64 count = RecordCountOfLength(file.size());
    if (count == 0 || count != list.RecordCount())
        return true;
    QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return true;
    // A last record partly past the end reads its missing bytes as zeros.
    bytes.resize(qsizetype(count) * RecordSize, '\0');
    for (int n = 1; n <= list.RecordCount(); ++n) {
        if (!RecordMatchesEntry(bytes.constData() + qsizetype(n - 1) * RecordSize, list[n]))
            return true;
    }
    return false;
}

} // namespace hueloom
