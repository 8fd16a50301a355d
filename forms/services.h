#pragma once
// What the program asks of the platform: message boxes, the screen, the clock, the settings store,
// the computer's name, the single-instance test. The Qt backend implements it for real; tests use
// recordingservices, which scripts the answers and records every call.

#include <string>

struct screeninfo {
    double widthtwips = 15360;   // 1024 pixels at 15 twips per pixel
    double heighttwips = 11520;  // 768 pixels
    double tppx = 15;            // twips per pixel, horizontally
    double tppy = 15;            // and vertically
};

enum class msgicon { none = 0, information = 64 };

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
};

// A screen is compact when it measures exactly 800 x 600 pixels; each quotient is rounded to single
// precision before the comparison, as the layout code has always done.
bool iscompact(const screeninfo& s);
