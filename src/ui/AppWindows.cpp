/*
 * Assembles the desktop program: an AppModel over the given AppState, the main window with its
 * child windows, one CommandContext copied into every command object, and the commands themselves.
 * The constructor builds everything in member declaration order. Connect then ties each window
 * signal to a command, and Startup brings the model and windows into their first state. Command
 * connections use wiring_ as their context; it is declared last, so it is destroyed first and cuts
 * them before any command goes.
 */
#include "AppWindows.h"

namespace hueloom {

// Members are initialised in declaration order, not in the order written here. So options_,
// palette_ and progress_ exist before context_, which takes a reference to *options_ and copies
// both pointers, and each command is built from context_ after that. The windows made with new get
// form_ as their parent.
AppWindows::AppWindows(AppState& state, Dialogs& dialogs)
    : model_(state), form_(model_), options_(new Option_form(model_, dialogs, &form_)),
      palette_(new Form_Plane(model_, options_, &form_)),
      progress_(new Form1(&form_)), context_{model_,  form_,    *options_,
                                             dialogs, palette_, progress_},
      entryView_(context_), editCommands_(context_, entryView_),
      documentCommands_(context_, entryView_), paletteCommands_(context_, entryView_),
      search_(new Form_Res_Topics(&form_)), searchCommands_(context_, entryView_, *search_),
      printCommands_(context_), sheetCommands_(context_, entryView_, documentCommands_),
      exportItems_(new FormExcelOut(state.ExportOptions, &form_)),
      folders_(new Form_Folders(model_, &form_)), version_(new Form_Version(&form_)),
      folderCommands_(context_, *folders_), difference_(new Form_ColorDifference(model_, &form_)),
      plot_(new Form_Plot(model_, &form_)), colorToolCommands_(context_, entryView_) {
    Connect();
    Startup();
}

// The close guard set in Connect captures documentCommands_ and progress_. Members are destroyed
// only after this body, and form_ outlives documentCommands_, so the guard is emptied first;
// otherwise a close during teardown could call into a destroyed command.
AppWindows::~AppWindows() {
    form_.setCloseGuard({});
}

void AppWindows::Connect() {
    const Form_RGB* f = &form_;
    const QObject* w = &wiring_;
    EntryView* v = &entryView_;
    EditCommands* e = &editCommands_;
    DocumentCommands* d = &documentCommands_;
    QObject::connect(f, &Form_RGB::numberTextChanged, w, [v] { v->GoToEntry(); });
    QObject::connect(f, &Form_RGB::itemTextChanged, w,
                     [v](const QString& text) { v->ItemTextChanged(text); });
    QObject::connect(f, &Form_RGB::itemLineSelected, w, [v](int i) { v->ItemListSelected(i); });
    QObject::connect(f, &Form_RGB::valueLineSelected, w, [v](int i) { v->ValueListSelected(i); });
    QObject::connect(f, &Form_RGB::displayClicked, w, [v] { v->DisplayRequest(); });
    QObject::connect(f, &Form_RGB::appendClicked, w, [e] { e->Append(); });
    QObject::connect(f, &Form_RGB::insertChosen, w, [e] { e->Insert(); });
    QObject::connect(f, &Form_RGB::correctChosen, w, [e] { e->Correct(); });
    QObject::connect(f, &Form_RGB::deleteChosen, w, [e] { e->Delete(); });
    QObject::connect(f, &Form_RGB::copyColorChosen, w, [e] { e->CopyColor(); });
    QObject::connect(f, &Form_RGB::copyValuesChosen, w, [e] { e->CopyValues(); });
    QObject::connect(f, &Form_RGB::lockChosen, w, [e] { e->Lock(); });
    QObject::connect(f, &Form_RGB::releaseChosen, w, [e] { e->Release(); });
    QObject::connect(f, &Form_RGB::newChosen, w, [d] { d->New(); });
    QObject::connect(f, &Form_RGB::openChosen, w, [d] { d->Open(); });
    QObject::connect(f, &Form_RGB::recentChosen, w,
                     [d](const QString& path) { d->OpenRecent(path); });
    // This connection goes from the model straight to a slot of the main window, with form_ as
    // receiver, so the recent-documents menu follows every change the model reports.
    QObject::connect(&model_, &AppModel::recentDocumentsChanged, &form_,
                     &Form_RGB::showRecentDocuments);
    QObject::connect(f, &Form_RGB::addChosen, w, [d] { d->Add(); });
    QObject::connect(f, &Form_RGB::saveChosen, w, [d] { d->Save(); });
    QObject::connect(f, &Form_RGB::saveAsChosen, w, [d] { d->SaveAs(); });
    // The options window is refilled through Fill(false) each time it is chosen.
    QObject::connect(f, &Form_RGB::optionsChosen, w, [o = options_] { o->Fill(false); });
    // While the progress window is up a long import is under way below the window's own
    // event loop: the window stays open until it has finished.
    form_.setCloseGuard(
        [d, progress = progress_] { return !progress->isVisible() && d->MayClose(); });
    // A tick writes the backup and nothing else, also while a dialog is open; one that
    // cannot write leaves the last backup whole and says nothing.
    QObject::connect(f, &Form_RGB::backupTimerTicked, w, [m = &model_] { m->WriteBackup(); });

    QObject::connect(options_, &Option_form::redisplayRequested, w, [v] { v->Redisplay(); });
    QObject::connect(options_, &Option_form::gammaRedisplayRequested, w,
                     [v] { v->RedisplayForGamma(); });

    PaletteCommands* p = &paletteCommands_;
    QObject::connect(f, &Form_RGB::paletteChosen, w, [p] { p->Open(); });
    QObject::connect(palette_, &Form_Plane::loadRequested, w, [p] { p->Load(); });
    QObject::connect(palette_, &Form_Plane::scrolled, w, [p] { p->Scroll(); });
    QObject::connect(palette_, &Form_Plane::labelModeChosen, w,
                     [p](int mode) { p->Relabel(mode); });
    QObject::connect(palette_, &Form_Plane::swatchDoubleClicked, w, [p](int k) { p->GoTo(k); });
    QObject::connect(palette_, &Form_Plane::copyColorChosen, w, [p](int k) { p->CopyColor(k); });
    QObject::connect(palette_, &Form_Plane::copyValuesChosen, w, [p](int k) { p->CopyValues(k); });

    Form_Res_Topics* r = search_;
    SearchCommands* s = &searchCommands_;
    QObject::connect(f, &Form_RGB::searchChosen, w, [r] { r->Open(); });
    QObject::connect(r, &Form_Res_Topics::startClicked, w, [s] { s->StartSearch(); });
    QObject::connect(r, &Form_Res_Topics::nextClicked, w, [s] { s->FindNext(); });
    QObject::connect(r, &Form_Res_Topics::allClicked, w, [s] { s->FindAll(); });
    QObject::connect(r, &Form_Res_Topics::closed, w, [s] { s->Closed(); });

    PrintCommands* pr = &printCommands_;
    QObject::connect(f, &Form_RGB::printOptionsChosen, w, [pr] { pr->PrintOptions(); });
    QObject::connect(f, &Form_RGB::printChosen, w, [pr] { pr->Print(); });

    SheetCommands* sh = &sheetCommands_;
    QObject::connect(f, &Form_RGB::importChosen, w, [sh] { sh->Import(); });
    QObject::connect(f, &Form_RGB::exportChosen, w, [sh] { sh->Export(); });
    QObject::connect(f, &Form_RGB::measurementsInChosen, w, [sh] { sh->ImportMeasurements(); });
    QObject::connect(f, &Form_RGB::measurementsOutChosen, w, [sh] { sh->ExportMeasurements(); });
    QObject::connect(f, &Form_RGB::paletteInChosen, w, [sh] { sh->ImportPalette(); });
    QObject::connect(f, &Form_RGB::paletteOutChosen, w, [sh] { sh->ExportPalette(); });
    FolderCommands* fo = &folderCommands_;
    Form_Folders* folders = folders_;
    QObject::connect(f, &Form_RGB::folderOptionsChosen, w, [folders] { folders->Open(); });
    QObject::connect(folders, &Form_Folders::browseClicked, w,
                     [fo](int target) { fo->Browse(target); });
    // The help and the link read the boxes of the folder options, open or not.
    QObject::connect(f, &Form_RGB::helpChosen, w, [folders, fo] {
        folders->LoadHidden();
        fo->Help();
    });
    QObject::connect(f, &Form_RGB::webLinkChosen, w, [folders, fo] {
        folders->LoadHidden();
        fo->WebLink();
    });
    QObject::connect(f, &Form_RGB::versionChosen, w, [version = version_] { version->Open(); });
    // After the drop has ended: the open may ask questions.
    QObject::connect(
        f, &Form_RGB::fileDropped, w, [d](const QString& path) { d->OpenPath(path); },
        Qt::QueuedConnection);
    // DifferencePair gives nothing, after its own message, when there are no entries; only a pair
    // opens the difference window, placed beside the main window.
    ColorToolCommands* t = &colorToolCommands_;
    QObject::connect(f, &Form_RGB::differenceChosen, w, [this, t] {
        if (const auto pair = t->DifferencePair())
            difference_->Open(pair->first, pair->second, BesideMainWindow(&form_));
    });
    QObject::connect(f, &Form_RGB::plotChosen, w,
                     [this] { plot_->Open(BesideMainWindow(&form_)); });
    // A number clicked on the plot goes through GoTo, which ignores numbers outside 1 to the entry
    // count.
    QObject::connect(plot_, &Form_Plot::entryClicked, w, [t](int number) { t->GoTo(number); });
    QObject::connect(plot_, &Form_Plot::saveRequested, w, [t, plot = plot_] {
        // SavePicture calls this function only once a file is chosen, with svg set from the chosen
        // name, to get the plot's picture bytes in that format.
        t->SavePicture([plot](bool svg) { return plot->Picture(svg); });
    });
    // The output-items window, built over the session's ExportOptions, is opened from the options
    // window.
    QObject::connect(options_, &Option_form::exportItemsRequested, w,
                     [this] { exportItems_->Open(BesideMainWindow(&form_)); });
}

// The order matters: the model is reset before anything reads it, and the settings are loaded
// before the options window's system button is set from ActiveSystem. The document is reset before
// the main window shows its startup state.
void AppWindows::Startup() {
    model_.ResetForStartup();
    form_.CaptureLayout();
    // The main window's button-face colour is handed to the settings load as a packed colour
    // value.
    model_.LoadSettings(ValueOfColor(form_.ButtonFaceColor()));
    options_->SelectSystemButton(model_.view().ActiveSystem);
    model_.ResetDocument();
    folders_->LoadHidden();
    form_.ShowStartupState();
    // The recent-documents menu is filled once here; later changes arrive through
    // recentDocumentsChanged.
    form_.showRecentDocuments(model_.session().RecentDocuments);
}

} // namespace hueloom
