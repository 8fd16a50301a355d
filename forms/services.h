#pragma once
// What the program asks of the platform: message boxes, the screen, the clock, the settings store,
// the computer's name, the single-instance test, the save and printer dialogs, text files, the
// printer, and the picture of a window. The Qt backend implements it for real; tests use
// recordingservices, which scripts the answers and records every call.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

class control;
class form;

struct screeninfo {
    double widthtwips = 15360;  // 1024 pixels at 15 twips per pixel
    double heighttwips = 11520; // 768 pixels
    double tppx = 15;           // twips per pixel, horizontally
    double tppy = 15;           // and vertically
};

enum class msgicon { none = 0, information = 64 };

// A failure of the printer, its dialog, a capture or a file: the command that meets it ends there,
// silently where the command says so.
struct platformfailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A bitmap the platform captured. The program only measures it and hands it to the printer; the
// pixels are the backend's own.
struct bitmap {
    int width = 0, height = 0; // pixels
    std::shared_ptr<const void> pixels;
};

struct pixelpoint {
    int x = 0, y = 0;
};

// The printer of the current document. Positions and sizes are in the scale unit last set
// (centimetres once setscalecm has run), measured from the top-left of the printable area. The
// first drawing call starts a document; enddoc prints it. Every call may throw platformfailure.
class printer {
public:
    virtual ~printer() = default;
    virtual void setscalecm() = 0;
    virtual void setbold(bool on) = 0;
    // An empty name keeps the printer's default face.
    virtual void setfontname(const std::string& name) = 0;
    virtual void setfontsize(double points) = 0;
    virtual void setpos(double x, double y) = 0;
    // Prints text at the current position. A line feed (alone or after a carriage return) moves to
    // the left edge of the printable area one line lower; so does `lineend` after the text.
    virtual void print(const std::string& text, bool lineend) = 0;
    // The printable area in the scale unit: its size and the coordinates of its top-left corner.
    virtual double scalewidth() = 0;
    virtual double scaleheight() = 0;
    virtual double scaleleft() = 0;
    virtual double scaletop() = 0;
    // The pen width for drawing, in pixels of the device.
    virtual void setdrawwidth(int width) = 0;
    // Cuts the source rectangle out of the picture and draws it stretched into the destination
    // rectangle, both in the scale unit (the source as the picture's pixels converted by the
    // screen's twips per pixel).
    virtual void drawpicture(const bitmap& picture, double dx, double dy, double dw, double dh, double sx, double sy,
                             double sw, double sh) = 0;
    // Ends the page and goes on at the top of a new one.
    virtual void newpage() = 0;
    virtual void enddoc() = 0;
};

struct printchoice {
    bool accepted = false; // OK pressed; the dialog's values are read either way
    int copies = 1;
};

class services {
public:
    virtual ~services() = default;

    // Modal box with an OK button; returns when the user has closed it.
    virtual void msgbox(const std::string& text, msgicon icon, const std::string& title) = 0;

    virtual screeninfo screen() = 0;

    // Seconds on a clock that only runs forward (it does not jump back at midnight).
    virtual double clock() = 0;

    // Lets the window system handle every pending event, then returns.
    virtual void doevents() = 0;

    // The computer's network name as a 255-byte buffer would receive it; empty when unknown.
    virtual std::string computername() = 0;

    // Writes one text value to the per-user settings store.
    virtual void savesetting(const std::string& app, const std::string& section, const std::string& key,
                             const std::string& value) = 0;

    // True when another copy of the program already runs; the first caller claims the program.
    virtual bool anotherinstance() = 0;

    // The folder that holds the program's executable, and making it the working directory.
    virtual std::string programfolder() = 0;
    virtual void setcurrentfolder(const std::string& folder) = 0;

    // Current time of day and date as the user's locale writes them.
    virtual std::string timetext() = 0;
    virtual std::string datetext() = 0;

    // Modal save-file dialog whose filter reads `filter` (a description only: every file is
    // listed) and which offers `offered`. The chosen name (a full path), or nothing when the user
    // cancelled. May throw platformfailure.
    virtual std::optional<std::string> savefilename(const std::string& filter, const std::string& offered) = 0;

    // Writes `text` as it stands into the file `path`: written whole beside it first, it then takes
    // the name in one step, so that the name holds either the complete earlier file or the
    // complete new one. False when the file could not be written whole, its folder takes no new
    // file, or `path` names no plain file (a folder, a pipe, a device); the name then holds what it
    // held.
    virtual bool writetextfile(const std::string& path, const std::string& text) = 0;

    // Modal printer dialog of the default printer. Throws platformfailure when there is no printer.
    virtual printchoice printdialog() = 0;

    // The printer the dialog chose; a document begins with its first drawing call.
    virtual printer& currentprinter() = 0;

    // A bitmap of the whole window `f` as it now stands on the screen, frame and title included,
    // at screen resolution, its origin at the window's top-left corner. Throws platformfailure.
    virtual bitmap capturewindow(form& f) = 0;

    // Where the top-left corner of the control's client area lies on the screen, in pixels.
    virtual pixelpoint clienttoscreen(control& c) = 0;
};

// A screen is compact when it measures exactly 800 x 600 pixels; each quotient is rounded to single
// precision before the comparison, as the layout code has always done.
bool iscompact(const screeninfo& s);
