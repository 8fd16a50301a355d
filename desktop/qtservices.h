#pragma once
// The platform services done with Qt: message boxes, the screen, a monotonic clock, event
// processing, the computer's name, the per-user settings store, the single-instance lock, the
// program folder, and time and date in the user's locale.
//
// Constructing it also gives the engine the user's number conventions (decimal and thousands
// separators of the system locale), which the number readers and writers use from then on.

#include <QElapsedTimer>
#include <QString>
#include <memory>

#include "services.h"

class QLockFile;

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
    // none) and keeps it until this object goes. True when a running copy holds it; a lock left
    // by a copy that died is taken over.
    bool anotherinstance() override;
    std::string programfolder() override;
    void setcurrentfolder(const std::string& folder) override;
    std::string timetext() override;
    std::string datetext() override;
    std::optional<std::string> savefilename(const std::string& filter, const std::string& offered) override;
    bool writetextfile(const std::string& path, const std::string& text) override;
    printchoice printdialog() override;
    printer& currentprinter() override;
    bitmap capturewindow(form& f) override;
    pixelpoint clienttoscreen(control& c) override;

    // Where the lock file lies; a test may point it elsewhere before the first anotherinstance().
    QString lockpath;

private:
    QElapsedTimer elapsed_;
    std::unique_ptr<QLockFile> lock_;
};
