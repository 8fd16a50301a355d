// libFuzzer harness of the road through the headless window model: the program started on the
// recording services and driven as a user drives it, by a script of one command a line:
//
//   type FORM.CONTROL TEXT   keystrokes into a text box or a combo's edit part, one by one
//                            ('~' is a backspace, '^' selects all so that the next key replaces it)
//   paste FORM.CONTROL TEXT  the whole text at once, as pasted over a selection
//   click FORM.CONTROL       a button, check box, option button or menu item
//   choose FORM.CONTROL N    item N of a combo list (from 0) or tab N of a tab strip (from 1)
//   tool N                   button N of the main window's toolbar
//   key FORM CODE SHIFT      a key press that a window sees before its controls
//   close FORM               a window's close box (the main window's ends the program)
//   answer WHAT VALUE        what the platform answers next: save NAME|cancel|fail,
//                            print COPIES|cancel|fail, printer N (fails at the Nth call that
//                            one command makes of it) or printer ok, capture
//                            ok|fail, write ok|fail, gif ok|fail, screen W H
//   locale ,                 the decimal comma for the whole run (anywhere in the script)
//
// TIDEWELL_ROAD_TRACE=1 prints each command as it runs, which shows what a found input does.
//
// Only what a user could reach is done: a control of a shown window (only the modal one while one
// is shown) that is visible and enabled with all its containers. Lines that name nothing reachable
// are skipped. After every command the harness asserts what must always hold: no exception escapes a
// command; no text a user sees (windows, message boxes, files, the printer, settings, the chart)
// holds "nan", "inf" or garbage; every engine field is finite; and a command that fails with "The
// calculation is not possible" leaves the windows and the engine as they were before it (a window it
// loaded hidden with its design values, as reading a control of an unloaded window does, is no change).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chartspace.h"
#include "numtext.h"
#include "program.h"
#include "recording.h"
#include "shown.h"
#include "startup.h"

using fuzzcheck::fail;
using fuzzcheck::shown;

