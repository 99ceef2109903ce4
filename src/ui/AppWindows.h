#pragma once

#include "AppModel.h"
#include "ColorToolCommands.h"
#include "CommandContext.h"
#include "DocumentCommands.h"
#include "EditCommands.h"
#include "EntryView.h"
#include "FolderCommands.h"
#include "Form1.h"
#include "FormExcelOut.h"
#include "Form_ColorDifference.h"
#include "Form_Folders.h"
#include "Form_Plane.h"
#include "Form_Plot.h"
#include "Form_RGB.h"
#include "Form_Res_Topics.h"
#include "Form_Version.h"
#include "Option_form.h"
#include "PaletteCommands.h"
#include "PrintCommands.h"
#include "SearchCommands.h"
#include "SheetCommands.h"

namespace hueloom {

// The desktop program put together: the model over the state, the windows, and the
// commands between them, wired to what the user does. Building it runs the startup; the
// main window is then ready to be shown.
class AppWindows {
public:
    AppWindows(AppState& state, Dialogs& dialogs);
    ~AppWindows();
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;

    AppModel& model() { return model_; }
    Form_RGB& mainWindow() { return form_; }
    Option_form& optionForm() { return *options_; }
    EntryView& entryView() { return entryView_; }
    EditCommands& editCommands() { return editCommands_; }
    DocumentCommands& documentCommands() { return documentCommands_; }
    Form_Plane& palette() { return *palette_; }
    PaletteCommands& paletteCommands() { return paletteCommands_; }
    Form_Res_Topics& searchForm() { return *search_; }
    SearchCommands& searchCommands() { return searchCommands_; }
    // The commands' context; tests put a stand-in palette into it.
    CommandContext& commandContext() { return context_; }
    PrintCommands& printCommands() { return printCommands_; }
    SheetCommands& sheetCommands() { return sheetCommands_; }
    Form1& progressWindow() { return *progress_; }
    FormExcelOut& exportItemsForm() { return *exportItems_; }
    Form_Folders& foldersForm() { return *folders_; }
    Form_Version& versionForm() { return *version_; }
    FolderCommands& folderCommands() { return folderCommands_; }
    Form_ColorDifference& differenceForm() { return *difference_; }
    Form_Plot& plotForm() { return *plot_; }
    ColorToolCommands& colorToolCommands() { return colorToolCommands_; }

private:
    void Connect();
    void Startup();

    // The program's style is in place before the first window is built.
    struct StyleInstalled {
        StyleInstalled() { InstallProgramStyle(); }
    } style_;
    AppModel model_;
    Form_RGB form_;
    Option_form* options_; // a child of the main window
    // A child of the main window; built before the context, which every command class
    // copies with the pointer to it.
    Form_Plane* palette_;
    Form1* progress_; // a child of the main window, built before the context as well
    CommandContext context_;
    EntryView entryView_;
    EditCommands editCommands_;
    DocumentCommands documentCommands_;
    PaletteCommands paletteCommands_;
    Form_Res_Topics* search_; // a child of the main window
    SearchCommands searchCommands_;
    PrintCommands printCommands_;
    SheetCommands sheetCommands_;
    FormExcelOut* exportItems_; // a child of the main window
    Form_Folders* folders_;     // likewise
    Form_Version* version_;     // likewise
    FolderCommands folderCommands_;
    Form_ColorDifference* difference_; // a child of the main window
    Form_Plot* plot_;                  // likewise
    ColorToolCommands colorToolCommands_;
    // The context of every connection to a command; destroyed first, so nothing reaches a
    // command that is gone.
    QObject wiring_;
};

} // namespace hueloom
