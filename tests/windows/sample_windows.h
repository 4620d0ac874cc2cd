/*
 * Supplies the sample windows, the journal and the fixture that the window tests share. Scripts
 * add words to the journal through note() or directly, and a test compares them by calling
 * noted(). WindowTest::open() runs open_with() under the clerk, which builds a window, lets the
 * test attach its scripts and only then hands it to Open(), so scripts for the opening itself are
 * in place in time.
 */
#pragma once

#include "driver/clerk.h"
#include "runtime/ui/application.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/frame.h"

namespace riri {

/// What the scripts of a test have done, in order.
inline QStringList journal;

/// The entries since the last look, joined by blanks.
inline QString noted() {
    // Leaves the journal empty, so that the next call gives only what was added since.
    return std::exchange(journal, {}).join(' ');
}

inline auto note(const QString& entry) {
    // Holds a copy of the entry, because the script runs long after the argument is gone.
    return [entry] { journal << entry; };
}

class w_sheet : public Window {
public:
    w_sheet() : Window(WindowKind::Sheet) {
        SetTitle("职工状态维护");
        Resize(3634, 1940);
    }

    virtual void ue_add() { journal << "add"; }
    RIRI_EVENT(w_sheet, ue_add);

    Placed<SingleLineEdit> sle_name{this, "sle_name", {20, 20, 800, 88}};
    Placed<MultiLineEdit> mle_text{this, "mle_text", {20, 128, 3100, 1640, anchor::fill}};
    Placed<PictureButton> pb_add{this, "pb_add", {3218, 64, 320, 112, anchor::right}, "增加", "res\\add.bmp"};
    Placed<CommandButton> pb_exit{
        this, "pb_exit", {3218, 1660, 320, 112, anchor::right | anchor::bottom}, "退出"};
};

class w_other_sheet : public w_sheet {
public:
    w_other_sheet() { SetTitle("职称维护"); }
};

/// Hands back its parameter with "!" added, or nothing.
class w_dialog : public Window {
public:
    w_dialog() : Window(WindowKind::Response) {
        SetTitle("询问");
        cb_ok.SetDefault(true);
        cb_cancel.SetCancel(true);
        // A text returned this way arrives in `message`, from which the opener reads it after the
        // dialog has closed.
        cb_ok.on_clicked.extend([this] { CloseWithReturn(sle_text.Text() + "!"); });
        cb_cancel.on_clicked.extend([this] { Close(); });
    }

    Placed<SingleLineEdit> sle_text{this, "sle_text", {40, 40, 1000, 88}};
    Placed<CommandButton> cb_ok{this, "cb_ok", {1006, 960}, "确定"};
    Placed<CommandButton> cb_cancel{this, "cb_cancel", {1499, 960}, "取消"};

protected:
    // Runs as the dialog opens and takes the parameter from `message`, before the reply overwrites
    // it.
    void open() override { sle_text.SetText(message.text); }
};

/// Opens a window whose scripts the test attaches, as a descendant's constructor would.
template <class W>
Ref<W> open_with(std::function<void(W&)> declare) {
    // Holds `declare` by reference, so Open() has to build the window before this function
    // returns.
    const auto make = [&] {
        auto window = std::make_unique<W>();
        declare(*window);
        return window;
    };
    return Open(class_name(typeid(W)), make).template as<W>();
}

class WindowTest : public testing::Test {
protected:
    // The journal is shared by all tests in the program, so entries left by the one before are
    // dropped here.
    WindowTest() { journal.clear(); }

    template <class W = w_sheet>
    Screen open(std::function<void(W&)> declare) {
        // Takes a copy of `declare` into the script; the window is then looked up by its class
        // name.
        clerk.run([declare] { open_with<W>(declare); });
        return clerk.window(class_name(typeid(W)));
    }

    Clerk clerk;
};

} // namespace riri
