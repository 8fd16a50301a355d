#pragma once
// Services for tests: answers are scripted, every call is recorded, nothing touches a display.

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms.h"
#include "services.h"

struct msgrecord {
    std::string text;
    msgicon icon;
    std::string title;
};

struct settingrecord {
    std::string app, section, key, value;
};

// One print call as the recording printer logs it: its text and whether a line end follows.
struct printrecord {
    std::string text;
    bool lineend;
};

// What a scripted failure throws: the platform's failure, or a fault of the program (as a control
// of the wrong kind raises), which no command may take for the platform's.
enum class failkind { platform, program };

[[noreturn]] inline void failas(failkind k, const std::string& what)
{
    if (k == failkind::program)
        throw std::logic_error(what);
    throw platformfailure(what);
}

// A printer that records every call as one line of text ("pos 2 2", "print |Time :...| end") and
// can be told to fail at the n-th call.
class recordingprinter : public printer {
public:
    std::vector<std::string> calls;
    double width = 20, height = 28, left = 0, top = 0; // the printable area, centimetres
    int failat = -1;                                   // index of the call that throws; -1 never
    failkind failwith = failkind::platform;            // what that call throws

    void setscalecm() override { log("scale cm"); }
    void setbold(bool on) override { log(on ? "bold on" : "bold off"); }
    void setfontname(const std::string& n) override { log("font |" + n + "|"); }
    void setfontsize(double pt) override { log("size " + num(pt)); }
    void setpos(double x, double y) override { log("pos " + num(x) + " " + num(y)); }
    void print(const std::string& t, bool lineend) override { log("print |" + t + "|" + (lineend ? " end" : "")); }
    double scalewidth() override { return log("scalewidth"), width; }
    double scaleheight() override { return log("scaleheight"), height; }
    double scaleleft() override { return log("scaleleft"), left; }
    double scaletop() override { return log("scaletop"), top; }
    void setdrawwidth(int w) override { log("drawwidth " + std::to_string(w)); }
    void drawpicture(const bitmap& b, double dx, double dy, double dw, double dh, double sx, double sy, double sw,
                     double sh) override
    {
        log("picture " + std::to_string(b.width) + "x" + std::to_string(b.height) + " to " + num(dx) + " " + num(dy) +
            " " + num(dw) + " " + num(dh) + " from " + num(sx) + " " + num(sy) + " " + num(sw) + " " + num(sh));
    }
    void newpage() override { log("newpage"); }
    void enddoc() override { log("enddoc"); }

    // The print calls among the logged `calls`, in their order.
    static std::vector<printrecord> prints(const std::vector<std::string>& calls)
    {
        std::vector<printrecord> out;
        for (const std::string& c : calls) {
            if (c.rfind("print |", 0) != 0)
                continue;
            const bool end = c.size() >= 5 && c.compare(c.size() - 5, 5, "| end") == 0;
            out.push_back({c.substr(7, c.size() - 7 - (end ? 5 : 1)), end});
        }
        return out;
    }

private:
    void log(const std::string& c)
    {
        if (static_cast<int>(calls.size()) == failat)
            failas(failwith, "printer failed");
        calls.push_back(c);
    }
    static std::string num(double v)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.6g", v);
        return b;
    }
};

class recordingservices : public services {
public:
    // Scripted answers.
    screeninfo scr{};
    std::string name = "WORKSTATION";
    bool other = false; // another copy already runs
    std::string folder = "/opt/tidewell";
    std::string time = "10:30:00";
    std::string date = "19/12/2026";
    double now = 1000.0; // the clock; each read advances it by `tick`
    double tick = 0.25;
    std::function<void(const msgrecord&)> onmsg; // runs while the box would be open
    std::optional<std::string> savename;         // the save dialog's answer; nothing: cancelled
    bool savefails = false;                      // the save dialog itself fails
    std::set<std::string> unwritable;            // paths whose write fails; what they held stays
    printchoice printanswer{};                   // the printer dialog's answer
    bool noprinter = false;                      // the printer dialog fails
    recordingprinter prn;
    bitmap shot{1000, 700, nullptr}; // what a capture returns
    bool capturefails = false;
    pixelpoint clientorigin{}; // added to the control's position in its window
    // What a failing dialog or capture throws.
    failkind failwith = failkind::platform;

    // What happened.
    std::vector<msgrecord> messages;
    std::vector<settingrecord> settings;
    std::vector<std::string> currentfolders;
    int doeventscalls = 0;
    int clockreads = 0;
    struct savecall {
        std::string filter, offered;
    };
    std::vector<savecall> savedialogs;
    std::map<std::string, std::string> files; // every file written, by path
    int printdialogs = 0;
    int captures = 0;

    void msgbox(const std::string& text, msgicon icon, const std::string& title) override
    {
        messages.push_back({text, icon, title});
        if (onmsg)
            onmsg(messages.back());
    }
    screeninfo screen() override { return scr; }
    double clock() override
    {
        ++clockreads;
        double t = now;
        now += tick;
        return t;
    }
    void doevents() override { ++doeventscalls; }
    std::string computername() override { return name; }
    void savesetting(const std::string& a, const std::string& s, const std::string& k, const std::string& v) override
    {
        settings.push_back({a, s, k, v});
    }
    bool anotherinstance() override { return other; }
    std::string programfolder() override { return folder; }
    void setcurrentfolder(const std::string& f) override { currentfolders.push_back(f); }
    std::string timetext() override { return time; }
    std::string datetext() override { return date; }
    std::optional<std::string> savefilename(const std::string& filter, const std::string& offered) override
    {
        savedialogs.push_back({filter, offered});
        if (savefails)
            failas(failwith, "save dialog failed");
        return savename;
    }
    bool writetextfile(const std::string& path, const std::string& text) override
    {
        if (unwritable.count(path) != 0)
            return false;
        files[path] = text;
        return true;
    }
    printchoice printdialog() override
    {
        ++printdialogs;
        if (noprinter)
            failas(failwith, "no printer");
        return printanswer;
    }
    printer& currentprinter() override { return prn; }
    bitmap capturewindow(form&) override
    {
        ++captures;
        if (capturefails)
            failas(failwith, "capture failed");
        return shot;
    }
    // The window's outer corner in pixels, plus `clientorigin`, plus the control's place in its
    // containers.
    pixelpoint clienttoscreen(control& c) override
    {
        form& f = c.owner();
        double x = f.left(), y = f.top();
        for (control* k = &c; k; k = k->container()) {
            x += k->left();
            y += k->top();
        }
        return {static_cast<int>(x / scr.tppx) + clientorigin.x, static_cast<int>(y / scr.tppy) + clientorigin.y};
    }

    // Screens by pixels at 15 twips a pixel.
    void setscreen(int wpx, int hpx, double tpp = 15) { scr = {wpx * tpp, hpx * tpp, tpp, tpp}; }
    const msgrecord* lastmessage() const { return messages.empty() ? nullptr : &messages.back(); }
};
