#pragma once

#include "AppModel.h"
#include "Dialogs.h"
#include "MainView.h"
#include "OptionsView.h"
#include "PaletteView.h"
#include "ProgressView.h"

namespace hueloom {

// What every command of the main window works with: the model, the two windows it asks
// for changes and the dialogs.
struct CommandContext {
    AppModel& model;
    MainView& view;
    OptionsView& options;
    Dialogs& dialogs;
    PaletteView* palette = nullptr;   // set by AppWindows once the palette exists
    ProgressView* progress = nullptr; // likewise the spreadsheet progress window

    // A message box over the main window titled with the window title, or with the
    // default message title.
    MessageAnswer TitledMessage(const QString& text,
                                MessageButtons buttons = MessageButtons::Ok) const {
        return dialogs.message(view.dialogParent(), text, model.session().WindowTitle, buttons);
    }
    MessageAnswer UntitledMessage(const QString& text,
                                  MessageButtons buttons = MessageButtons::Ok) const {
        return dialogs.message(view.dialogParent(), text, DefaultMessageTitle, buttons);
    }
    // TitledMessage of that text, to be shown later (the report of a watched program).
    std::function<void()> LaterMessage(const QString& text) const {
        return [context = *this, text] {
            context.TitledMessage(text);
        };
    }
};

} // namespace hueloom
