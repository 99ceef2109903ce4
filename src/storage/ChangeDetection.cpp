#include "ChangeDetection.h"

#include "DataFile.h"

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
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 count = RecordCountOfLength(file.size());
    if (count == 0 || count != list.RecordCount())
        return true;
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return false;
    for (int n = 1; n <= list.RecordCount(); ++n) {
        const ColorRecord f = DecodeRecordAt(bytes, n - 1);
        const ColorRecord& e = list[n];
        if (e.ItemText != f.ItemText || e.Value1 != f.Value1 || e.Value2 != f.Value2 ||
            e.Value3 != f.Value3 || e.Contrast != f.Contrast || e.Brightness != f.Brightness ||
            e.HueCorrection != f.HueCorrection)
            return true;
    }
    return false;
}

} // namespace hueloom
