#pragma once

#include <QString>

namespace hueloom {

// What the commands may ask of the display options dialog.
class OptionsView {
public:
    virtual ~OptionsView() = default;

    // Brings the controls in line with the view settings (each change runs its handler);
    // places and shows the dialog unless syncOnly.
    virtual void Fill(bool syncOnly = false) = 0;
    // Selects the option button of a system; its handling runs when the choice changes.
    virtual void SelectSystemButton(int system) = 0;
};

} // namespace hueloom
