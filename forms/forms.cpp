/*
 * Keeps the state of windows and their controls and passes changes on to the viewer and to the
 * wired handlers. A control's setter stores the value, tells the viewer through notify and, where
 * the change is an event, raises it by name through the owning form, which looks the handler up
 * and runs it before the setter returns. The form builds its controls in load, from its design
 * table, and destroys them in close, so pointers and references to controls hold only between the
 * two. The list of loaded windows and the focused control are shared state in the windows object,
 * and load, close and setfocus keep them up to date.
 */
#include "forms.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Twips divided by twips per pixel give the size in pixels: 12000 by 9000 twips at 15 per pixel is
// 800 by 600, the one size accepted. A scale of zero answers false instead of dividing by it.
bool iscompact(const screeninfo& s)
{
    if (s.tppx == 0 || s.tppy == 0)
        return false;
    const float w = static_cast<float>(s.widthtwips / s.tppx);
    const float h = static_cast<float>(s.heighttwips / s.tppy);
    return w == 800.0f && h == 600.0f;
}

// ---- control -------------------------------------------------------------------------------

control::control(form& owner, const design& d)
    : owner_(owner), d_(d), enabled_(d.enabled), visible_(d.visible), back_(d.back), fore_(d.fore), font_(d.font),
      left_(d.left), top_(d.top), width_(d.width), height_(d.height)
{
}

void control::notify(prop p)
{
    owner_.sys().view().changed(*this, p);
}

// Goes through the form by name because handlers belong to the form and outlive the control. The
// handler may close the window and so destroy this control, so callers raise as their last step
// and touch no member afterwards.
void control::raise(const std::string& event)
{
    owner_.raise(d_.name, event);
}

void control::setenabled(bool b)
{
    if (enabled_ == b)
        return;
    enabled_ = b;
    notify(prop::enabled);
}

void control::setvisible(bool b)
{
    if (visible_ == b)
        return;
    visible_ = b;
    notify(prop::visible);
}

void control::setbackcolor(colour c)
{
    if (back_ == c)
        return;
    back_ = c;
    notify(prop::backcolor);
}

void control::setbold(bool b)
{
    if (font_.bold == b)
        return;
    font_.bold = b;
    notify(prop::font);
}

// The geometry setters do not compare with the old value, so assigning the same position or size
// again still notifies the viewer.
void control::setleft(double v)
{
    left_ = v;
    notify(prop::geometry);
}
void control::settop(double v)
{
    top_ = v;
    notify(prop::geometry);
}
void control::setwidth(double v)
{
    width_ = v;
    notify(prop::geometry);
}
void control::setheight(double v)
{
    height_ = v;
    notify(prop::geometry);
}

// Walks from the control itself outwards until a container is null, which stands for the window.
// One disabled link is enough for false, and the flags of the controls inside are left as they
// are.
bool control::usable() const
{
    for (const control* c = this; c; c = c->container_)
        if (!c->enabled_)
            return false;
    return true;
}

void control::setfocus()
{
    // Stored before the viewer is told, so that the viewer already finds this control as the
    // focused one. form::close clears the pointer when it destroys the control.
    owner_.sys().focused_ = this;
    owner_.sys().view().focus(*this);
}

textbox::textbox(form& owner, const design& d) : control(owner, d), text_(d.caption) {}

void textbox::settext(const std::string& s)
{
    // Assigning the text a box already holds changes nothing and raises nothing.
    if (s == text_)
        return;
    // The new text is in place before the viewer and the handler run, so a change handler that
    // reads the box sees it, and one that assigns the same text again ends at the comparison above
    // instead of recursing.
    text_ = s;
    notify(prop::text);
    raise("change");
}

captioned::captioned(form& owner, const design& d) : control(owner, d), caption_(d.caption) {}

void captioned::setcaption(const std::string& s)
{
    if (s == caption_)
        return;
    caption_ = s;
    notify(prop::caption);
}

void button::click()
{
    raise("click");
}

checkbox::checkbox(form& owner, const design& d) : captioned(owner, d), value_(d.value) {}

void checkbox::setvalue(int v)
{
    if (v == value_)
        return;
    value_ = v;
    notify(prop::value);
    raise("click");
}

void checkbox::click()
{
    setvalue(value_ == 1 ? 0 : 1);
}

// Any design value but 0 selects the button. The others of the group are not looked at here; only
// setvalue clears them.
optionbutton::optionbutton(form& owner, const design& d) : captioned(owner, d), value_(d.value != 0) {}

