#pragma once
// The model of windows and named controls that the program's logic reads and writes.
//
// A window class (a `form`) has one program-wide instance. Creating the object does not load the
// window: the first use of a control loads it invisibly, builds every control from the window's
// design table and runs the load handling. Close discards the controls (they come back with their
// design values at the next use) but keeps the object and its public members. Events are
// synchronous: assigning a text box's text runs its change handler before the assignment returns,
// and a check box or option button set by code raises its click the same way. A disabled frame makes
// the controls inside it unusable while their own Enabled stays as it was.
//
// Handlers are registered on the form for a control and survive the discarding of the controls. A
// window wires them through its controls' declarations; loading it fails loudly when a handler is
// wired to a name that is none of its controls, so a renamed control cannot lose its handler.
// A `viewer` (the Qt backend) is told of every change so that real widgets follow the model.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "services.h"

using colour = std::uint32_t; // 0x00BBGGRR; the high bit marks a system colour

constexpr colour colbuttonface = 0x8000000F;
constexpr colour coltooltip = 0x80000018;
constexpr colour colwindow = 0x80000005;
constexpr colour colwindowtext = 0x80000008;
constexpr colour coldefault = 0xFFFFFFFF; // in a design row: the platform's default for the kind

// Every kind of control and the class made for it, one row each: TW_KINDS(X) expands X(class,
// kind) for every row, in this order. The kinds, the class of each kind (kindof), the making of a
// control from its design row and the desktop's view of each kind all come from these rows.
#define TW_KINDS(X)                                                                                                    \
    X(textbox, textbox)                                                                                                \
    X(label, label)                                                                                                    \
    X(frame, frame)                                                                                                    \
    X(button, button)                                                                                                  \
    X(checkbox, checkbox)                                                                                              \
    X(optionbutton, option)                                                                                            \
    X(combobox, combo)                                                                                                 \
    X(picture, picture)                                                                                                \
    X(menuitem, menuitem)                                                                                              \
    X(toolbar, toolbar)                                                                                                \
    X(statusbar, statusbar)                                                                                            \
    X(line, line)                                                                                                      \
    X(tabstrip, tabstrip)

enum class ctlkind {
#define TW_KINDNAME(type, k) k,
    TW_KINDS(TW_KINDNAME)
#undef TW_KINDNAME
};

// What changed, for the viewer.
enum class prop {
    text,
    caption,
    enabled,
    visible,
    backcolor,
    forecolor,
    geometry,
    font,
    value, // a check box's or option button's value, a combo box's chosen item
    checked,
    panels,
    buttons,
    tabs,
    items
};

struct fontspec {
    std::string name{}; // empty: the window's default font
    double size = 8.25;
    bool bold = false;
    bool italic = false;
};

enum class halign { left, centre, right };

struct tbbutton {
    std::string key{};
    std::string tooltip{};
    std::string image{}; // key into the program's image list
    bool separator = false;
    bool enabled = true;
};

struct sbpanel {
    enum class style { text, date, time };
    style kind = style::text;
    std::string text{};
    halign align = halign::left;
    double width = 0;      // twips; the minimum width for autosized panels
    bool spring = false;   // takes the width the other panels leave
    bool autosize = false; // widens to fit its contents, never below `width`
};

// One row of a window's control table. Geometry in twips, relative to the container.
struct design {
    std::string name{};
    ctlkind kind = ctlkind::label;
    std::string container{}; // empty: the window itself; for a menu item, its parent menu
    std::string caption{};   // caption of labels, frames, buttons, menus; initial text of a text box
    double left = 0, top = 0, width = 0, height = 0;
    int tab = -1; // position in the window's tab order; -1: not a tab stop
    std::string tooltip{};
    colour back = coldefault;
    colour fore = coldefault;
    bool enabled = true;
    bool visible = true;
    fontspec font{};
    // Text boxes.
    bool multiline = false;
    bool scrollh = false, scrollv = false;
    bool locked = false; // read-only for the user
    // Labels.
    halign align = halign::left;
    bool autosize = false;
    bool border = false; // labels, pictures
    // Buttons.
    bool graphical = false; // BackColor shows
    bool isdefault = false, iscancel = false;
    // Check boxes, option buttons, menu items.
    int value = 0;          // check box 1 checked, 0 not; option button selected unless 0
    bool checked = false;   // menu item
    std::string shortcut{}; // menu item, e.g. "Ctrl+N"
    bool separator = false; // menu item shown as a separator
    // Pictures.
    std::string image{}; // key into the program's images
    bool stretch = false;
    // Tool bars, status bars, tab strips, combo boxes.
    std::vector<tbbutton> buttons{};
    std::vector<sbpanel> panels{};
    std::vector<std::string> items{}; // tab captions or combo entries
};

