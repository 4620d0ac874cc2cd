/*
 * Checks a frame with its menu, status line and sheets as a user meets them: opening and closing
 * sheets, shortcuts, anchors, tiling and cascading. The entries of m_main open sheets or arrange
 * them through ParentWindow(), while w_frame passes what the menus report to its status line and
 * the shared journal. InTheFrame opens one frame for a test and ManySheets adds 61 sheets to it.
 * Several checks go past the runtime's own coordinates to the geometry of Qt's sub-windows. The
 * last two tests need no frame and look at menu texts and at the flaws that inspection reports.
 */
#include "sample_windows.h"

#include "driver/title_bar.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QWidget>

namespace riri {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

// The texts clash on purpose: the hidden m_action and the shown m_codes both claim C, and inside
// m_codes the hidden m_zone and the shown m_status both claim Z. The access key test depends on
// these pairs, and the shortcut test on m_action being hidden.
struct m_main : Menu {
    m_main() {
        MenuItem& system = add({"m_system", "系统(&S)"});
        system.add({.name = "m_exit", .Text = "退出系统(&X)", .ToolbarItemName = "Exit!"},
                   [this] { ParentWindow()->Close(); });
        add({.name = "m_action", .Text = "操作(&C)", .Visible = false})
            .add({.name = "m_all", .Text = "全部\tCtrl+A", .Shortcut = {Key('A'), true}}, note("ctrl-a"));
        MenuItem& window = add({.name = "m_window", .Text = "窗口(W)", .ShiftToRight = true});
        window.add({.name = "m_tile", .Text = "横向排列窗口(&T)", .ToolbarItemName = "Horizontal!"},
                   arrange(Arrangement::SideBySide));
        window.add({.name = "m_stack", .Text = "纵向排列窗口(&H)"}, arrange(Arrangement::Stacked));
        window.add({.name = "m_cascade", .Text = "层叠窗口(&C)"}, arrange(Arrangement::Cascade));
        MenuItem& codes = add({"m_codes", "代码(&C)"});
        codes.add({.name = "m_zone", .Text = "地区(&Z)", .Visible = false}, note("zone"));
        // The third value is the help text that w_frame puts in its status line when the entry is
        // selected.
        codes.add({"m_status", "职工状态(&Z)...", "维护状态"}, [] { Open("w_sheet"); });
        codes.add_separator("m_-13");
        codes.add({"m_title", "职称"}, [] { Open("w_other_sheet"); });
    }
    std::function<void()> arrange(Arrangement arrangement) {
        // The parent window is asked for when the entry is chosen, because the menu is built
        // before SetMenu() hands it to a frame.
        return [this, arrangement] { ParentWindow()->ArrangeSheets(arrangement); };
    }
};

struct w_frame : Frame {
    w_frame() {
        SetMenu(std::make_unique<m_main>());
        SetStatusBar(st_status);
    }
    void menu_selected(MenuItem* item) override {
        // Without an item the last help text stays, so a test can still read it after the entry
        // was chosen.
        if (item)
            st_status.SetText(item->MicroHelp());
    }
    void control_menu_selected(std::uint16_t itemid) override { journal << QString::number(itemid, 16); }
    Placed<StaticText> st_status{this, "st_status", {0, 0, 100, 80}};
};

class InTheFrame : public WindowTest {
protected:
    // Must be declared before `main`, which is initialised from it. The clerk belongs to the base
    // class and therefore exists before both.
    Screen frame = clerk.open_window<w_frame>();
    w_frame& main = frame.window<w_frame>();
};

TEST_F(InTheFrame, ASheetOpensOnceAndClosingItActivatesTheOneBefore) {
    auto first = clerk.open("代码", "职工状态");
    EXPECT_EQ(main.st_status.Text(), "维护状态");
    // Tab moves the focus from sle_name to mle_text. A later return to this sheet has to find it
    // there, not on the first field.
    first.press(Key::Tab).type_keys("甲");
    auto second = clerk.open("代码", "职称");
    // Choosing the entry again brings back the window that is already open, so the count below
    // stays at 2.
    EXPECT_EQ(&clerk.open("代码", "职工状态").window(), &first.window());
    EXPECT_EQ(main.sheets().size(), 2);
    EXPECT_EQ(GetFocus(), &first.control("mle_text"));
    frame.inspect();

    EXPECT_EQ(clerk.open("窗口", "职称维护").title(), "职称维护");
    // The checks stand inside the script because the sheet before must be active, with its old
    // focus, as soon as Close() returns and not only once the script has ended.
    clerk.run([&] {
        second.window().Close();
        EXPECT_EQ(main.GetActiveSheet().get(), &first.window());
        EXPECT_EQ(GetFocus(), &first.control("mle_text"));
    });
    EXPECT_FALSE(first.close().is_open());
    EXPECT_FALSE(main.GetActiveSheet());
}

TEST_F(InTheFrame, ASheetThatRefusesKeepsTheFrameOpen) {
    // Returning 1 refuses to close, so answering No keeps the sheet and with it the frame.
    auto stubborn = open<w_sheet>(
        [](w_sheet& sheet) { sheet.on_closequery.extend([] { return confirm("询问", "关闭?") ? 0 : 1; }); });
    auto willing = clerk.open("代码", "职称");
    clerk.expect_box("关闭?", No).click_toolbar("退出系统");
    // A refusal by one sheet does not bring back another that has already agreed to close.
    EXPECT_FALSE(willing.is_open());
    EXPECT_TRUE(stubborn.is_open());
    EXPECT_FALSE(clerk.has_ended());

    clerk.expect_box("关闭?", Yes);
    frame.close();
    EXPECT_TRUE(clerk.has_ended());
}

TEST_F(InTheFrame, AHiddenGroupsShortcutWorksWhileTypingButNotInADialogOrWhenDisabled) {
    auto sheet = open<w_sheet>([](w_sheet& sheet) { sheet.sle_name.on_modified.extend(note("modified")); });
    // Ctrl+A would select the text of an edit field, but the menu's shortcut comes first even
    // while the field has the focus.
    sheet.type_keys("a").press(Key('A'), {.control = true});
    EXPECT_EQ(noted(), "modified ctrl-a");
    EXPECT_FALSE(clerk.can_choose("操作", "全部"));

    // Disables the entry in the middle of typing, so the shortcut has to go by the state at the
    // moment of the key press. The "b" notes "modified" and Ctrl+A adds nothing.
    sheet.window<w_sheet>().sle_name.on_modified.extend(
        [this] { main.MenuID()->find_item("m_all")->SetEnabled(false); });
    sheet.type_keys("b").press(Key('A'), {.control = true});
    EXPECT_EQ(noted(), "modified");
    // Enabled again so that only the open dialog can be what holds the shortcut back in the next
    // step.
    main.MenuID()->find_item("m_all")->SetEnabled(true);

    clerk.open_window("w_dialog").press(Key('A'), {.control = true}).close();
    // Disabling the group is enough to stop its entry's shortcut, though m_all itself is still
    // enabled.
    main.MenuID()->find_item("m_action")->SetEnabled(false);
    main.MenuID()->find_item("m_title")->SetEnabled(false);
    sheet.press(Key('A'), {.control = true});
    EXPECT_EQ(noted(), "");
    EXPECT_FALSE(clerk.can_choose("代码", "职称"));
}

TEST_F(InTheFrame, AHiddenGroupOrEntryTakesNoAccessKeyFromAShownOne) {
    // Repeated because the keys must lead to the same group and entry each time. A key shared by
    // two groups could otherwise move on to the other one at the next press.
    for (int round = 0; round < 3; ++round) {
        frame.press(Key('C'), {.alt = true});
        ASSERT_EQ(clerk.dropped_group(), "代码") << round;
        frame.press(Key('Z'));
        EXPECT_EQ(clerk.dropped_group(), "");
        EXPECT_EQ(main.sheets().size(), 1);
        // Closes the sheet so that the next round again counts from none to one.
        clerk.active_sheet().close();
    }
    // An entry "zone" would show that the hidden m_zone had been chosen instead of m_status.
    EXPECT_EQ(noted(), "");
}

struct w_waiting : Window {
    w_waiting() : Window(WindowKind::Popup) { SetTitleBar(false); }
    Placed<StaticText> st_text{this, "st_text", {40, 40, 800, 64}, "请稍候..."};
};

TEST_F(InTheFrame, AWaitPopupLetsNoPostedEventInAndLeavesTheFocusAlone) {
    auto sheet = clerk.open("代码", "职工状态");
    clerk.run([&] {
        // Posted before the popup opens. If opening it handled events, "add" would come before
        // "working".
        sheet.window().PostEvent("ue_add");
        const Ref<Window> popup = Open<w_waiting>();
        // The popup is open by now, yet the focus is still on the sheet's first field.
        EXPECT_EQ(GetFocus(), &sheet.control("sle_name"));
        journal << "working";
        popup->Close();
    });
    EXPECT_EQ(noted(), "working add");
}

TEST_F(InTheFrame, APopUpMenuRunsItsChoiceBeforeItReturns) {
    const auto pop_up = [] {
        Menu menu;
        menu.add({"m_copy", "复制\tCtrl+C"}, note("copy"));
        menu.add({.name = "m_paste", .Text = "粘贴", .Enabled = false});
        menu.PopMenu();
        journal << "back";
    };
    // The run comes back while PopMenu() still waits for a choice, so the entries can be read. The
    // disabled 粘贴 is not among them, and the shortcut after the tab is not part of the text.
    EXPECT_THAT(clerk.run(pop_up).popup_entries(), ElementsAre("复制"));
    // The choice ends the first menu, which notes "copy" and then "back". The second run opens
    // another menu, and dismissing that one notes only "back".
    clerk.choose_popup("复制").run(pop_up).dismiss_popup();
    EXPECT_EQ(noted(), "copy back back");
}

TEST_F(InTheFrame, AStandardSheetFillsMostOfItAndALargerOneIsFitted) {
    EXPECT_GE(text_pixels(), 12);
    const Window& standard = clerk.open("代码", "职工状态").inspect().window();
    // The window is designed 1940 units high; the tolerance allows for units that do not come to
    // whole pixels.
    EXPECT_NEAR(standard.Height(), 1940, 4);
    EXPECT_GT(standard.Height(), main.WorkSpaceHeight() * 3 / 4);

    auto large = open<w_other_sheet>([](w_other_sheet& sheet) {
        // Placed above and to the left of the work space and larger than a standard sheet, so both
        // its position and its size need fitting. The button moved near the lower right corner
        // shows in the inspection whether the controls were fitted too.
        sheet.SetBounds(-200, -300, 3749, 2832);
        sheet.pb_exit.Move(3300, 2600);
    });
    EXPECT_EQ(large.window().Y(), 0);
    EXPECT_EQ(large.window().X(), 0);
    EXPECT_LE(large.window().Height(), main.WorkSpaceHeight() + 20);
    large.inspect("fitted_sheet");
}

TEST_F(InTheFrame, ControlsFollowTheirAnchors) {
    auto sheet = clerk.open("代码", "职工状态");
    w_sheet& window = sheet.window<w_sheet>();
    const int designed_width = window.WorkSpaceWidth();
    // The pointer's place, seen from a control and from its window, tells where the control really lies.
    const auto left_of = [&](const Control& control) { return window.PointerX() - control.PointerX(); };
    clerk.run([&] { window.SetState(WindowState::Maximized); });

    EXPECT_GT(window.WorkSpaceWidth(), designed_width);
    // Anchored to the right, the button moves by as much as the work space grew: 500 units more
    // would put it at 3718. The text field is anchored on all sides, so its left edge stays at 20
    // while it widens.
    EXPECT_NEAR(left_of(window.pb_add), 3218 + window.WorkSpaceWidth() - designed_width, 8);
    EXPECT_NEAR(left_of(window.mle_text), 20, 8);
    frame.inspect("maximised_sheet");

    auto other = clerk.open("代码", "职称");
    clerk.choose("窗口", "横向排列窗口");
    // Two sheets side by side take half the width each, so the second begins in the middle.
    EXPECT_NEAR(other.window().X(), main.WorkSpaceWidth() / 2, 8);
    EXPECT_EQ(other.focused(), "sle_name");
    EXPECT_EQ(clerk.open("代码", "职工状态").focused(), "sle_name");
    frame.inspect("tiled_sheets");
}

TEST_F(InTheFrame, ANarrowedSheetTakesTheRoomFromWhatGrowsUnlessThatWouldCutAControlOff) {
    const auto geometry = [](const Control& control) { return control.widget()->geometry(); };
    const auto narrow = [this](Screen& sheet) {
        Window& window = sheet.window();
        clerk.run([&] { window.Resize(window.Width() - 700, window.Height() - 280); });
    };
    auto sheet = clerk.open("代码", "职工状态");
    // The geometry is read before narrowing, because the checks below compare pixels with pixels
    // and not with the designed units.
    const w_sheet& window = sheet.window<w_sheet>();
    const QRect name = geometry(window.sle_name), text = geometry(window.mle_text);
    const QRect add = geometry(window.pb_add), exit = geometry(window.pb_exit);
    narrow(sheet);
    // What the text field gave up is the measure for the rest: pb_add follows the right edge only,
    // pb_exit the right and the bottom, and sle_name has no anchor to move it.
    const QSize lost = text.size() - geometry(window.mle_text).size();
    EXPECT_NEAR(lost.width(), pixels_x(700), 3);
    EXPECT_NEAR(lost.height(), pixels_y(280), 3);
    EXPECT_EQ(geometry(window.sle_name), name);
    EXPECT_EQ(geometry(window.pb_add), add.translated(-lost.width(), 0));
    EXPECT_EQ(geometry(window.pb_exit), exit.translated(-lost.width(), -lost.height()));
    EXPECT_EQ(sheet.flaws(), QStringList());

    // A button that stays where it is would lie outside, so everything shrinks.
    auto other = open<w_other_sheet>([](w_other_sheet& sheet) { sheet.pb_add.SetAnchors(anchor::fixed); });
    narrow(other);
    // Both sheets share one design, so the field of the first serves as the measure for the one
    // that shrank.
    const QRect squeezed = geometry(other.window<w_other_sheet>().sle_name);
    EXPECT_LT(squeezed.width(), name.width());
    EXPECT_LT(squeezed.height(), name.height());
}

TEST_F(InTheFrame, SheetsAreStackedOrCascadedWithTheActiveOneInFront) {
    const Window& other = clerk.open("代码", "职称").window();
    Window& active = clerk.open("代码", "职工状态").window();
    // Arranging has to bring a maximised sheet back to its normal state first, or it would go on
    // filling the work space.
    clerk.run([&] { active.SetState(WindowState::Maximized); });
    clerk.run([&] { main.ArrangeSheets(Arrangement::Stacked); });
    EXPECT_EQ(other.Y(), 0);
    EXPECT_NEAR(active.Y(), main.WorkSpaceHeight() / 2, 8);
    frame.screenshot("stacked_sheets");

    clerk.run([&] { main.ArrangeSheets(Arrangement::Cascade); });
    EXPECT_EQ(main.GetActiveSheet().get(), &active);
    EXPECT_EQ(other.X(), 0);
    EXPECT_GT(active.X(), 0);
    // The front sheet is the last step of the cascade, so its lower edge should come close to the
    // bottom of the work space.
    EXPECT_NEAR(active.Y() + active.Height(), main.WorkSpaceHeight(), 40);
    frame.inspect("cascaded_sheets");
}

/// A screenshot's name with the width of the screen that the tests run on, since some run on two.
QString on_this_screen(const QString& name) {
    // On a screen 1920 pixels wide "many_cascaded_sheets" becomes "many_cascaded_sheets_1920", so
    // a run on another width does not overwrite the picture.
    return QString("%1_%2").arg(name).arg(QGuiApplication::primaryScreen()->size().width());
}

/// Sheets named 第1张, 第2张… Every other one cannot be resized by the clerk, which does not keep it from
/// being arranged.
void open_numbered_sheets(int from, int to) {
    // Both ends are included. The sheets share one class, so each needs a name of its own: opening
    // a name that is already open would only bring that sheet forward.
    for (int number = from; number <= to; ++number)
        Open(QString("w_sheet_%1").arg(number), [number] {
            auto sheet = std::make_unique<w_sheet>();
            sheet->SetTitle(QString("第%1张").arg(number));
            sheet->SetResizable(number % 2 == 1);
            return sheet;
        });
}

class ManySheets : public InTheFrame {
protected:
    // More than one title bar apart fit down the work space, and more than fit side by side.
    ManySheets() {
        // Numbers the sheets from 1 to 61; the tests count on 第61张 being the last one opened.
        clerk.run([] { open_numbered_sheets(1, 61); });
    }

