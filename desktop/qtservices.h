#pragma once
// The platform services done with Qt: message boxes, the screen, a monotonic clock, event
// processing, the computer's name, the per-user settings store, the single-instance lock, the
// program folder, time and date in the user's locale, the save and printer dialogs, text files,
// the printer, and the picture of a window.
//
// Constructing it also gives the engine the user's number conventions (decimal and thousands
// separators of the system locale), which the number readers and writers use from then on.

#include <QElapsedTimer>
#include <QString>
#include <memory>

#include "services.h"

class QLockFile;
class QPrinter;
class qtprinter;
class qtviewer;

class qtservices : public services {
public:
    qtservices();
    ~qtservices() override;
    qtservices(const qtservices&) = delete;
    qtservices& operator=(const qtservices&) = delete;

    // A modal box with an OK button; an empty title becomes the application's name.
    void msgbox(const std::string& text, msgicon icon, const std::string& title) override;
    // The primary screen in twips: pixels times twips per pixel (1440 / logical dots per inch).
    screeninfo screen() override;
    // Seconds since this object was made, on a clock that never jumps.
    double clock() override;
    void doevents() override;
    // The host name, cut to what a 255-byte buffer holds with its terminating zero.
    std::string computername() override;
    // QSettings with the application as organisation and no application part, the section as
    // group: on Linux ~/.config/<app>.conf.
    void savesetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) override;
    // Claims "tidewell.lock" in the user's runtime folder (the temporary folder when there is
    // none) and keeps it until this object goes. True only when a running copy holds it: a lock
    // left by a copy that died, an empty or damaged one, one written on another computer, and an
    // empty directory or a symbolic link in its place (the link itself removed, never what it
    // points at) are taken over. A directory with anything in it, or such an entry the user may
    // not remove, gives false without a lock.
    bool anotherinstance() override;
    std::string programfolder() override;
    void setcurrentfolder(const std::string& folder) override;
    std::string timetext() override;
    std::string datetext() override;
    // Qt's own QFileDialog in save mode over the active window: `filter` is the description of
    // its one filter, which lists every file; `offered` the name it starts with. No overwrite
    // question: the callers append an extension to the chosen name, so the file the dialog would
    // ask about is not the one written.
    std::optional<std::string> savefilename(const std::string& filter, const std::string& offered) override;
    // The bytes of `text` as they stand, no line-end or code-page conversion.
    bool writetextfile(const std::string& path, const std::string& text) override;
    // QPrintDialog over the one QPrinter (high resolution) that this object keeps, so the user's
    // choices stay from one print to the next. The copy count is read and the QPrinter's own set
    // back to 1: the program prints each copy itself. A document that a failure left open is
    // closed first.
    printchoice printdialog() override;
    // The printer over that QPrinter (see qtprinter.h).
    printer& currentprinter() override;
    // The window's widgets drawn into a picture the size of its outer frame, the client area at
    // its place inside the frame (the frame itself, which the platform draws, in the window
    // colour). Pending layouts and redraws run first. The clipboard is not touched. Throws
    // platformfailure when the window has no widgets.
    bitmap capturewindow(form& f) override;
    // The top-left corner of the control's contents (inside any border). Throws platformfailure
    // when the control has no widget.
    pixelpoint clienttoscreen(control& c) override;

    // Where the lock file lies; a test may point it elsewhere before the first anotherinstance().
    QString lockpath;
    // The viewer showing the windows, where capturewindow and clienttoscreen find their widgets.
    qtviewer* viewer = nullptr;
    // Tests: when set, printdialog shows no dialog and prints into this PDF file, with
    // `pdfcopies` as the copy count the dialog would have given.
    QString pdfoutput;
    int pdfcopies = 1;

private:
    void makeprinter();

    QElapsedTimer elapsed_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QPrinter> device_; // before prn_, which uses it to the end
    std::unique_ptr<qtprinter> prn_;
};