struct formdesign {
    std::string caption{};
    double clientwidth = 0, clientheight = 0; // twips
    colour back = coldefault;
    enum class border { sizable, fixedsingle, fixeddialog, none } style = border::sizable;
    bool minbutton = true, maxbutton = true;
    bool keypreview = false; // the window sees key presses before its controls
    fontspec font{};
    std::string icon{}; // image key of the window's icon
};

class form;
class windows;
template <class T> class ctlref;

class control {
public:
    control(form& owner, const design& d);
    virtual ~control() = default;
    control(const control&) = delete;
    control& operator=(const control&) = delete;

    const std::string& name() const { return d_.name; }
    ctlkind kind() const { return d_.kind; }
    const design& initial() const { return d_; }
    form& owner() const { return owner_; }
    control* container() const { return container_; }

    bool enabled() const { return enabled_; }
    void setenabled(bool b);
    bool visible() const { return visible_; }
    void setvisible(bool b);
    colour backcolor() const { return back_; }
    void setbackcolor(colour c);
    colour forecolor() const { return fore_; }
    const fontspec& font() const { return font_; }
    void setbold(bool b);

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setleft(double v);
    void settop(double v);
    void setwidth(double v);
    void setheight(double v);

    // Enabled and every container up to the window enabled: what the user can reach.
    bool usable() const;
    void setfocus();

protected:
    void notify(prop p);
    void raise(const std::string& event); // runs the form's handler for this control and event, if any

private:
    friend class form;
    form& owner_;
    design d_;
    control* container_ = nullptr;
    bool enabled_, visible_;
    colour back_, fore_;
    fontspec font_;
    double left_, top_, width_, height_;
};

class textbox : public control {
public:
    textbox(form& owner, const design& d);
    const std::string& text() const { return text_; }
    // Runs the box's "change" handler inside the assignment when the text differs from what it held.
    void settext(const std::string& s);

private:
    std::string text_;
};

class captioned : public control {
public:
    captioned(form& owner, const design& d);
    const std::string& caption() const { return caption_; }
    void setcaption(const std::string& s);

private:
    std::string caption_;
};

class label : public captioned {
    using captioned::captioned;
};
class frame : public captioned {
    using captioned::captioned;
};
class picture : public control {
    using control::control;
};
class line : public control {
    using control::control;
};

class button : public captioned {
public:
    using captioned::captioned;
    void click(); // raises "click"; the user's press arrives here too
};

class checkbox : public captioned {
public:
    checkbox(form& owner, const design& d);
    // 1 checked, 0 not. The property takes any whole number, as code may set it; the box shows
    // checked only for 1, and the program tests for 1 (or 0) as it means.
    int value() const { return value_; }
    void setvalue(int v); // raises "click" when the value changes
    void click();         // the user's click: 1 becomes 0 and anything else 1, which raises "click"

private:
    int value_;
};

class optionbutton : public captioned {
public:
    optionbutton(form& owner, const design& d);
    bool value() const { return value_; }
    // Selecting one clears the others in the same container; raises "click" on the newly selected one.
    void setvalue(bool v);

private:
    friend class form;
    bool value_;
};

class combobox : public control {
public:
    combobox(form& owner, const design& d);
    const std::vector<std::string>& items() const { return items_; }
    int listindex() const { return index_; }
    // Choosing an item, by code or by the user: raises "click" every time, also when the item was
    // already selected. -1 leaves no selection and empties the text.
    void setlistindex(int i);
    // The text of the edit part: the selected item, or what was typed or assigned.
    std::string text() const { return text_; }
    // Typing or assigning a text; an exact item text selects that item, any other text leaves
    // no selection. Raises "change" when the text changed; never "click".
    void settext(const std::string& t);

private:
    std::vector<std::string> items_;
    int index_ = -1;
    std::string text_;
};

class menuitem : public captioned {
public:
    menuitem(form& owner, const design& d);
    bool checked() const { return checked_; }
    void setchecked(bool b);
    void click(); // raises "click" when usable (enabled and its menus enabled)

private:
    bool checked_;
};

class toolbar : public control {
public:
    toolbar(form& owner, const design& d);
    int count() const { return static_cast<int>(buttons_.size()); }
    const tbbutton& button(int index) const; // from 1
    void setbuttonenabled(int index, bool b);
    // The click of button `index`: raises the toolbar's "buttonclick" handler with the button's key
    // (a separator has none and raises nothing).
    void click(int index);

private:
    std::vector<tbbutton> buttons_;
};