    static const QWidget& outer(const Window& sheet) {
        const QWidget* outer = sheet.widget();
        // Climbs from the sheet's own widget to the sub-window with its title bar and border. The
        // sheet must be inside an MDI area, or the climb would run out of parents.
        while (!qobject_cast<const QMdiSubWindow*>(outer))
            outer = outer->parentWidget();
        return *outer;
    }

    /// Every sheet lies wholly in the work space and is at least that much of it.
    void expect_in_view(double least_share) {
        for (const Window* sheet : main.sheets()) {
            // The sub-window's parent is the area it moves in, and its geometry is given in that
            // parent's coordinates, so the two rectangles can be compared directly.
            const QRect room = outer(*sheet).parentWidget()->rect();
            const QRect place = outer(*sheet).geometry();
            SCOPED_TRACE(sheet->Title().toStdString());
            EXPECT_TRUE(room.contains(place))
                << place.x() << ", " << place.y() << ", " << place.width() << " × " << place.height()
                << " in " << room.width() << " × " << room.height();
            EXPECT_GE(place.width(), room.width() * least_share);
            EXPECT_GE(place.height(), room.height() * least_share);
        }
    }
};

TEST_F(ManySheets, CascadingKeepsEverySheetAtAUsableSize) {
    clerk.choose("窗口", "层叠窗口");
    expect_in_view(0.5);
    EXPECT_EQ(main.sheets().front()->X(), 0);
    // Arranging must not change which sheet is active: the last one opened stays in front.
    EXPECT_EQ(main.GetActiveSheet()->Title(), "第61张");
    frame.screenshot(on_this_screen("many_cascaded_sheets"));

    const Window& first = clerk.open("窗口", "第1张").window();
    EXPECT_EQ(main.GetActiveSheet().get(), &first);
    EXPECT_TRUE(first.widget()->isVisible());
    expect_in_view(0.5);
}

TEST_F(ManySheets, CascadingMoreThanTheirTitlesLeaveRoomForPutsNoSheetWhollyBehindAnother) {
    // Adds 89 sheets to the 61 from the fixture, which makes the 150 counted below.
    clerk.run([] { open_numbered_sheets(62, 150); });
    clerk.choose("窗口", "层叠窗口");
    expect_in_view(0.5);
    // Two sheets with the same corner would fall together in the set, so 150 entries mean 150
    // different places.
    QSet<std::pair<int, int>> corners;
    for (const Window* sheet : main.sheets())
        corners.insert({outer(*sheet).x(), outer(*sheet).y()});
    EXPECT_EQ(corners.size(), 150);
    frame.screenshot(on_this_screen("many_more_cascaded_sheets"));
}

TEST_F(ManySheets, TilingPutsThemSideBySideInSeveralLinesOnceOneWouldBeTooThin) {
    for (const QString entry : {"横向排列窗口", "纵向排列窗口"}) {
        SCOPED_TRACE(entry.toStdString());
        clerk.choose("窗口", entry);
        expect_in_view(0.03);
        const std::vector<Window*> sheets = main.sheets();
        // Starting behind `one` compares each pair once and no sheet with itself.
        for (auto one = sheets.begin(); one != sheets.end(); ++one)
            for (auto other = one + 1; other != sheets.end(); ++other)
                EXPECT_FALSE(outer(**one).geometry().intersects(outer(**other).geometry()))
                    << (*one)->Title().toStdString() << " overlaps " << (*other)->Title().toStdString();
    }
    frame.screenshot(on_this_screen("many_stacked_sheets"));
}

/// Where the first characters of a sheet's title are drawn, in the work space: the label of the title bar
/// that the sub-window has the style paint, as wide as those characters.
QRect title_start(const QMdiSubWindow& sub_window, int characters) {
    // The style gives the label in the sub-window's own coordinates. Only its width is cut, so it
    // still starts where the title does, and the shift by pos() brings it into the work space.
    QRect label = title_bar_part(sub_window, QStyle::SC_TitleBarLabel);
    label.setWidth(
        QFontMetrics(sub_window.font()).horizontalAdvance(sub_window.windowTitle().left(characters)));
    return label.translated(sub_window.pos());
}

TEST_F(InTheFrame, CascadingLeavesTheStartOfEveryTitleInView) {
    for (int count = 1; count <= 70; ++count) {
        // Adds one sheet to those of the rounds before, so all the sizes of cascade from 1 to 70
        // are tried in the same frame.
        clerk.run([count] { open_numbered_sheets(count, count); });
        clerk.choose("窗口", "层叠窗口");
        const QMdiArea& work_space = *main.widget()->findChild<QMdiArea*>();
        // The list runs from the back to the front, so only sheets later in it can cover a given
        // one.
        const QList<QMdiSubWindow*> stack = work_space.subWindowList(QMdiArea::StackingOrder);
        ASSERT_EQ(stack.size(), count);
        QStringList hidden;
        for (qsizetype below = 0; below < count; ++below) {
            const QRect start = title_start(*stack[below], 3);
            const QString title = stack[below]->windowTitle();
            // The start of a title can be lost in two ways, beyond the edge of the work space or
            // under another sheet. Both are collected, so that a failure names all the titles
            // concerned.
            if (!work_space.viewport()->rect().contains(start))
                hidden << title + " outside";
            for (qsizetype above = below + 1; above < count; ++above)
                if (stack[above]->geometry().intersects(start))
                    hidden << title + " under " + stack[above]->windowTitle();
        }
        EXPECT_THAT(hidden, testing::IsEmpty())
            << count << " sheets, " << QGuiApplication::primaryScreen()->size().width() << " pixels across";
        EXPECT_EQ(main.GetActiveSheet()->Title(), QString("第%1张").arg(count));
    }
    frame.screenshot(on_this_screen("seventy_cascaded_sheets"));
}

// Qt's sub-window goes on taking the pointer for one that moves the window when it comes to a box of the
// title bar from the title, or from where the title was before the cascade.
TEST_F(InTheFrame, CascadingLeavesEverySheetClosingAtTheFirstClickOfItsCloseBox) {
    const QMdiArea& work_space = *main.widget()->findChild<QMdiArea*>();
    // The last in stacking order is the one on top. An empty work space gives an empty title.
    const auto in_front = [&] {
        const QList<QMdiSubWindow*> stack = work_space.subWindowList(QMdiArea::StackingOrder);
        return stack.isEmpty() ? QString() : stack.last()->windowTitle();
    };
    // Goes on counting over all rounds, so a new sheet does not take the name or title of one
    // closed before.
    int opened = 0;
    for (int count = 1; count <= 63; ++count) {
        SCOPED_TRACE(QString("%1 sheets, %2 pixels across")
                         .arg(count)
                         .arg(QGuiApplication::primaryScreen()->size().width())
                         .toStdString());
        for (const bool title_clicked : {false, true}) {
            // Fills up whatever the closings before took away. With count 5 the first pass closes
            // one of five, the second opens one and closes one, and the oldest goes after that,
            // which leaves three for the next count.
            while (std::ssize(main.sheets()) < count)
                clerk.run([number = ++opened] { open_numbered_sheets(number, number); });
            Screen front = clerk.active_sheet();
            // The click comes before the cascade, so that the title bar then moves away from where
            // the pointer last pressed it.
            if (title_clicked)
                front.click_title();
            clerk.choose("窗口", "层叠窗口");
            front.close();
            EXPECT_FALSE(front.is_open()) << (title_clicked ? "after a click on its title" : "untouched");
        }
        // The two passes leave count - 1 sheets: none at 1 and a single one at 2. Only from 3 on
        // is there an oldest sheet with another in front of it.
        if (count < 3)
            continue;
        // The oldest comes forward from the window list, and closes at once too.
        const QString oldest = main.sheets().front()->Title();
        Screen chosen = clerk.open("窗口", oldest);
        EXPECT_EQ(chosen.title(), oldest);
        EXPECT_EQ(in_front(), oldest);
        chosen.close();
        EXPECT_FALSE(chosen.is_open()) << oldest.toStdString();
    }
}

// A class of its own, since open() and the clerk find a window by the name of its class.
struct w_third_sheet : w_sheet {
    w_third_sheet() { SetTitle("第三"); }
};

TEST_F(InTheFrame, ASheetsControlMenuNumbersItsCommandsAndItsNextEntryVisitsEverySheetInTurn) {
    clerk.run([this] { main.SetTitle("人事"); });
    Window& status = clerk.open("代码", "职工状态").window();
    Window& title = clerk.open("代码", "职称").window();
    auto third = open<w_third_sheet>([](w_third_sheet&) {});
    third.open_control_menu();
    for (int step = 0; step < 7; ++step)
        third.press(Key::Down);
    third.press(Key::Escape);
    // The numbers come from control_menu_selected(), which notes them in hexadecimal as the
    // highlight moves.
    EXPECT_EQ(noted(), "f010 f000 f020 f030 0 f060 f040 0");

    // The sheet that was in front goes to the back, so the one behind comes next. The entry is chosen with
    // the mouse or by its access key, which no other entry has.
    const Window* visited[] = {&title, &status, &third.window(), &title};
    for (const Window* expected : visited) {
        // Looked up anew in each step, because the active sheet is a different one after every
        // choice.
        Screen sheet = clerk.window(main.GetActiveSheet()->ClassName());
        sheet.open_control_menu();
        if (expected == &status)
            sheet.press(Key('W'));
        else
            clerk.choose_popup("下一个");
        EXPECT_EQ(main.GetActiveSheet().get(), expected) << expected->Title().toStdString();
    }

    // Qt shows a maximised sheet's title in the frame's caption, which is not the frame's title.
    clerk.run([&] { title.SetState(WindowState::Maximized); });
    EXPECT_EQ(main.Title(), "人事");
    EXPECT_THAT(main.widget()->windowTitle().toStdString(), HasSubstr("职称维护"));
}

// A dialog with planted flaws beside controls that look suspicious but are in order. st_exact just
// holds its text, cb_hidden is not shown and cb_away is out of sight, so none of the three may be
// reported.
struct w_untidy : w_dialog {
    w_untidy() { cb_hidden.Hide(); }