namespace {

// Every number the engine holds, by member.
constexpr double engine::*scalars[] = {
    &engine::t,       &engine::tk,     &engine::alk,    &engine::ca,     &engine::tds,    &engine::ec,
    &engine::ec100,   &engine::so4,    &engine::cl,     &engine::mg,     &engine::k,      &engine::na,
    &engine::zn,      &engine::al,     &engine::fe,     &engine::mn,     &engine::f,      &engine::no3,
    &engine::no2,     &engine::co3mg,  &engine::hco3mg, &engine::molca,  &engine::molmg,  &engine::molk,
    &engine::molna,   &engine::molzn,  &engine::molal,  &engine::molfe,  &engine::molmn,  &engine::molcl,
    &engine::molf,    &engine::molno3, &engine::molno2, &engine::molso4, &engine::molco3, &engine::molhco3,
    &engine::cahard,  &engine::I,      &engine::A,      &engine::LanM,   &engine::LanD,   &engine::LanT,
    &engine::k1,      &engine::k2,     &engine::kw,     &engine::ks,     &engine::pk1,    &engine::pk2,
    &engine::pkw,     &engine::pks,    &engine::ck1,    &engine::ck2,    &engine::ckw,    &engine::cks,
    &engine::pck2,    &engine::pckw,   &engine::pcks,   &engine::pca,    &engine::meqca,  &engine::meqmg,
    &engine::meqal,   &engine::meqfe,  &engine::meqmn,  &engine::meqzn,  &engine::meqna,  &engine::meqk,
    &engine::meqcl,   &engine::meqso4, &engine::meqf,   &engine::meqno3, &engine::meqno2, &engine::meqco3,
    &engine::meqhco3, &engine::sumca,  &engine::suman,  &engine::diffpc, &engine::ct,     &engine::mea,
    &engine::clmeq,   &engine::so4meq,
};
// The sweep's parameters, which Calculate takes from the Options dialog before it computes.
constexpr double engine::*sweepparams[] = {&engine::initialph, &engine::incrementph, &engine::stepnum};
constexpr steparray engine::*arrays[] = {
    &engine::ph,     &engine::ch,   &engine::oh,    &engine::a0,      &engine::a1,    &engine::a2,
    &engine::h2co3,  &engine::hco3, &engine::co3,   &engine::phs,     &engine::li,    &engine::ri,
    &engine::psi,    &engine::dfi,  &engine::me,    &engine::ai,      &engine::lr,    &engine::sl,
    &engine::alkmol, &engine::calk, &engine::ctden, &engine::co3half, &engine::alkmg, &engine::alkeq,
    &engine::alk2,   &engine::palk, &engine::pheq,  &engine::meb,     &engine::mec,   &engine::hco3meq,
};

void checkengine(const engine& e)
{
    for (auto m : scalars)
        if (!std::isfinite(e.*m))
            fail("an engine field holds " + std::to_string(e.*m));
    for (auto m : sweepparams)
        if (!std::isfinite(e.*m))
            fail("a sweep parameter holds " + std::to_string(e.*m));
    for (auto a : arrays)
        for (double x : e.*a)
            if (!std::isfinite(x))
                fail("an engine step array holds " + std::to_string(x));
}

bool iscaptioned(ctlkind k)
{
    return k == ctlkind::label || k == ctlkind::frame || k == ctlkind::button || k == ctlkind::checkbox ||
           k == ctlkind::option || k == ctlkind::menuitem;
}

void put(std::string& s, long long v)
{
    char b[24];
    const auto r = std::to_chars(b, b + sizeof b, v);
    s.append(b, r.ptr);
    s += ' ';
}

// A loaded window as a user could see it, in one text.
std::string formtext(form& f)
{
    std::string s;
    s += f.name();
    put(s, f.visible());
    s += f.caption();
    put(s, f.backcolor());
    for (control* c : f.controls()) {
        s += '\n';
        s += c->name();
        put(s, c->enabled());
        put(s, c->visible());
        put(s, c->backcolor());
        put(s, c->forecolor());
        if (iscaptioned(c->kind()))
            s += as<captioned>(*c).caption();
        switch (c->kind()) {
        case ctlkind::textbox: s += as<textbox>(*c).text(); break;
        case ctlkind::checkbox: put(s, as<checkbox>(*c).value()); break;
        case ctlkind::option: put(s, as<optionbutton>(*c).value()); break;
        case ctlkind::menuitem: put(s, as<menuitem>(*c).checked()); break;
        case ctlkind::combo: {
            auto* b = &as<combobox>(*c);
            s += b->text();
            put(s, b->listindex());
            break;
        }
        case ctlkind::toolbar: {
            auto* t = &as<toolbar>(*c);
            for (int i = 1; i <= t->count(); ++i)
                put(s, t->button(i).enabled);
            break;
        }
        case ctlkind::statusbar: {
            auto* b = &as<statusbar>(*c);
            for (int i = 1; i <= b->count(); ++i)
                s += b->paneltext(i) + "|";
            break;
        }
        case ctlkind::tabstrip: put(s, as<tabstrip>(*c).selected()); break;
        default: break;
        }
    }
    return s;
}

// Every loaded window, oldest first, and the engine as it stands.
struct programstate {
    std::vector<std::pair<form*, std::string>> windows;
    std::string engine;
};

// The engine's numbers, all but the sweep's parameters, which Calculate sets before it can fail.
std::string enginetext(const engine& e)
{
    std::string s;
    double values[std::size(scalars)];
    for (size_t i = 0; i < std::size(scalars); ++i)
        values[i] = e.*scalars[i];
    s.reserve(sizeof values + std::size(arrays) * sizeof(steparray));
    s.append(reinterpret_cast<const char*>(values), sizeof values);
    for (auto a : arrays)
        s.append(reinterpret_cast<const char*>((e.*a).data()), sizeof(steparray));
    return s;
}

programstate snapshot(program& app)
{
    programstate st;
    for (form* f : app.sys.loadedforms())
        st.windows.emplace_back(f, formtext(*f));
    st.engine = enginetext(app.mainform.eng);
    return st;
}

bool samefont(const fontspec& a, const fontspec& b)
{
    return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
}

// A window as loading leaves it, before anything has used it: hidden, with its design caption and
// colour and every control at the values of its design row.
bool atdesign(form& f)
{
    const formdesign& fd = f.fdesign();
    if (f.visible() || f.caption() != fd.caption || f.backcolor() != fd.back)
        return false;
    for (const control* c : f.controls()) {
        const design& d = c->initial();
        if (c->enabled() != d.enabled || c->visible() != d.visible || c->backcolor() != d.back ||
            c->forecolor() != d.fore || !samefont(c->font(), d.font) || c->left() != d.left || c->top() != d.top ||
            c->width() != d.width || c->height() != d.height)
            return false;
        if (iscaptioned(c->kind()) && as<captioned>(*c).caption() != d.caption)
            return false;
        switch (c->kind()) {
        case ctlkind::textbox:
            if (as<textbox>(*c).text() != d.caption)
                return false;
            break;
        case ctlkind::checkbox:
            if (as<checkbox>(*c).value() != d.value)
                return false;
            break;
        case ctlkind::option:
            if (as<optionbutton>(*c).value() != (d.value != 0))
                return false;
            break;
        case ctlkind::menuitem:
            if (as<menuitem>(*c).checked() != d.checked)
                return false;
            break;
        case ctlkind::combo: {
            // A combo box starts with its design list and nothing chosen or typed.
            const auto* b = &as<combobox>(*c);
            if (b->items() != d.items || b->listindex() != -1 || !b->text().empty())
                return false;
            break;
        }
        case ctlkind::toolbar: {
            const auto* t = &as<toolbar>(*c);
            if (t->count() != static_cast<int>(d.buttons.size()))
                return false;
            for (int i = 1; i <= t->count(); ++i)
                if (t->button(i).enabled != d.buttons[static_cast<size_t>(i - 1)].enabled)
                    return false;
            break;
        }
        case ctlkind::statusbar: {
            const auto* b = &as<statusbar>(*c);
            if (b->count() != static_cast<int>(d.panels.size()))
                return false;
            for (int i = 1; i <= b->count(); ++i)
                if (b->paneltext(i) != d.panels[static_cast<size_t>(i - 1)].text)
                    return false;
            break;
        }
        case ctlkind::tabstrip:
            if (as<tabstrip>(*c).selected() != (d.value > 0 ? d.value : 1))
                return false;
            break;
        default: break;
        }
    }
    return true;
}

// What a command changed in the program's state since `before`, or nothing. A window that was not
// loaded before and is now loaded, hidden, at its design values is no change: reading one of its
// controls loads it so, as Calculate loads the Options dialog to read the sweep switch.
std::optional<std::string> statechange(const programstate& before, program& app)
{
    const auto wasloaded = [&](const form* f) {
        return std::any_of(before.windows.begin(), before.windows.end(), [f](const auto& w) { return w.first == f; });
    };
    size_t k = 0; // the windows loaded before, in their order, must all be there as they were
    for (form* f : app.sys.loadedforms()) {
        if (!wasloaded(f)) {
            if (!atdesign(*f))
                return f->name() + ", loaded by the command";
            continue;
        }
        if (k >= before.windows.size() || before.windows[k].first != f || before.windows[k].second != formtext(*f))
            return f->name();
        ++k;
    }
    if (k < before.windows.size())
        return before.windows[k].first->name() + ", closed by the command";
    if (enginetext(app.mainform.eng) != before.engine)
        return std::string("the engine");
    return {};
}

void checkchart(const chartspace& space)
{
    for (const chart& c : space.charts) {
        shown("the chart's title", c.titletext);
        shown("the chart's category axis title", c.bottom.titletext);
        shown("the chart's value axis title", c.left.titletext);
        for (const chartseries& s : c.series) {
            shown("a chart series' name", s.name);
            for (const plotarray* a : {&s.categories, &s.values})
                for (const std::optional<double>& v : *a) {
                    if (!v)
                        continue;
                    if (!std::isfinite(*v))
                        fail("the chart holds " + std::to_string(*v));
                    if (s.labels && s.labels->shown)
                        shown("a chart value label", chartnumber(*v, s.labels->pattern));
                    shown("a chart axis label", chartnumber(*v, c.left.pattern));
                }
        }
    }
}

// What the platform answers, beyond the recording services; and whether the chart has changed
// since it was last looked at.
struct platform {
    bool gifok = true;
    bool chartchanged = false;
};

// Everything a user may see now, and everything written since the last look.
void checkshown(program& app, recordingservices& svc, platform& pf, size_t& messagesseen)
{
    // The chart as a drawing shows it, which follows every change the window reports.
    if (pf.chartchanged) {
        pf.chartchanged = false;
        checkchart(app.graph.space);
    }
    for (form* f : app.sys.loadedforms()) {
        shown(f->name() + "'s caption", f->caption());
        for (control* c : f->controls()) {
            const std::string where = f->name() + "." + c->name();
            if (iscaptioned(c->kind()))
                shown(where, as<captioned>(*c).caption());
            switch (c->kind()) {
            case ctlkind::textbox: shown(where, as<textbox>(*c).text()); break;
            case ctlkind::combo: {
                auto* b = &as<combobox>(*c);
                shown(where, b->text());
                for (const std::string& item : b->items())
                    shown(where + "'s list", item);
                break;
            }
            case ctlkind::statusbar: {
                auto* b = &as<statusbar>(*c);
                for (int i = 1; i <= b->count(); ++i)
                    shown(where + " panel", b->paneltext(i));
                break;
            }
            default: break;
            }
        }
    }
    for (; messagesseen < svc.messages.size(); ++messagesseen) {
        shown("a message box", svc.messages[messagesseen].text);
        shown("a message box's title", svc.messages[messagesseen].title);
    }
    for (const auto& [path, text] : svc.files) {
        shown("a file name", path);
        shown("the file " + path, text);
    }
    svc.files.clear();
    for (const std::string& call : svc.prn.calls)
        shown("the printer", call);
    svc.prn.calls.clear();
    for (const settingrecord& s : svc.settings)
        shown("the setting " + s.key, s.value);
    svc.settings.clear();
    checkengine(app.mainform.eng);
}

// The loaded window of that name, if a user can reach it now: shown, and the modal one while one
// is shown.
form* reachableform(program& app, std::string_view name)
{
    form* modal = nullptr;
    for (form* f : app.sys.loadedforms())
        if (f->visible() && f->modal())
            modal = f;
    for (form* f : app.sys.loadedforms())
        if (f->name() == name && f->visible() && (!modal || f == modal))
            return f;
    return nullptr;
}

control* reachable(program& app, std::string_view formdotcontrol)
{
    const size_t dot = formdotcontrol.find('.');
    if (dot == std::string_view::npos)
        return nullptr;
    form* f = reachableform(app, formdotcontrol.substr(0, dot));
    const std::string name(formdotcontrol.substr(dot + 1));
    if (!f || !f->has(name))
        return nullptr;
    control& c = f->get(name);
    if (!c.usable())
        return nullptr;
    for (control* k = &c; k; k = k->container())
        if (!k->visible())
            return nullptr;
    return &c;
}

// A keystroke as a user types it: printable, and never spelling a word of the check (the
// sample particulars take any text, and what a user types there is not the program's fault).
char keystroke(char c)
{
    if (c < ' ' || c > '~')
        return 0;
    switch (c) {
    case 'n':
    case 'N':
    case 'a':
    case 'A':
    case 'i':
    case 'I':
    case 'f':
    case 'F': return 'x';
    default: return c;
    }
}

void settext(control& c, const std::string& t)
{
    if (c.kind() == ctlkind::textbox)
        as<textbox>(c).settext(t);
    else
        as<combobox>(c).settext(t);
}

void paste(control& c, std::string_view text)
{
    std::string t;
    for (char k : text)
        if (const char key = keystroke(k))
            t += key;
    settext(c, t);
}

void type(control& c, std::string_view keys)
{
    bool selected = false;
    for (char k : keys) {
        if (k == '^') {
            selected = true;
            continue;
        }
        auto current = [&]() -> std::string {
            if (c.kind() == ctlkind::textbox)
                return as<textbox>(c).text();
            return as<combobox>(c).text();
        };
        std::string t = selected ? std::string() : current();
        selected = false;
        if (k == '~') {
            if (t.empty())
                continue;
            t.pop_back();
        } else if (const char key = keystroke(k)) {
            t += key;
        } else {
            continue;
        }
        settext(c, t);
        if (!c.owner().loaded())
            return; // a handler closed the window
    }
}

std::vector<std::string_view> words(std::string_view line, size_t most)
{
    std::vector<std::string_view> w;
    while (!line.empty() && w.size() + 1 < most) {
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos)
            return w;
        line.remove_prefix(start);
        const size_t end = line.find(' ');
        w.push_back(line.substr(0, end));
        line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
    }
    if (!line.empty())
        w.push_back(line); // the rest, blanks and all
    return w;
}