class statusbar : public control {
public:
    statusbar(form& owner, const design& d);
    int count() const { return static_cast<int>(panels_.size()); }
    const sbpanel& panel(int index) const; // from 1
    const std::string& paneltext(int index) const;
    void setpaneltext(int index, const std::string& s);

private:
    std::vector<sbpanel> panels_;
};

class tabstrip : public control {
public:
    tabstrip(form& owner, const design& d);
    const std::vector<std::string>& tabs() const { return tabs_; }
    int selected() const { return selected_; } // from 1
    void setselected(int i);                   // raises "click"

private:
    std::vector<std::string> tabs_;
    int selected_ = 1;
};

enum class winstate { normal, minimised, maximised };

// What the backend does when the model changes. The default does nothing, which is what the
// tests want; the Qt backend creates, updates and destroys real widgets.
class viewer {
public:
    virtual ~viewer() = default;
    virtual void loaded(form&) {}
    virtual void unloading(form&) {}
    virtual void shown(form&) {}
    virtual void hidden(form&) {}
    // Returns once the window is no longer shown (hidden or closed).
    virtual void runmodal(form&) {}
    virtual void changed(control&, prop) {}
    virtual void formchanged(form&, prop) {}
    virtual void focus(control&) {}
};

class form {
public:
    form(windows& sys, std::string name);
    virtual ~form();
    form(const form&) = delete;
    form& operator=(const form&) = delete;

    const std::string& name() const { return name_; }
    windows& sys() const { return sys_; }
    services& svc() const;

    bool loaded() const { return loaded_; }
    void load();                 // nothing when already loaded
    void show();                 // modeless
    void showmodal(form& owner); // returns when this window is closed or hidden
    void hide();
    void close(); // runs the unload handling, discards the controls
    bool visible() const { return visible_; }
    bool modal() const { return modal_; }
    form* modalowner() const { return owner_; }

    const std::string& caption();
    void setcaption(const std::string& s);
    colour backcolor();
    void setbackcolor(colour c);
    // Outer position and size in twips. The client size comes from the design; the backend keeps
    // these in step with where the user has put the window.
    double left()
    {
        load();
        return left_;
    }
    double top()
    {
        load();
        return top_;
    }
    double width()
    {
        load();
        return width_;
    }
    double height()
    {
        load();
        return height_;
    }
    void setleft(double v);
    void settop(double v);
    void setwidth(double v);
    void setheight(double v);
    void placed(double l, double t, double w, double h); // the backend reports a move; no echo
    winstate windowstate() const { return state_; }
    void setwindowstate(winstate s) { state_ = s; } // the backend reports minimising

    const formdesign& fdesign() const { return fdesign_; }

    control& get(const std::string& name); // loads the window if needed
    bool has(const std::string& name) const;
    // The control as the class of its kind; std::logic_error when it is of another kind.
    template <class T> T& ctl(const std::string& name);
    // The controls in the order of the design table; empty when not loaded.
    const std::vector<control*>& controls() const { return order_; }
    // Tab stops in tab order.
    std::vector<control*> taborder();

    // Handlers by control and event ("click", "change"), and a toolbar's button handler; kept for
    // the object's whole life, so they survive Close. A window wires its declared controls through
    // their declarations, and by name only what has none: the rows it builds from a table (ctlrows),
    // or the controls of a window that writes its design table itself. Loading the window fails with
    // std::logic_error when a handler names a control the window does not have, and so does wiring
    // such a name once it is loaded.
    void on(const ctlref<control>& c, const std::string& event, std::function<void()> f);
    void on(const std::string& ctlname, const std::string& event, std::function<void()> f);
    void onbutton(const ctlref<toolbar>& c, std::function<void(const std::string& key)> f);
    void onbutton(const std::string& ctlname, std::function<void(const std::string& key)> f);
    // Runs the handler of the control's event, as the control itself does, loading the window as
    // any use of a control does; false when none is wired. A name that is none of the window's
    // controls is a fault of the program, std::logic_error.
    bool raise(const std::string& ctlname, const std::string& event);
    void raisebutton(const std::string& ctlname, const std::string& key);

    // The window sees a key press (key code, shift state; keycodes.h).
    void keydown(int key, int shift) { formkeydown(key, shift); }

protected:
    virtual formdesign makeformdesign() const = 0;
    // The control table; by default the rows the window's controls declared (ctlref), in the
    // order of their declarations.
    virtual std::vector<design> makedesign() const { return declared_; }
    virtual void formload() {}
    virtual void formunload() {}
    virtual void formkeydown(int, int) {}

private:
    template <class T> friend class ctlref;
    friend class ctlrows;
    void declare(design d);
    // Wiring a control of another window, or once loaded a name the window does not have, is
    // std::logic_error.
    void wire(const ctlref<control>& c) const;
    void wire(const std::string& ctlname) const;

