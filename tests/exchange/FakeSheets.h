#pragma once

// Sheets in memory for the row rules: a reader over a table of cell texts, and a writer
// that keeps what it was given and can be told to refuse.
#include "Sheet.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace hueloom::test {

class FakeSheetReader : public SheetReader {
public:
    // Texts of a row from column `column` on.
    void SetRow(int row, int column, const QStringList& texts) {
        for (int k = 0; k < texts.size(); ++k)
            cells[{row, column + k}] = texts[k];
    }
    QString CellText(int row, int column) const override {
        ++reads;
        if (rule)
            return rule(row, column);
        return cells.value({row, column});
    }

    QHash<QPair<int, int>, QString> cells;
    std::function<QString(int, int)> rule; // answers instead of cells when set
    mutable int reads = 0;
};

struct FakePicture {
    int row;
    int column;
    QImage image;
};

class FakeSheetWriter : public SheetWriter {
public:
    bool WriteText(int row, int column, const QString& text) override {
        return Take() && (cells[{row, column}] = text, true);
    }
    bool WriteNumber(int row, int column, double value) override {
        return Take() && (cells[{row, column}] = value, true);
    }
    bool InsertPicture(int row, int column, const QImage& picture) override {
        return Take() && (pictures.append({row, column, picture}), true);
    }
    double CellHeight(int, int) const override { return height; }
    double CellWidth(int, int) const override { return width; }

    QHash<QPair<int, int>, QVariant> cells;
    QList<FakePicture> pictures;
    double height = 15;
    double width = 48;
    int refuseAt = 0; // the call (from 1) that is refused; 0 refuses none

private:
    bool Take() { return ++calls != refuseAt; }
    int calls = 0;
};

} // namespace hueloom::test