void optionbutton::setvalue(bool v)
{
    if (v == value_)
        return;
    value_ = v;
    notify(prop::value);
    // Clearing a button by code ends here: no click is raised and no other button is selected in
    // its place, so a group can be left with none selected.
    if (!v)
        return;
    for (control* c : owner().controls()) {
        // A group is the option buttons with the same container pointer; those placed directly on
        // the window share null and form a group of their own.
        if (c == this || c->kind() != ctlkind::option || c->container() != container())
            continue;
        auto* o = static_cast<optionbutton*>(c);
        if (o->value_) {
            // Set directly and not through setvalue, and before the click below, so the handler of
            // the newly selected button finds the rest of the group already cleared.
            o->value_ = false;
            o->notify(prop::value);
        }
    }
    raise("click");
}

combobox::combobox(form& owner, const design& d) : control(owner, d), items_(d.items) {}

void combobox::setlistindex(int i)
{
    // The index is checked before anything changes, so a failing call leaves selection and text as
    // they were.
    if (i < -1 || i >= static_cast<int>(items_.size()))
        throw std::out_of_range("list index out of range");
    const std::string t = i >= 0 ? items_[static_cast<size_t>(i)] : std::string();
    const bool textchanged = t != text_;
    // Index and text are both stored before the first notification, so the viewer never sees the
    // new index beside the old text.
    index_ = i;
    text_ = t;
    notify(prop::value);
    if (textchanged)
        notify(prop::text);
    raise("click");
}

void combobox::settext(const std::string& t)
{
    // Takes the first of equal entries: with items "a", "b", "a" and index 2 chosen, assigning "a"
    // moves the index to 0 and notifies the value, but raises no change because the text is the
    // same.
    const auto it = std::find(items_.begin(), items_.end(), t);
    const int i = it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
    const bool changed = t != text_;
    const bool moved = i != index_;
    text_ = t;
    index_ = i;
    if (moved)
        notify(prop::value);
    if (changed) {
        notify(prop::text);
        raise("change");
    }
}

menuitem::menuitem(form& owner, const design& d) : captioned(owner, d), checked_(d.checked) {}

void menuitem::setchecked(bool b)
{
    if (b == checked_)
        return;
    checked_ = b;
    notify(prop::checked);
}

void menuitem::click()
{
    if (usable())
        raise("click");
}

toolbar::toolbar(form& owner, const design& d) : control(owner, d), buttons_(d.buttons) {}

const tbbutton& toolbar::button(int index) const
{
    if (index < 1 || index > count())
        throw std::out_of_range("toolbar button index out of range");
    return buttons_[static_cast<size_t>(index - 1)];
}

void toolbar::setbuttonenabled(int index, bool b)
{
    // Called only for its range check, which throws before the index is used on the vector below.
    button(index);
    auto& bt = buttons_[static_cast<size_t>(index - 1)];
    if (bt.enabled == b)
        return;
    bt.enabled = b;
    notify(prop::buttons);
}

void toolbar::click(int index)
{
    const tbbutton& bt = button(index);
    if (bt.separator || !bt.enabled)
        return;
    owner().raisebutton(name(), bt.key);
}

statusbar::statusbar(form& owner, const design& d) : control(owner, d), panels_(d.panels) {}

const sbpanel& statusbar::panel(int index) const
{
    if (index < 1 || index > count())
        throw std::out_of_range("status bar panel index out of range");
    return panels_[static_cast<size_t>(index - 1)];
}

const std::string& statusbar::paneltext(int index) const
{
    return panel(index).text;
}

void statusbar::setpaneltext(int index, const std::string& s)
{
    panel(index);
    auto& p = panels_[static_cast<size_t>(index - 1)];
    if (p.text == s)
        return;
    p.text = s;
    notify(prop::panels);
}

// A design value of 0 or less, such as the default 0, selects the first tab, since tabs count from
// 1.
tabstrip::tabstrip(form& owner, const design& d)
    : control(owner, d), tabs_(d.items), selected_(d.value > 0 ? d.value : 1)
{
}

void tabstrip::setselected(int i)
{
    if (i < 1 || i > static_cast<int>(tabs_.size()))
        throw std::out_of_range("tab index out of range");
    if (i == selected_)
        return;
    selected_ = i;
    notify(prop::tabs);
    raise("click");
}

// ---- form ----------------------------------------------------------------------------------

form::form(windows& sys, std::string name) : sys_(sys), name_(std::move(name)) {}

form::~form() = default;