    Placed<StaticText> st_long{this, "st_long", {40, 200, 100, 64}, "职工月工资"};
    Placed<StaticText> st_exact{this, "st_exact", {40, 300, 112, 52}, "工资"};
    // Reaches into cb_ok, which the base class puts at 1006, 960.
    Placed<CommandButton> cb_over{this, "cb_over", {1100, 900}, "重叠"};
    Placed<CommandButton> cb_hidden{this, "cb_hidden", {1006, 3000}, "隐藏"};
    // Carries two flaws at once: it sticks out over the right edge and its picture does not exist.
    Placed<PictureButton> pb_far{this, "pb_far", {1900, 40}, "外面", "res\\nothing.bmp"};
    // Wholly beyond the window, it is out of sight on purpose.
    Placed<CommandButton> cb_away{this, "cb_away", {4000, 40}, "远处"};
    // Has to be declared before its pages, and the second page before its check box, because
    // members are built in the order of declaration and each takes the address of its parent.
    Placed<Tab> tab{this, "tab", {40, 400, 900, 500}};
    Placed<TabPage> first{&tab, "first", {}, "浏览"};
    Placed<TabPage> second{&tab, "second", {}, "编辑"};
    Placed<CheckBox> cbx_long{&second, "cbx_long", {10, 10, 200, 76}, "包括下级单位"};
};

// A lone entry makes its group exactly as wide as itself, so any shortfall in its width shows.
TEST_F(WindowTest, AMenuEntryShowsItsWholeTextAtEveryTextSize) {
    for (const QString entry : {"权限管理(&P)", "打印机设置(&P)...", "&Tile", "职称"})
        for (int pixels = 10; pixels <= 24; ++pixels) {
            // A new menu for each size, so that no width worked out for another font or entry is
            // left over.
            QMenu group;
            QFont font = group.font();
            font.setPixelSize(pixels);
            group.setFont(font);
            group.addAction(entry);
            group.adjustSize();
            // Qt puts "…" where it shortens a text, so finding none means that the entry was drawn
            // in full.
            EXPECT_THAT(drawn_texts(group).join("").toStdString(), Not(HasSubstr("…")))
                << entry.toStdString() << " at " << pixels << " pixels";
        }
}

TEST_F(WindowTest, InspectionFindsEachKindOfFlaw) {
    auto dialog = clerk.open_window<w_untidy>();
    dialog.screenshot();
    // The list must match exactly, in whatever order, so a flaw reported for a control that is in
    // order fails the test as well.
    EXPECT_THAT(dialog.flaws(),
                UnorderedElementsAre("st_long cuts off \"职工月工资\"", "cb_ok overlaps cb_over",
                                     "pb_far reaches outside w_untidy",
                                     "pb_far lacks the picture res\\nothing.bmp",
                                     "cbx_long cuts off \"包括下级单位\""));
}

} // namespace
} // namespace riri
