#include "app/app_test.h"
#include "base/session/app_manager.h"
#include "driver/screen.h"
#include "framework/frame/microhelp.h"
#include "framework/frame/w_cm_mainframe.h"
#include "menu/module_menu.h"

#include <QFile>
#include <QImage>
#include <QWidget>

namespace riri {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAreArray;

class MainFrame : public AppTest {
protected:
    StatusBar& status_bar() {
        return dynamic_cast<StatusBar&>(clerk.frame().form("dw_frame_status_bar").control());
    }

    /// The status bar once it shows that user on that day.
    StatusBar& status_bar_showing(const SessionUser& user, QDate today) {
        StatusBar& control = status_bar();
        clerk.run([&] { control.show_user(user, today); });
        return control;
    }
};

/// Whether the progress bar is painted navy, rather than transparent.
bool shows_progress(const StatusBar& bar) {
    return bar.Describe("st_process.background.mode st_process.background.color") == "2\n8388608";
}

/// The entries below a group of the frame's menu, at any depth.
QStringList entries_below(const MenuItem& group) {
    QStringList names;
    for (const MenuItem* line : group.Item())
        if (!line->Item().empty())
            names += entries_below(*line);
        else if (line->Text() != "-")
            names << line->entry().name;
    return names;
}

TEST_F(MainFrame, EveryEntryOfTheModuleGroupsIsAModuleOnWhichRightsAreGranted) {
    QStringList entries;
    for (const ModuleEntry& group : module_groups())
        entries += entries_below(*main_frame()->MenuID()->find_item(group.name));
    EXPECT_THAT(db.lines("SELECT smodule_object FROM sg_module WHERE sapp_id = 'HM'"),
                UnorderedElementsAreArray(entries));

    add_user("A01", {});
    for (const QString user : {"A01", "admin"}) {
        log_in_again(user);
        for (const QString& entry : entries)
            EXPECT_EQ(main_frame()->MenuID()->find_item(entry)->Enabled(), user == "admin")
                << entry.toStdString();
    }
}

// The frame keeps one window for each event, so an entry given another's event opens the wrong sheet.
TEST_F(MainFrame, EveryModuleEntryOpensItsOwnWindowHiddenOrNot) {
    for (const ModuleEntry* entry : module_entries()) {
        SCOPED_TRACE(entry->name.toStdString());
        MenuItem* item = main_frame()->MenuID()->find_item(entry->name);
        ASSERT_NE(item, nullptr);
        const auto choose = [item] { item->TriggerEvent("clicked"); };
        if (!registered_windows().contains(entry->window)) {
            clerk.expect_box(HasSubstr(entry->window.toStdString())).run(choose);
            continue;
        }
        clerk.run(choose);
        EXPECT_EQ(main_frame()->GetActiveSheet()->ClassName(), entry->window);
        clerk.active_sheet().close();
    }
}

TEST_F(MainFrame, ASheetOpensOnceAndAMissingModuleSaysSo) {
    clerk.frame().press(Key::F2);
    clerk.open("公用资料", "组织机构");
    clerk.open("公用资料", "组织机构");
    clerk.frame().inspect();

    clerk.expect_box(HasSubstr("尚未安装")).choose("工资保险", "职工月工资");
    EXPECT_FALSE(clerk.can_choose("管理", "财务接口关系定义"));
    clerk.expect_box(HasSubstr("w_ei_payroll_glflex")).post("ue_ei_payroll_glflex");
    clerk.expect_system_dialog().choose("系统", "打印机设置");
    EXPECT_EQ(main_frame()->sheets().size(), 1);
    // Two events of modules without a sheet are there and do nothing.
    for (const char* idle : {"ue_cd_penalty_type", "ue_er_rec_exotic"}) {
        clerk.run([idle] { EXPECT_TRUE(main_frame()->TriggerEvent(idle)) << idle; });
        EXPECT_EQ(main_frame()->sheets().size(), 1) << idle;
    }
}

TEST_F(MainFrame, TheHiddenKeyEntriesStandInFourGroupsWithTheirTags) {
    QStringList entries;
    for (const MenuItem* item : main_frame()->MenuID()->find_item("m_cm_action")->Item())
        entries << item->ClassName() + " " + item->Text().section('\t', -1) + " " + item->entry().Tag;
    EXPECT_EQ(entries,
              (QStringList{"m_cm_shortcut_f1 F1 帮助", "m_cm_action_1 - ", "m_cm_shortcut_f2 F2 保存",
                           "m_cm_shortcut_f3 F3 还原", "m_cm_shortcut_f4 F4 保留", "m_cm_action_2 - ",
                           "m_cm_shortcut_f5 F5 添加", "m_cm_shortcut_f6 F6 修改", "m_cm_shortcut_f7 F7 保留",
                           "m_cm_action_3 - ", "m_cm_shortcut_f8 F8 主查询", "m_cm_shortcut_f9 F9 辅助查询",
                           "m_cm_action_4 - ", "m_cm_shortcut_f11 F11 保留", "m_cm_shortcut_f12 F12 保留",
                           "m_cm_shortcut_ctrl_a Ctrl+A "}));
}

TEST_F(MainFrame, TheStatusBarShowsTextsAsTheyStand) {
    const auto bar = clerk.frame().form("dw_frame_status_bar");
    auto& control = dynamic_cast<StatusBar&>(bar.control());
    const QString text = R"(a" st_unitname.text="b~t&c)";
    clerk.run([&] {
        control.show_user({.is_unit_name = "\"一厂\""}, QDate(2024, 3, 9));
        setmicrohelp(text);
        gf_cm_setprocess(50);
    });
    EXPECT_EQ(bar.text(1, "st_mess"), text);
    EXPECT_EQ(bar.text(1, "st_unitname"), "\"一厂\"");
    EXPECT_EQ(bar.text(1, "day") + bar.text(1, "weekname"), "2024年3月9日星期六");
    EXPECT_EQ(control.Describe("st_process.width"), "164");
    clerk.run([] { gf_cm_setprocess(0); });
    EXPECT_FALSE(shows_progress(control));

    clerk.frame().press(Key::Alt).press(Key::Left);
    EXPECT_EQ(bar.text(1, "st_mess"), "窗口");
    clerk.frame().press(Key::Escape);
    EXPECT_EQ(bar.text(1, "st_mess"), "欢迎使用 RIRI 人力资源系统");

    auto about = clerk.open("系统", "关于系统");
    EXPECT_EQ(bar.text(1, "st_mess"), "欢迎使用 RIRI 人力资源系统");
    EXPECT_EQ(about.text("st_user"), gu_app_manager->is_unit_name);
}

// The frame keeps the menu's help when it opens. Entries below a group's own pop-ups are not kept, and greet.
TEST_F(MainFrame, TheMenuShowsTheHelpThatTheFrameKeptWhenItOpened) {
    const auto bar = clerk.frame().form("dw_frame_status_bar");
    const QString welcome = "欢迎使用 RIRI 人力资源系统";
    const auto shown_along = [&](std::initializer_list<Key> keys) {
        QStringList shown;
        for (const Key key : keys) {
            clerk.frame().press(key);
            shown << bar.text(1, "st_mess");
        }
        clerk.frame().press(Key::Escape).press(Key::Escape).press(Key::Escape);
        return shown;
    };
    MenuItem& stacked = *main_frame()->MenuID()->find_item("m_cm_window_horizontal");
    clerk.run([&] { stacked.change([](MenuEntry& entry) { entry.MicroHelp = "上下排列"; }); });

    const std::initializer_list<Key> window_group = {Key::Alt, Key::Left, Key::Down, Key::Down};
    EXPECT_EQ(shown_along(window_group), (QStringList{welcome, "窗口", "横向排列窗口", "纵向排列窗口"}));
    clerk.run([] { main_frame()->TriggerEvent("ue_cm_get_menuid"); });
    EXPECT_EQ(shown_along(window_group), (QStringList{welcome, "窗口", "横向排列窗口", "上下排列"}));

    // 查询统计 → 职工人数变动情况统计 → 全部统计; the entries on the way have no help.
    const QStringList shown = shown_along(
        {Key::Alt, Key::Left, Key::Left, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down, Key::Right});
    EXPECT_EQ(shown, (QStringList{welcome, "窗口", "", "", "", "", "", "", welcome}));
}

// Qt's entry that keeps a sheet in front has no command of the system's, so it shows the welcome. The code
// sheets have no maximise box, so their menus have no 最大化.
TEST_F(MainFrame, ASheetsControlMenuNamesItsCommandsInTheStatusBarAndGoesOnToTheNextSheet) {
    const auto bar = clerk.frame().form("dw_frame_status_bar");
    const QString welcome = "欢迎使用 RIRI 人力资源系统";
    auto units = clerk.open("公用资料", "组织机构");
    auto contracts = clerk.open("公用资料", "合同类型");
    contracts.open_control_menu();
    EXPECT_EQ(clerk.popup_entries(), (QStringList{"移动", "大小", "最小化", "置顶", "关闭", "下一个"}));
    QStringList shown;
    for (int step = 0; step < 7; ++step) {
        contracts.press(Key::Down);
        shown << bar.text(1, "st_mess");
    }
    EXPECT_EQ(shown, (QStringList{"移动", "大小", "最小化", welcome, "关闭", "下一个", "移动"}));
    contracts.press(Key::Escape);
    EXPECT_EQ(bar.text(1, "st_mess"), welcome);
    EXPECT_TRUE(contracts.is_open());

    // Maximised, the sheet lends its menu to the bar of the frame, and can be restored from it.
    clerk.run([&] { contracts.window().SetState(WindowState::Maximized); });
    contracts.open_control_menu().press(Key::Down);
    EXPECT_EQ(bar.text(1, "st_mess"), "恢复");
    clerk.choose_popup("下一个");
    EXPECT_EQ(bar.text(1, "st_mess"), welcome);
    EXPECT_EQ(main_frame()->GetActiveSheet().get(), &units.window());
    EXPECT_EQ(units.window().State(), WindowState::Maximized);
    units.open_control_menu();
    clerk.choose_popup("下一个");
    EXPECT_EQ(main_frame()->GetActiveSheet().get(), &contracts.window());
}

TEST_F(MainFrame, TheProgressBarIsItsShareOfTheFullWidthWithoutLimits) {
    const auto bar = clerk.frame().form("dw_frame_status_bar");
    auto& control = dynamic_cast<StatusBar&>(bar.control());
    EXPECT_EQ(control.Describe("st_width.text"), "329");
    EXPECT_FALSE(shows_progress(control));
    // A percentage of 0 makes the bar transparent and leaves its width; it comes as a 16-bit number.
    const std::tuple<int, bool, QString> cases[] = {
        {1, true, "3"},     {50, true, "164"},   {0, false, "164"},  {100, true, "329"},
        {150, true, "493"}, {-50, true, "-164"}, {0, false, "-164"}, {65636, true, "329"},
    };
    for (const auto& [percent, shown, width] : cases) {
        clerk.run([percent] { gf_cm_setprocess(percent); });
        EXPECT_EQ(shows_progress(control), shown) << percent;
        EXPECT_EQ(control.Describe("st_process.width"), width) << percent;
    }

    // The full width is read from the text at each step, and a text without a number counts as 0.
    EXPECT_EQ(control.Modify(R"(st_width.text="200")"), "");
    clerk.run([] { gf_cm_setprocess(50); });
    EXPECT_EQ(control.Describe("st_process.width"), "100");
    EXPECT_EQ(control.Modify(R"(st_width.text="宽")"), "");
    clerk.run([] { gf_cm_setprocess(50); });
    EXPECT_TRUE(shows_progress(control));
    EXPECT_EQ(control.Describe("st_process.width"), "0");
}

TEST_F(MainFrame, TheStatusBarStandsInSunkenPanelsAndShowsNothingOfWhatLiesBelowIt) {
    const auto bar = clerk.frame().form("dw_frame_status_bar");
    StatusBar& control = status_bar_showing(
        {.is_user_id = "A01", .is_user_name = "王明", .is_unit_name = "一厂"}, QDate(2024, 12, 29));
    clerk.run([] { setmicrohelp("提示"); });
    const int width = main_frame()->WorkSpaceWidth();
    ASSERT_GT(width, 3333);
    const QString gray = "8421504", white = "16777215";
    // Places of texts are x, y, width and height; of lines x1, y1, x2, y2 and the colour.
    const std::pair<QString, QString> places[] = {
        {"st_unitname", "96 12 631 48"},
        {"user", "837 12 416 48"},
        {"day", "1285 12 412 48"},
        {"weekname", "1697 12 172 48"},
        {"st_process", "1897 12 329 48"},
        {"st_mess", QString("2359 12 %1 48").arg(width - 2513)},
        {"l_6", "9 0 960 0 " + gray},
        {"l_3", "1504 0 2098 0 " + gray},
        {"line_1", QString("2469 0 %1 0 ").arg(width) + gray},
        {"l_1", "9 0 9 68 " + gray},
        {"l_13", "1266 0 1266 72 " + gray},
        {"l_17", "2254 0 2254 68 " + gray},
        {"l_5", "14 68 942 68 " + white},
        {"l_11", "613 68 1134 68 " + white},
        {"line_2", QString("2085 68 %1 68 ").arg(width - 54) + white},
        {"l_7", "736 4 736 72 " + white},
        {"l_16", "2240 4 2240 72 " + white},
        {"line_3", QString("%1 0 %1 20 ").arg(width) + white},
    };
    for (const auto& [name, place] : places) {
        const bool line = control.Describe(name + ".type") == "line";
        QStringList asked;
        for (const QString& property : line ? QStringList{"x1", "y1", "x2", "y2", "pen.color", "pen.width"}
                                            : QStringList{"x", "y", "width", "height"})
            asked << name + "." + property;
        EXPECT_EQ(control.Describe(asked.join(' ')).split('\n').join(' '), line ? place + " 5" : place)
            << name.toStdString();
    }
    EXPECT_EQ(control.Describe("p_resize.x"), QString::number(width - 54));

    // The widest date and any weekday stand whole.
    EXPECT_THAT(
        drawn_texts(*control.widget()).join('|').toStdString(),
        AllOf(HasSubstr("一厂"), HasSubstr("2024年12月29日|星期天"), HasSubstr("提示"), Not(HasSubstr("…"))));

    // The stored width, the date column with its caption and the note lie below the strip, out of reach.
    for (const QString name : {"st_unitname", "user", "day", "weekname", "st_mess"})
        EXPECT_TRUE(bar.can_be_seen(name)) << name.toStdString();
    for (const QString name : {"st_width", "sys_date", "t_2", "t_1"}) {
        ASSERT_NE(control.Describe(name + ".type"), "!");
        EXPECT_FALSE(bar.can_be_seen(name)) << name.toStdString();
    }

    clerk.run([&] { control.stretch_to(10); });
    EXPECT_EQ(control.Describe("line_1.x2"), QString::number(width));
}

/// The columns of a picture's row that have that colour, from left to right.
QList<int> columns_of(const QImage& picture, int row, QRgb colour) {
    QList<int> columns;
    for (int x = 0; x < picture.width(); ++x)
        if (picture.pixel(x, row) == colour)
            columns << x;
    return columns;
}

/// The columns of a row that break the line of that colour between its first and its last pixel.
QList<int> breaks_in(const QImage& picture, int row, QRgb colour) {
    const QList<int> line = columns_of(picture, row, colour);
    QList<int> breaks;
    for (int x = line.isEmpty() ? 0 : line.front(); !line.isEmpty() && x < line.back(); ++x)
        if (picture.pixel(x, row) != colour)
            breaks << x;
    return breaks;
}

/// How many pixels of the panel's own ground lie between its rules and what is drawn in it.
struct Margins {
    int left = -1;
    int right = -1;
};

Margins margins_in(const QImage& picture, int left_rule, int right_rule, int top, int bottom) {
    const QRgb ground = picture.pixel(left_rule + 1, (top + bottom) / 2);
    std::optional<int> first, last;
    for (int x = left_rule + 1; x < right_rule; ++x)
        for (int y = top + 1; y < bottom; ++y)
            if (picture.pixel(x, y) != ground) {
                first = first.value_or(x);
                last = x;
                break;
            }
    return first ? Margins{*first - left_rule - 1, right_rule - *last - 1} : Margins{};
}

// The panels' grey rule along the top and their white one along the bottom run whole, and the date stands as
// far off its panel's rules as the pictures of the first two panels stand off theirs.
TEST_F(MainFrame, TheStatusBarsRulesRunWholeAndTheDateStandsOffItsRulesAsThePicturesDo) {
    StatusBar& control = status_bar_showing(
        {.is_user_id = "admin", .is_user_name = "管理员", .is_unit_name = "青禾集团"}, QDate(2026, 12, 31));
    const QImage picture = control.widget()->grab().toImage();
    const int middle = picture.height() / 2;
    const QRgb ground = picture.pixel(0, middle);
    const QRgb white = qRgb(255, 255, 255);
    int first_rule = 0;
    while (picture.pixel(first_rule, middle) == ground)
        ++first_rule;
    const QRgb grey = picture.pixel(first_rule, middle);
    int top = 0;
    while (picture.pixel(first_rule + 1, top) != grey)
        ++top;
    int bottom = picture.height() - 1;
    while (picture.pixel(first_rule + 2, bottom) != white)
        --bottom;
    // Just below the top rule, nothing but the panels' sides is drawn.
    const QList<int> left_rules = columns_of(picture, top + 1, grey);
    const QList<int> right_rules = columns_of(picture, top + 1, white);
    EXPECT_THAT(breaks_in(picture, top, grey), testing::IsEmpty()) << "the top rule, in row " << top;
    EXPECT_THAT(breaks_in(picture, bottom, white), testing::IsEmpty())
        << "the bottom rule, in row " << bottom;

    ASSERT_GE(left_rules.size(), 3);
    ASSERT_GE(right_rules.size(), 3);
    Margins panels[3];
    for (int panel = 0; panel < 3; ++panel)
        panels[panel] = margins_in(picture, left_rules[panel], right_rules[panel], top, bottom);
    const auto [unit, user, date] = panels;
    EXPECT_NEAR(date.left, unit.left, 1) << "the date and the unit's picture";
    EXPECT_NEAR(date.left, user.left, 1) << "the date and the user's picture";
    EXPECT_GE(date.right, std::min(unit.left, user.left) - 1) << "the weekday and the panel's right rule";
    EXPECT_THAT(drawn_texts(*control.widget()).join('|').toStdString(),
                AllOf(HasSubstr("2026年12月31日|星期四"), Not(HasSubstr("…"))));
}

TEST_F(MainFrame, EachGroupOfTheBarDropsDownAtTheFirstPressOfItsAccessKey) {
    const std::pair<char, QString> groups[] = {
        {'S', "系统"},     {'M', "管理"},     {'C', "公用资料"}, {'E', "人事管理"},
        {'T', "教育培训"}, {'P', "工资保险"}, {'A', "考勤考核"}, {'D', "离退休管理"},
        {'Y', "人才超市"}, {'Q', "查询统计"}, {'W', "窗口"},
    };
    for (int round = 0; round < 3; ++round)
        for (const auto& [key, group] : groups) {
            clerk.frame().press(Key(key), {.alt = true});
            EXPECT_EQ(clerk.dropped_group(), group) << key << " in round " << round;
            while (!clerk.dropped_group().isEmpty())
                clerk.frame().press(Key::Escape);
        }
}

TEST_F(MainFrame, ASystemErrorIsLoggedAndEndsTheApplication) {
    clerk.run([] { throw ScriptError("意外"); });
    clerk.dialog().click("cb_close");
    EXPECT_TRUE(clerk.has_ended());
    EXPECT_TRUE(QFile::exists("SYSTEM.LOG"));
}

} // namespace
} // namespace riri
