#pragma once

#include "driver/clerk.h"
#include "menu/module_menu.h"
#include "random_clerk/dice.h"

#include <QDir>

class QDialog;
class QFileDialog;
class QMessageBox;

namespace riri {

class Button;
class TextField;

/// The menu's entries whose windows exist, one for each window.
std::vector<ModuleEntry> sheet_entries();

/// Works in one sheet and its dialogs by chance, and now and then in another. It prints each thing before
/// doing it, so that even after a crash or a hang the output ends with the steps that led there.
class RandomClerk {
public:
    /// File dialogs are only given paths in `folder`, which is made.
    RandomClerk(Clerk& clerk, ModuleEntry sheet, const QString& seed, const QString& folder);
    RandomClerk(const RandomClerk&) = delete;
    ~RandomClerk();

    /// Does one thing, and fails the test if the application then is not in good order.
    void step();

private:
    // random_clerk.cpp
    static void tell(const QString& what);
    void move();
    Window* front_window();
    void check_order() const;
    void answer(QDialog& dialog);
    void answer_box(const QMessageBox& box);
    void name_file(const QFileDialog& dialog);
    void choose(const QString& menu_item);

    // moves.cpp. Each tells whether the window had anything to do it with.
    bool work_in_earnest(Window& window);
    bool click_button(Window& window);
    bool click_cell(Window& window);
    bool fill_cell(Window& window);
    bool fill_row(Window& window);
    bool fill_field(Window& window);
    bool click_item(Window& window);
    bool turn_tab(Window& window);
    bool use_mouse_anywhere(Window& window);
    bool press_key(Window& window);
    bool close(Window& window);
    bool use_frame(Window& window);

    bool click_button(Window& window, const QStringList& captions);
    void click(const Button& button);
    void choose_subject(Window& window);
    void fill_row(DataWindow& control);
    void fill(TextField& field, int awkward_percent);
    void use_popup();
    void fill(DataWindow& control, Row row, const QString& column, int awkward_percent);
    void type(const Control& control, const QString& text);
    void use_mouse(QWidget& widget, QPoint point);

    Clerk& clerk_;
    ModuleEntry sheet_;
    Dice dice_;
    /// How seldom, in per cent, this clerk cares to leave a dialog.
    int lingering_ = dice_.one_of({0, 50, 90});
    QDir folder_;
    int boxes_in_step_ = 0;
};

} // namespace riri