int number(std::string_view s, int otherwise = 0)
{
    int v = 0;
    bool any = false;
    for (char c : s) {
        if (c < '0' || c > '9' || v > 100000)
            return any ? v : otherwise;
        v = v * 10 + (c - '0');
        any = true;
    }
    return any ? v : otherwise;
}

void answer(recordingservices& svc, platform& pf, const std::vector<std::string_view>& w)
{
    if (w.size() < 3)
        return;
    const std::string_view what = w[1], v = w[2];
    if (what == "save") {
        svc.savefails = v == "fail";
        svc.savename.reset();
        if (v != "cancel" && v != "fail") {
            std::string name; // typed into the dialog
            for (char c : v)
                if (const char key = keystroke(c))
                    name += key;
            svc.savename = name;
        }
    } else if (what == "print") {
        svc.noprinter = v == "fail";
        svc.printanswer = {.accepted = v != "cancel", .copies = number(v, 1) % 5};
    } else if (what == "printer") {
        svc.prn.failat = v == "ok" ? -1 : number(v, -1);
    } else if (what == "capture") {
        svc.capturefails = v == "fail";
    } else if (what == "write") {
        svc.unwritable.clear();
        if (v == "fail" && svc.savename) {
            svc.unwritable.insert(*svc.savename);
            svc.unwritable.insert(*svc.savename + ".doc"); // the report adds its extension
        }
    } else if (what == "gif") {
        pf.gifok = v != "fail";
    } else if (what == "screen" && w.size() == 4) {
        svc.setscreen(std::max(number(w[2], 1024), 1), std::max(number(w[3], 768), 1));
    }
}