services& form::svc() const
{
    return sys_.svc();
}

// The rows of TW_KINDS become the cases of the switch, so a kind added there is made here without
// an edit. The throw is reached only by a value that is no named kind.
static std::unique_ptr<control> makecontrol(form& f, const design& d)
{
#define TW_MAKE(type, k)                                                                                               \
    case ctlkind::k: return std::make_unique<type>(f, d);
    switch (d.kind) {
        TW_KINDS(TW_MAKE)
    }
#undef TW_MAKE
    throw std::logic_error("unknown control kind");
}

static std::string unwired(const form& f, const std::string& ctlname)
{
    return "a handler of " + f.name() + " is wired to " + ctlname + ", which is none of the window's controls";
}

// Works in a fixed order: window values, controls, containers, check of the wiring, and only then
// the viewer and the load handling. The loading_ flag makes a nested call return at once while the
// table is being built.
void form::load()
{
    if (loaded_ || loading_)
        return;
    loading_ = true;
    // A window whose table or wiring is wrong stays unloaded, so that each use fails again.
    auto fail = [this](const std::string& what) {
        // The raw pointers go before the controls they point to. Since this function throws, the
        // code after each check can rely on the check having passed.
        order_.clear();
        controls_.clear();
        loading_ = false;
        throw std::logic_error(what);
    };
    fdesign_ = makeformdesign();
    caption_ = fdesign_.caption;
    back_ = fdesign_.back;
    // The design gives the client area while the model keeps outer sizes: a client width of 6000
    // with the default frame width of 120 makes 6120.
    width_ = fdesign_.clientwidth + sys_.framewidth;
    height_ = fdesign_.clientheight + sys_.frameheight;
    state_ = winstate::normal;
    for (const design& d : makedesign()) {
        if (controls_.count(d.name))
            fail("control defined twice: " + name_ + "." + d.name);
        auto c = makecontrol(*this, d);
        // The pointer is taken before ownership moves into the map; the control itself stays where
        // it is on the heap, so the pointer remains good.
        order_.push_back(c.get());
        controls_.emplace(d.name, std::move(c));
    }
    // Containers are resolved in a second pass because a row may name a container that stands
    // later in the table.
    for (control* c : order_) {
        const std::string& in = c->d_.container;
        if (in.empty())
            continue;
        auto it = controls_.find(in);
        if (it == controls_.end())
            fail("unknown container " + in + " of " + name_ + "." + c->name());
        c->container_ = it->second.get();
    }
    // Handlers can be wired before the controls exist, when wire has nothing to check the name
    // against, so the names are checked here.
    for (const auto& [wired, f] : handlers_)
        if (!controls_.count(wired.first))
            fail(unwired(*this, wired.first));
    for (const auto& [wired, f] : buttonhandlers_)
        if (!controls_.count(wired))
            fail(unwired(*this, wired));
    // Set before the viewer and formload are called: both may use accessors that call load, which
    // must then return at once instead of building the window again.
    loaded_ = true;
    loading_ = false;
    sys_.loaded_.push_back(this);
    sys_.view().loaded(*this);
    formload();
}

void form::show()
{
    load();
    if (!visible_) {
        visible_ = true;
        // Only a window that was not visible becomes modeless; one already shown keeps its modal
        // state and owner.
        modal_ = false;
        owner_ = nullptr;
        sys_.view().shown(*this);
    } else {
        sys_.view().shown(*this); // brings it to the front
    }
}

void form::showmodal(form& owner)
{
    load();
    // The state is complete before runmodal, which may not return until the window is hidden or
    // closed. The plain viewer returns at once and leaves the window visible.
    visible_ = true;
    modal_ = true;
    owner_ = &owner;
    sys_.view().shown(*this);
    sys_.view().runmodal(*this);
}

// The controls and their values stay, and the window remains loaded; only close discards them.
void form::hide()
{
    if (!loaded_ || !visible_)
        return;
    visible_ = false;
    modal_ = false;
    sys_.view().hidden(*this);
}

void form::close()
{
    if (!loaded_)
        return;
    // Runs while the controls still exist, so the unload handling can read them.
    formunload();
    // The unload handling may itself have closed the window in a nested call; the steps below must
    // not then run a second time.
    if (!loaded_)
        return;
    // The viewer is told while the controls are still alive, so it can let go of what it holds for
    // them.
    sys_.view().unloading(*this);
    visible_ = false;
    modal_ = false;
    owner_ = nullptr;
    // Without this the focus pointer would outlive the control it points to.
    if (sys_.focused_ && &sys_.focused_->owner() == this)
        sys_.focused_ = nullptr;
    auto& l = sys_.loaded_;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    order_.clear();
    controls_.clear();
    loaded_ = false;
}

