#pragma once
// Services for tests: answers are scripted, every call is recorded, nothing touches a display.

#include <functional>
#include <string>
#include <vector>

#include "services.h"

struct msgrecord {
    std::string text;
    msgicon icon;
    std::string title;
};

struct settingrecord {
    std::string app, section, key, value;
};

class recordingservices : public services {
public:
    // Scripted answers.
    screeninfo scr{};
    std::string name = "WORKSTATION";
    bool other = false;              // another copy already runs
    std::string folder = "/opt/tidewell";
    std::string time = "10:30:00";
    std::string date = "19/12/2026";
    double now = 1000.0;             // the clock; each read advances it by `tick`
    double tick = 0.25;
    std::function<void(const msgrecord&)> onmsg;  // runs while the box would be open

    // What happened.
    std::vector<msgrecord> messages;
    std::vector<settingrecord> settings;
    std::vector<std::string> currentfolders;
    int doeventscalls = 0;
    int clockreads = 0;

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

    // Screens by pixels at 15 twips a pixel.
    void setscreen(int wpx, int hpx, double tpp = 15)
    {
        scr = {wpx * tpp, hpx * tpp, tpp, tpp};
    }
    const msgrecord* lastmessage() const { return messages.empty() ? nullptr : &messages.back(); }
};
