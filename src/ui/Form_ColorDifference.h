#pragma once

#include "AppModel.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QSpinBox;
class QStringListModel;

namespace hueloom {

class ColorBox;
class FittedLabel;

// The colour difference window: two entries side by side, each chosen by its number or
// from the item list, with their swatches, their L*a*b* and the differences between them.
// It follows the document while it is open, at one size whichever entries it shows.
class Form_ColorDifference : public QDialog {
    Q_OBJECT
public:
    explicit Form_ColorDifference(AppModel& model, QWidget* parent = nullptr);

    // Shows entries first and second (clamped to the document), at topLeft when it was
    // closed; one already open comes to the front with the new entries.
    void Open(int first, int second, const QPoint& topLeft);

private:
    struct Side {
        QSpinBox* number = nullptr;
        QComboBox* items = nullptr;
        ColorBox* swatch = nullptr;
        FittedLabel* item = nullptr;
        FittedLabel* lab = nullptr;
    };
    Side MakeSide(const char* suffix);
    // The item lists and the number ranges from the document as it is.
    void Reload();
    void ShowSide(const Side& side);
    void ShowDifference();

    AppModel& model_;
    std::array<Side, 2> sides_;
    QStringListModel* itemLines_;
    FittedLabel* Label_Message;
    std::array<FittedLabel*, 6> values_{}; // ΔE*ab, ΔE94, ΔE00, ΔL*, ΔC*, ΔH*
};

} // namespace hueloom
