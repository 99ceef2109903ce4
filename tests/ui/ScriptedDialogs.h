#pragma once

#include "Dialogs.h"
#include "WatchedProgram.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

namespace hueloom {

// Answers the program's dialogs from a queue and records every message shown. A message
// or a file dialog that no answer was queued for fails the test.
class ScriptedDialogs : public Dialogs {
public:
    struct Message {
        QString text;
        QString title;
        MessageButtons buttons;
    };

    // Queue the answer to the next message box (Ok when nothing else is expected); while
    // the box is "open", during runs (as timers fire inside a real box).
    void expectMessage(const QString& text, const QString& title,
                       MessageAnswer answer = MessageAnswer::Ok, std::function<void()> during = {});
    // Queue the answer to the next file dialog, as typed; a null QString() cancels it. A save
    // dialog gives back the request's writtenAs of it, as the real one does.
    void expectOpenFile(const QString& path);
    void expectSaveFile(const QString& path);
    // Queue the answer to the next font dialog; nothing cancels it.
    void expectFont(std::optional<FontChoice> choice);
    // Queue the answer to the next printer dialog: a printer that writes a PDF to pdfPath
    // with the copies given; a null QString() cancels it.
    void expectPrinter(const QString& pdfPath, int copies = 1);

    // What the range dialog showed when it was opened.
    struct RangeShown {
        TransferMode mode;
        QString caption, columnLabel, rangeLabel, firstLabel, lastLabel;
        QString column, first, last; // the boxes' texts
        bool rowsVisible;
        QPoint topLeft;
        QRect frame; // where it stood on screen, its frame included
    };
    // Queue the answer to the next range dialog: the texts typed into its three boxes
    // (a null QString() leaves a box as proposed), then OK; or Cancel.
    void expectRange(const QString& column, const QString& first = {}, const QString& last = {});
    void expectRangeCancel();

    std::optional<QString> openFile(QWidget* parent, const FileRequest& request) override;
    std::optional<QString> saveFile(QWidget* parent, const FileRequest& request) override;
    // The next expected file, under the filter given by expectFilter (else the proposed one).
    std::optional<FileChoice> saveFileOfKind(QWidget* parent, const FileRequest& request) override;
    void expectFilter(int filterIndex) { filters_.push_back(filterIndex); }
    std::optional<FontChoice> chooseFont(QWidget* parent, const FontRequest& request) override;
    std::unique_ptr<QPrinter> choosePrinter(QWidget* parent) override;
    void askRange(QWidget* parent, const RangeRequest& request, TransferRange& range) override;
    void openInDesktop(QWidget* parent, const QString& path, std::function<void()> failed) override;
    void startProgram(QWidget* parent, const QString& program, const QStringList& arguments,
                      std::function<void()> failed) override;

    // Every message shown so far, in order, with the texts a user sees.
    const QList<Message>& messages() const { return shown_; }
    const QList<FileRequest>& fileRequests() const { return fileRequests_; }
    // True when every queued answer was used; QVERIFY it at the end of a scenario.
    bool allAnswered() const {
        return expected_.empty() && files_.empty() && filters_.empty() && fonts_.empty() &&
               printers_.empty() && ranges_.empty();
    }
    const QList<FontRequest>& fontRequests() const { return fontRequests_; }
    int printerRequests() const { return printerRequests_; }
    const QList<RangeShown>& rangesShown() const { return rangesShown_; }
    // The files handed to the desktop's programs, in order.
    QStringList openedInDesktop;
    // The programs started, each with its arguments.
    QList<QPair<QString, QStringList>> started;
    // With runPrograms set, the starts are real and watched as QtDialogs watches them, for
    // watchMs: startProgram runs the program, openInDesktop runs desktopOpener with the
    // file. Otherwise they are only recorded.
    bool runPrograms = false;
    QString desktopOpener;
    int watchMs = ProgramWatchMs;
    // Drops what was recorded (not what is queued).
    void clearRecord() { shown_.clear(); }

    // Failures are collected here rather than thrown through Qt's event handlers.
    QStringList failures;

protected:
    MessageAnswer showMessage(QWidget* parent, const QString& text, const QString& title,
                              MessageButtons buttons) override;

private:
    std::optional<QString> nextFile(const FileRequest& request, const char* kind);

    struct Expected {
        QString text;
        QString title;
        MessageAnswer answer;
        std::function<void()> during;
    };
    std::deque<Expected> expected_;
    std::deque<QString> files_;
    std::deque<int> filters_;
    QList<Message> shown_;
    QList<FileRequest> fileRequests_;
    struct PrinterAnswer {
        QString pdfPath;
        int copies;
    };
    std::deque<std::optional<FontChoice>> fonts_;
    std::deque<PrinterAnswer> printers_;
    QList<FontRequest> fontRequests_;
    int printerRequests_ = 0;
    struct RangeAnswer {
        bool ok;
        QString column, first, last;
    };
    std::deque<RangeAnswer> ranges_;
    QList<RangeShown> rangesShown_;
};

} // namespace hueloom