const std::string& form::caption()
{
    // Loading comes first because the caption is taken from the design then; a value set earlier
    // would be overwritten. The other accessors that call load do so for the same reason.
    load();
    return caption_;
}

void form::setcaption(const std::string& s)
{
    load();
    caption_ = s;
    sys_.view().formchanged(*this, prop::caption);
}

colour form::backcolor()
{
    load();
    return back_;
}

void form::setbackcolor(colour c)
{
    load();
    back_ = c;
    sys_.view().formchanged(*this, prop::backcolor);
}

void form::setleft(double v)
{
    load();
    left_ = v;
    sys_.view().formchanged(*this, prop::geometry);
}
void form::settop(double v)
{
    load();
    top_ = v;
    sys_.view().formchanged(*this, prop::geometry);
}
void form::setwidth(double v)
{
    load();
    width_ = v;
    sys_.view().formchanged(*this, prop::geometry);
}
void form::setheight(double v)
{
    load();
    height_ = v;
    sys_.view().formchanged(*this, prop::geometry);
}

void form::placed(double l, double t, double w, double h)
{
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
}

// The reference is good until the window closes; after a reload the same name gives a new object.
control& form::get(const std::string& n)
{
    load();
    auto it = controls_.find(n);
    if (it == controls_.end())
        throw std::out_of_range("no control " + name_ + "." + n);
    return *it->second;
}

// Called while the window's declared members are constructed, so their order in the class becomes
// the order of the default control table.
void form::declare(design d)
{
    declared_.push_back(std::move(d));
}

// Does not load the window, so the answer is false for any name while it is unloaded.
bool form::has(const std::string& n) const
{
    return controls_.count(n) != 0;
}

std::vector<control*> form::taborder()
{
    load();
    std::vector<control*> v;
    for (control* c : order_)
        if (c->d_.tab >= 0)
            v.push_back(c);
    // The stable sort keeps table order for equal positions: tabs 2, 0, -1, 0 give the second row,
    // the fourth, then the first, the -1 having been left out above.
    std::stable_sort(v.begin(), v.end(), [](control* a, control* b) { return a->d_.tab < b->d_.tab; });
    return v;
}

void form::wire(const ctlref<control>& c) const
{
    // Compares the window objects, not names, so a control of another window is refused even when
    // this window has one of the same name.
    if (&c.owner() != this)
        throw std::logic_error("a handler of " + name_ + " is wired to " + c.owner().name() + "." + c.name());
}

void form::wire(const std::string& ctlname) const
{
    // Before loading there are no controls to compare with, so the name is let through and load
    // checks it.
    if (loaded_ && !controls_.count(ctlname))
        throw std::logic_error(unwired(*this, ctlname));
}

void form::on(const ctlref<control>& c, const std::string& event, std::function<void()> f)
{
    wire(c);
    on(c.name(), event, std::move(f));
}

void form::on(const std::string& ctlname, const std::string& event, std::function<void()> f)
{
    wire(ctlname);
    // One handler is kept for a control and event; wiring the pair again replaces the earlier one.
    handlers_[{ctlname, event}] = std::move(f);
}

void form::onbutton(const ctlref<toolbar>& c, std::function<void(const std::string&)> f)
{
    wire(c);
    onbutton(c.name(), std::move(f));
}

void form::onbutton(const std::string& ctlname, std::function<void(const std::string&)> f)
{
    wire(ctlname);
    buttonhandlers_[ctlname] = std::move(f);
}

bool form::raise(const std::string& ctlname, const std::string& event)
{
    get(ctlname); // std::out_of_range, a logic_error, for no such control
    auto it = handlers_.find({ctlname, event});
    // An empty function counts as no handler, since calling it would throw.
    if (it == handlers_.end() || !it->second)
        return false;
    // Copy: a handler may close this window, which must not pull the function from under us.
    auto f = it->second;
    f();
    return true;
}

void form::raisebutton(const std::string& ctlname, const std::string& key)
{
    get(ctlname);
    auto it = buttonhandlers_.find(ctlname);
    if (it == buttonhandlers_.end() || !it->second)
        return;
    // Copied for the same reason as in raise: the handler may rewire this toolbar or destroy the
    // window's controls while it runs.
    auto f = it->second;
    f(key);
}
