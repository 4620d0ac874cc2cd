/*
 * Runs the random clerk: each step picks a window, makes one weighted move in it and checks that
 * the application has come to rest in good order. Boxes and dialogs that appear during a move are
 * answered by a hook on the Stage, which tells the Clerk what to expect. The constructor sets that
 * hook and a message handler for the whole process, and the destructor takes both back, so two of
 * these objects must not overlap. All choices come from one Dice, so a printed seed can be used to
 * repeat a run.
 */
#include "random_clerk/random_clerk.h"

#include "driver/hands.h"
#include "driver/stage.h"
#include "runtime/datawindow/definition.h"
#include "runtime/db/transaction.h"
#include "runtime/os/files.h"
#include "runtime/ui/application.h"
#include "runtime/ui/frame.h"
#include "runtime/ui/internal/bridge.h"
#include "runtime/ui/internal/desktop.h"
#include "runtime/ui/menu.h"

#include <QApplication>
#include <QFileDialog>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QRegularExpression>

#include <iostream>

namespace riri {
namespace {

// Outside the class because a Qt message handler is a plain function and cannot carry an object
// along.
QtMessageHandler next_handler = nullptr;

void fail_on_bad_sql(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Any message in this category fails the test, whatever its severity; all others go on to the
    // handler that was there before.
    if (qstrcmp(context.category, "riri.sql") == 0)
        ADD_FAILURE() << "The database does not understand a statement: " << text.toStdString();
    else
        next_handler(type, context, text);
}

/// Printing them would be right, and take minutes.
bool asks_for_many_copies() {
    return std::ranges::any_of(QApplication::allWidgets(), [](const QWidget* widget) {
        // Widgets without a control, and controls of another kind, come out as null here and are
        // passed over.
        const auto* control = dynamic_cast<DataWindow*>(control_of(widget));
        return control && control->has_object() && control->definition().print.copies > 3;
    });
}

void lay_out_files(const QDir& folder) {
    QImage photograph(30, 40, QImage::Format_RGB32);
    photograph.fill(Qt::gray);
    if (!folder.mkpath(".") || !photograph.save(folder.filePath("photograph.bmp")) ||
        !write_file(folder.filePath("broken.bmp"), "BM'~"))
        give_up("cannot write to " + folder.path());
}

} // namespace

std::vector<ModuleEntry> sheet_entries() {
    std::vector<ModuleEntry> sheets;
    for (const ModuleEntry* entry : module_entries())
        if (registered_windows().contains(entry->window) &&
            std::ranges::count(sheets, entry->window, &ModuleEntry::window) == 0)
            sheets.push_back(*entry);
    return sheets;
}

RandomClerk::RandomClerk(Clerk& clerk, ModuleEntry sheet, const QString& seed, const QString& folder)
    : clerk_(clerk), sheet_(std::move(sheet)), dice_(seed + sheet_.window), folder_(folder) {
    lay_out_files(folder_);
    // The hook holds `this`, so the destructor must clear it before the object is gone.
    Stage::current().improvise = std::bind_front(&RandomClerk::answer, this);
    // fail_on_bad_sql() only sees what the filter lets through, so the debug messages must be
    // switched on.
    QLoggingCategory::setFilterRules("riri.sql.debug=true");
    next_handler = qInstallMessageHandler(fail_on_bad_sql);
    tell("RIRI_CLERK_SEED=" + seed);
}

RandomClerk::~RandomClerk() {
    qInstallMessageHandler(next_handler);
    QLoggingCategory::setFilterRules({});
    Stage::current().improvise = {};
}

void RandomClerk::tell(const QString& what) {
    constexpr int longest = 160;
    // Control characters in entries would break up the lines. std::endl flushes each line, without
    // which a crash could swallow the last ones.
    std::cout << what.left(longest).replace(QRegularExpression("[[:cntrl:]]"), "?").toStdString()
              << std::endl;
}

void RandomClerk::step() {
    boxes_in_step_ = 0;
    try {
        // A move that is given up is no failure; the state it leaves is still checked below.
        move();
    } catch (const hands::GaveUp&) {
        // What it aimed at has gone, or a dialog came between.
    }
    for (const Window* window : open_windows())
        Stage::current().acknowledge(*window);
    check_order();
}

void RandomClerk::move() {
    struct Move {
        int weight;
        bool (RandomClerk::*make)(Window&);
    };
    static constexpr Move moves[] = {
        {30, &RandomClerk::click_button}, {10, &RandomClerk::click_cell},
        {10, &RandomClerk::fill_cell},    {5, &RandomClerk::fill_row},
        {8, &RandomClerk::fill_field},    {5, &RandomClerk::click_item},
        {3, &RandomClerk::turn_tab},      {6, &RandomClerk::use_mouse_anywhere},
        {10, &RandomClerk::press_key},    {1, &RandomClerk::close},
        {2, &RandomClerk::use_frame},     {12, &RandomClerk::work_in_earnest},
    };
    // An open menu or list comes first, as it would take the input meant for the window.
    if (QApplication::activePopupWidget())
        return use_popup();
    Window* window = front_window();
    if (!window)
        return choose(sheet_.name);
    // Each round picks a move evenly and keeps it by its weight: with 30 as the heaviest, a click
    // on a button always passes and closing the window one time in 30. A move that returns false
    // leads to another round. The loop ends because some moves, such as press_key(), always return
    // true.
    constexpr int heaviest = std::ranges::max(moves, {}, &Move::weight).weight;
    for (bool made = false; !made;) {
        const Move move = dice_.one_of(moves);
        made = dice_.below(heaviest) < move.weight && (this->*move.make)(*window);
    }
}

/// Null when it is time to go back to its own sheet.
Window* RandomClerk::front_window() {
    // While a dialog is modal, nothing behind it can be used.
    if (const Control* dialog = control_of(Stage::current().modal()))
        return dialog->window();
    Window* active = Desktop::instance().active_window();
    // The frame itself offers no work, so the sheet that was last active takes its place.
    if (!active || active->kind() == WindowKind::Frame)
        active = Desktop::instance().last_active(WindowKind::Sheet);
    // A window other than its own sheet is kept in 85 of 100 steps, so that the clerk strays for a
    // while but finds its way back.
    return active && (active->ClassName() == sheet_.window || dice_.percent(85)) ? active : nullptr;
}

void RandomClerk::check_order() const {
    ASSERT_TRUE(error.Text.isEmpty())
        << QString("System error in %1 / %2 / %3: %4")
               .arg(error.WindowMenu, error.Object, error.ObjectEvent, error.Text)
               .toStdString();
    ASSERT_FALSE(clerk_.has_ended()) << "The application has ended";
    ASSERT_FALSE(sqlca.in_transaction()) << "A transaction is open while the clerk has the turn";
    // Under a modal dialog these windows may rightly still be open behind it.
    if (!Stage::current().modal()) {
        for (const char* name : {"w_cm_waiting", "w_cm_message", "w_cm_queryprogress"})
            ASSERT_FALSE(clerk_.is_open(name)) << name << " still asks the clerk to wait";
    }
}

void RandomClerk::answer(QDialog& dialog) {
    EXPECT_FALSE(sqlca.in_transaction()) << "A box is shown while a transaction is open";
    // Counts within one step. Some handlers ask again after each answer and would never return to
    // step(), so at 500 the test fails and the application is halted.
    if (constexpr int endless = 500; ++boxes_in_step_ == endless) {
        ADD_FAILURE() << "The boxes do not end";
        Halt();
    }
    if (const auto* box = qobject_cast<QMessageBox*>(&dialog))
        answer_box(*box);
    else if (dice_.percent(15) || asks_for_many_copies())
        clerk_.expect_cancelled_dialog();
    else if (const auto* files = qobject_cast<QFileDialog*>(&dialog))
        name_file(*files);
    else
        clerk_.expect_system_dialog();
}

void RandomClerk::answer_box(const QMessageBox& box) {
    static constexpr std::pair<QMessageBox::StandardButton, Answer> answers[] = {
        {QMessageBox::Ok, Ok}, {QMessageBox::Yes, Yes},       {QMessageBox::Retry, Retry},
        {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel},
    };
    std::vector<Answer> offered;
    // Keeps the order of the table, so that the first one offered is the most affirmative button
    // the box has.
    for (const auto& [button, answer] : answers)
        if (box.button(button))
            offered.push_back(answer);
    // The first is taken outright in 60 cases and can be rolled in the other 40 as well: with two
    // buttons it gets 80 of 100.
    const int chosen = dice_.percent(60) ? 0 : dice_.below(std::ssize(offered));
    tell(QString("  box, button %1: %2").arg(chosen + 1).arg(box.text()));
    clerk_.expect_box(testing::_, offered[chosen]);
}

void RandomClerk::name_file(const QFileDialog& dialog) {
    // When opening, it picks among the files that exist in the folder, sorted by name so that the
    // same roll finds the same file. When saving, some names hold quotes or a folder that is not
    // made here.
    const QString name = dialog.acceptMode() == QFileDialog::AcceptOpen
                             ? dice_.one_of(QDir(folder_.path()).entryList(QDir::Files, QDir::Name))
                             : dice_.one_of<QString>({"导出", "导出", "it's ~%1", "a.b", "nowhere/a"});
    const QString type = dice_.one_of(dialog.nameFilters());
    // Both texts go into one arg() call, so that a %1 in the name is not taken for a place to
    // fill.
    tell(QString("  file %1 as %2").arg(name, type));
    clerk_.expect_file_dialog(folder_.filePath(name), type);
}

void RandomClerk::choose(const QString& menu_item) {
    tell("menu " + menu_item);
    // Captures the name by value, as the reference may not last as long as the function.
    clerk_.run([menu_item] {
        finish_editing();
        main_frame()->MenuID()->find_item(menu_item)->on_clicked();
    });
}

} // namespace riri
