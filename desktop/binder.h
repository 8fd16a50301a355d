#pragma once
// The Qt face of the window model. Every form of forms/ becomes a top-level widget whose client
// area is one plain widget; every control becomes the widget of its kind, standing at its twips
// position converted by the screen's twips per pixel (frames are the parent widgets of what they
// hold, so a disabled frame makes its contents unusable without touching their own Enabled).
//
// Both directions go through the model: a model change reaches the widget at once through the
// viewer callbacks, and a user action calls the model (textbox::settext, button::click,
// checkbox::click, optionbutton::setvalue, menuitem::click, toolbar::click, tabstrip::setselected,
// combobox::setlistindex for an item chosen, combobox::settext for text typed into a combo's edit
// part), whose handlers then change the widgets in their turn. No window is built by hand.
// Combo boxes are editable drop-downs that add nothing to their lists.
//
// The binder keeps each window's life: its widgets built and gone, shown, modal, its geometry
// in twips, the focus and the tab order. What a control's widget is and does is its kind's view
// (controlview.h); the keys go through keyfilter (keys.h).
//
// Widgets carry the control's name as their objectName, windows the form's name.

#include <QMargins>
#include <QPointF>
#include <QRect>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms.h"

class QAction;
class QObject;
class QWidget;
class controlview;
class keyfilter;

class qtviewer : public viewer {
public:
    qtviewer();
    ~qtviewer() override;
    qtviewer(const qtviewer&) = delete;
    qtviewer& operator=(const qtviewer&) = delete;

    void loaded(form& f) override;
    void unloading(form& f) override;
    void shown(form& f) override;
    void hidden(form& f) override;
    void runmodal(form& f) override;
    void changed(control& c, prop p) override;
    void formchanged(form& f, prop p) override;
    void focus(control& c) override;

    // The widgets of a loaded window; nullptr when it is not loaded. A menu item has an action
    // and no widget.
    QWidget* window(const form& f) const;
    QWidget* client(const form& f) const;
    QWidget* widget(const control& c) const;
    QAction* action(const control& c) const;

    // Twips per pixel of the primary screen (1440 / logical dots per inch).
    double tppx() const { return tppx_; }
    double tppy() const { return tppy_; }

    // Where the window system has a window's client area now, where it can be asked (clientnow()
    // in formwindow.h); a test stands in for a window system whose word comes late.
    std::function<std::optional<QRect>(const QWidget*)> windowsystem;

    // Told after a window has been shown and after its widgets have gone (the program ends when
    // the main window goes).
    std::function<void(form&)> onshown;
    std::function<void(form&)> onunloaded;

    // Further listeners for the backend's own parts (the chart drawing), told after a window's
    // widgets are built (before its load handling runs), after onshown and after onunloaded. A
    // listener may unwatch itself, or others, while it is told. The key is for unwatch().
    struct watcher {
        std::function<void(form&)> loaded, shown, unloaded;
    };
    int watch(watcher w);
    void unwatch(int key);

    // Used by the views of the controls and by the key filter: the view that shows a widget, the
    // form of one of the binder's windows (nullptr for other widgets, and once the form's window
    // has gone), and the menu bar shown only while a menu of the window is visible.
    controlview* view(const QWidget* w) const;
    form* formof(const QWidget* window) const;
    void updatemenubar(const form& f);

    struct formview;

    // Used by the widgets themselves.
    void userclose(formview& v);
    void report(formview& v);
    void fitframe(formview& v);
    void painted(formview& v);
    void alignbars(formview& v);
    void reportstate(formview& v);
    bool defaultkey(formview& v, bool cancel);

private:
    formview* find(const form& f) const;
    controlview* find(const control& c) const;
    // Cuts every signal connection of the window and unties its widgets from the view.
    void cut(formview& v);
    // The control's view built, after its container's; root is where the controls of no
    // container stand (the client area, or the menu bar for menu items).
    controlview& build(formview& v, control& c, QWidget* root);
    void applyform(formview& v, prop p);
    void settaborder(formview& v);
    void watchhandle(formview& v);
    void firstfocus(formview& v);
    QMargins decoration(const formview& v) const;
    void focuschanged(QWidget* now);

    void tell(std::function<void(form&)> watcher::*which, form& f);

    std::map<int, watcher> watchers_;
    int nextwatch_ = 1;
    double tppx_ = 15, tppy_ = 15;
    mutable QMargins decoest_;
    std::map<const form*, std::unique_ptr<formview>> forms_;
    std::map<const control*, controlview*> ctls_;
    std::map<const QWidget*, controlview*> bywidget_;
    bool reportingfocus_ = false;
    std::unique_ptr<keyfilter> keys_;
    QObject* appguard_ = nullptr;
};

// Twips per pixel of the primary screen, horizontally and vertically (1440 / logical dots per
// inch); 15 along an axis that no screen measures.
QPointF screentwipsperpixel();