    windows& sys_;
    std::string name_;
    std::vector<design> declared_;
    bool loaded_ = false, loading_ = false, visible_ = false, modal_ = false;
    form* owner_ = nullptr;
    formdesign fdesign_;
    std::string caption_;
    colour back_ = coldefault;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    winstate state_ = winstate::normal;
    std::map<std::string, std::unique_ptr<control>> controls_;
    std::vector<control*> order_;
    std::map<std::pair<std::string, std::string>, std::function<void()>> handlers_; // by control, event
    std::map<std::string, std::function<void(const std::string&)>> buttonhandlers_;
};

// The kind each control class is made for.
template <class T> struct kindtrait;
#define TW_KIND(type, k)                                                                                               \
    template <> struct kindtrait<type> {                                                                               \
        static constexpr ctlkind value = ctlkind::k;                                                                   \
    };
TW_KINDS(TW_KIND)
#undef TW_KIND
template <class T> inline constexpr ctlkind kindof = kindtrait<T>::value;

// A control as the class of its kind, or as a class its kind shares (captioned); a control of
// another kind is a fault of the program, std::logic_error.
template <class T> T& as(control& c)
{
    if (auto* p = dynamic_cast<T*>(&c))
        return *p;
    throw std::logic_error("control " + c.owner().name() + "." + c.name() + " is not of the kind asked for");
}
template <class T> const T& as(const control& c)
{
    return as<T>(const_cast<control&>(c));
}

template <class T> T& form::ctl(const std::string& name)
{
    return as<T>(get(name));
}

// What every control declaration is, whatever the class of its control: its window and its name.
// Handlers are wired and controls of several kinds are listed through it.
template <> class ctlref<control> {
public:
    control& operator()() const { return form_->get(name_); }
    const char* name() const { return name_; }
    form& owner() const { return *form_; }

protected:
    ctlref(form& f, const char* name) : form_(&f), name_(name) {}

private:
    form* form_;
    const char* name_;
};

// A control declared once, as a member of its window's class: the declaration gives the design
// row (its name and, from T, its kind), in the order of the window's control table, and the
// member is the typed accessor, txtt(), which loads the window as any use of a control does; the
// member itself, txtt, names the control without loading anything, as wiring a handler does.
// TW_CONTROL(textbox, txtt, {.container = "Frame4", .left = 2040, ...}) declares one.
template <class T> class ctlref : public ctlref<control> {
public:
    ctlref(form& f, const char* name, design d) : ctlref<control>(f, name)
    {
        d.name = name;
        d.kind = kindof<T>;
        f.declare(std::move(d));
    }
    T& operator()() const { return as<T>(ctlref<control>::operator()()); }
};

// The row is built in a function of its own that cannot throw (a window that cannot build its table
// cannot be shown), so the window's constructor holds no half-built rows to clean up: a hundred of
// them in one constructor defeat GCC's flow analysis, which then warns of their strings.
#define TW_CONTROL(type, id, ...)                                                                                      \
    ctlref<type> id                                                                                                    \
    {                                                                                                                  \
        *this, #id, []() noexcept { return design(__VA_ARGS__); }()                                                    \
    }

// Rows that a window builds from a table of its own (one per index, say), declared in their place
// among the window's controls and reached by name.
class ctlrows {
public:
    ctlrows(form& f, std::vector<design> rows)
    {
        for (design& d : rows)
            f.declare(std::move(d));
    }
};

// The program's windows as a whole: the services, the viewer and the loaded windows in order.
class windows {
public:
    explicit windows(services& s) : svc_(s) {}
    services& svc() const { return svc_; }
    viewer& view() const { return *view_; }
    void setviewer(viewer* v) { view_ = v ? v : &none_; }
    // Loaded windows, oldest first.
    const std::vector<form*>& loadedforms() const { return loaded_; }
    // The control that last received the focus by code or by the user.
    control* focused() const { return focused_; }

    // Outer size of a window around a client area, in twips: the backend's measure of borders,
    // caption and menu bar. The model starts each window at its design client size plus these.
    double framewidth = 120, frameheight = 405;

private:
    friend class form;
    friend class control;
    services& svc_;
    viewer none_;
    viewer* view_ = &none_;
    std::vector<form*> loaded_;
    control* focused_ = nullptr;
};