// Runs one command of the script; false when the program has ended.
bool step(program& app, recordingservices& svc, platform& pf, std::string_view line)
{
    const std::vector<std::string_view> w = words(line, 3);
    if (w.empty())
        return true;
    const std::string_view verb = w[0];
    if (verb == "answer") {
        answer(svc, pf, words(line, 4));
    } else if ((verb == "type" || verb == "paste") && w.size() == 3) {
        if (control* c = reachable(app, w[1]))
            if ((c->kind() == ctlkind::textbox && !c->initial().locked) || c->kind() == ctlkind::combo)
                verb == "type" ? type(*c, w[2]) : paste(*c, w[2]);
    } else if (verb == "click" && w.size() >= 2) {
        if (control* c = reachable(app, w[1])) {
            switch (c->kind()) {
            case ctlkind::button: as<button>(*c).click(); break;
            case ctlkind::checkbox: as<checkbox>(*c).click(); break;
            case ctlkind::option:
                if (!as<optionbutton>(*c).value())
                    as<optionbutton>(*c).setvalue(true);
                break;
            case ctlkind::menuitem:
                if (!c->initial().separator)
                    as<menuitem>(*c).click();
                break;
            default: break;
            }
        }
    } else if (verb == "choose" && w.size() == 3) {
        if (control* c = reachable(app, w[1])) {
            const int n = number(w[2], -1);
            if (c->kind() == ctlkind::combo && n >= 0 && n < static_cast<int>(as<combobox>(*c).items().size()))
                as<combobox>(*c).setlistindex(n);
            else if (c->kind() == ctlkind::tabstrip && n >= 1 && n <= static_cast<int>(as<tabstrip>(*c).tabs().size()))
                as<tabstrip>(*c).setselected(n);
        }
    } else if (verb == "tool" && w.size() >= 2) {
        if (control* c = reachable(app, "frmMain.tbToolBar")) {
            auto* t = &as<toolbar>(*c);
            const int n = number(w[1]);
            if (n >= 1 && n <= t->count() && t->button(n).enabled && !t->button(n).separator)
                t->click(n);
        }
    } else if (verb == "key" && w.size() == 3) {
        const std::vector<std::string_view> k = words(w[2], 2);
        if (form* f = reachableform(app, w[1]); f && f->fdesign().keypreview && !k.empty())
            f->keydown(number(k[0]), k.size() > 1 ? number(k[1]) : 0);
    } else if (verb == "close" && w.size() >= 2) {
        if (form* f = reachableform(app, w[1]))
            f->close();
    }
    return app.mainform.loaded();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    const bool comma = script.find("locale ,") != std::string_view::npos;
    setnumlocale(comma ? numlocale{",", "."} : numlocale{".", ","});

    recordingservices svc;
    platform pf;
    program app(svc);
    app.exportgif = [&pf](const chartspace& cs, const std::string& path, int w, int h) {
        checkchart(cs);
        shown("the picture's file name", path);
        if (w != 800 || h != 400)
            fail("the chart picture is " + std::to_string(w) + " x " + std::to_string(h));
        return pf.gifok;
    };
    app.graph.space.onchange = [&pf] { pf.chartchanged = true; };
    size_t messagesseen = 0;
    if (!startup(app.svc, app.splash, app.mainform, app.ionic))
        fail("the start-up saw another copy of the program");
    checkshown(app, svc, pf, messagesseen);

    // TIDEWELL_ROAD_TRACE=1: each command with the state text after it and the boxes it showed.
    static const bool trace = std::getenv("TIDEWELL_ROAD_TRACE") != nullptr;
    bool running = true;
    for (size_t at = 0; running && at < script.size();) {
        const size_t end = std::min(script.find('\n', at), script.size());
        const std::string_view line = script.substr(at, end - at);
        at = end + 1;
        // Only a command can calculate.
        const bool command = line.starts_with("click ") || line.starts_with("tool ") || line.starts_with("key ");
        const programstate before = command ? snapshot(app) : programstate();
        const size_t asked = svc.messages.size();
        try {
            running = step(app, svc, pf, line);
        } catch (const std::exception& e) {
            fail(std::string("an exception escaped the command: ") + e.what(), line);
        } catch (...) {
            fail("an exception escaped the command", line);
        }
        if (trace) {
            std::fprintf(stderr, "> %.*s  [%s]\n", static_cast<int>(line.size()), line.data(),
                         app.mainform.loaded() ? app.mainform.state().c_str() : "ended");
            for (size_t i = asked; i < svc.messages.size(); ++i)
                std::fprintf(stderr, "  box \"%s\": %s\n", svc.messages[i].title.c_str(), svc.messages[i].text.c_str());
        }
        // A calculation that cannot be done leaves everything as it was.
        for (size_t i = asked; i < svc.messages.size(); ++i)
            if (command && svc.messages[i].text.starts_with("The calculation is not possible"))
                if (const std::optional<std::string> what = statechange(before, app))
                    fail("a failed calculation changed the program's state (" + *what + ")", line);
        checkshown(app, svc, pf, messagesseen);
    }
    // Quitting writes the window's place.
    try {
        if (app.mainform.loaded())
            app.mainform.close();
    } catch (const std::exception& e) {
        fail(std::string("an exception escaped the closing: ") + e.what());
    }
    checkshown(app, svc, pf, messagesseen);
    return 0;
}
