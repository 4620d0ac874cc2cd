/*
 * Checks that the rights stored for a user and for the user's group decide which menu entries and
 * sheet buttons can be used. The fixture fills the sg_ tables and gives the frame a small menu;
 * each test then calls load_rights_of before it looks at anything. The tests with sheets also pick
 * a module with uf_set_module_id before opening one, so that its buttons follow the rights on that
 * module.
 */
#include "base/errors/debug.h"
#include "sheets/courses.h"

namespace riri {
namespace {

class Rights : public Courses {
protected:
    Rights() {
        db.execute(R"(
            INSERT INTO sg_group (sgroup_id) VALUES ('clerks');
            INSERT INTO sg_user (suser_id, sgroup_id) VALUES ('wang', 'clerks'), ('guest', NULL);
            INSERT INTO sg_module (smodule_id, sapp_id, smodule_object)
                VALUES ('T1', 'TEST', 'M_COURSES'), ('T2', 'TEST', 'm_exams'), ('T3', 'TEST', 'm_training');
            INSERT INTO sg_group_privilege (sgroup_id, smodule_id, spriv_use, spriv_entry, spriv_delete, spriv_print)
                VALUES ('clerks', 'T1', 'Y', 'N', 'N', 'y'), ('clerks', 'T2', 'N', 'Y', 'Y', 'Y');
            INSERT INTO sg_user_privilege (suser_id, smodule_id, spriv_entry, spriv_update, spriv_delete, spriv_print)
                VALUES ('wang', 'T1', 'Y', 'N', NULL, 'N'), ('wang', 'T3', 'N', 'N', 'N', 'N'))");
        auto menu = std::make_unique<Menu>();
        menu->add({"m_system", "系统"}).add({"m_cm_relogin", "重新登录"});
        MenuItem& training = menu->add({"m_training", "培训"});
        training.add({"m_courses", "课程"});
        training.add({"m_exams", "考试"});
        training.add({"m_notes", "笔记"});
        clerk.run([&] { main_frame()->SetMenu(std::move(menu)); });
        gu_priv_manager->is_app_id = "TEST";
    }

    void load_rights_of(const QString& user) {
        clerk.run([&] {
            // The order matters: the group is looked up for the user just set, and the menu is
            // switched by the rights of both.
            gu_priv_manager->is_user_id = user;
            gu_priv_manager->uf_set_group_id();
            gu_priv_manager->uf_set_mdiwindow_right(*main_frame());
        });
    }
    // Looks one level below the bar and counts an entry only if its group is enabled too.
    QString usable_entries() const {
        QStringList usable;
        for (const MenuItem* group : main_frame()->MenuID()->Item())
            for (const MenuItem* entry : group->Item())
                if (group->Enabled() && entry->Enabled())
                    usable << entry->Text();
        return usable.join(' ');
    }
};

TEST_F(Rights, ThoseOfTheGroupAndTheUserAreJoinedAndHoldInEveryStatus) {
    load_rights_of("guest");
    EXPECT_EQ(usable_entries(), "重新登录");
    load_rights_of("wang");
    // 考试 stays closed because its spriv_use is N, although the group's other rights there are Y.
    // 笔记 has no module of its own and depends on its group m_training, which wang's row opens even
    // with four N's.
    EXPECT_EQ(usable_entries(), "重新登录 课程 笔记");

    ASSERT_EQ(gu_priv_manager->uf_set_module_id("m_courses"), 1);
    auto sheet = open<w_course_form>();
    EXPECT_EQ(usable_buttons(sheet), "add modify query exit");
    // Going into editing and back switches the buttons again, which must not hand out the denied
    // ones.
    sheet.click("pb_modify");
    restore(sheet);
    EXPECT_EQ(usable_buttons(sheet), "add modify query exit");

    auto& button = sheet.control<pb_cm_core>("pb_exit");
    button.uf_define_status("Disable", "Enable", "Disable", "Disable");
    // State "1" takes Enable, the second of the four words, and "2" a Disable. Even at "1" the
    // button stays off under 删除, a right that wang lacks.
    for (const auto& [right, state, enabled] :
         {std::tuple{"增加", "1", true}, {"增加", "2", false}, {"删除", "1", false}, {"普通", "1", true}}) {
        button.uf_set_right(right);
        button.uf_set_status(state);
        EXPECT_EQ(button.Enabled(), enabled) << right << state;
    }
    clerk.expect_box("模块没有这样的权限！");
    clerk.run([] { EXPECT_EQ(gu_priv_manager->uf_get_right("浏览"), right_flag::unknown); });

    // Nothing of wang's rights may remain for the next user: 增加 is unknown again, and the module
    // can no longer be picked.
    load_rights_of("guest");
    EXPECT_EQ(gu_priv_manager->uf_get_right("增加"), right_flag::unknown);
    EXPECT_EQ(gu_priv_manager->uf_set_module_id("m_courses"), 0);
}

/// The courses' form, whose buttons the test switches as a script of the sheet would.
struct w_course_switches : w_course_form {
    using w_cm_sheet::wf_set_object_status;
};

TEST_F(Rights, AButtonFollowsItsWordUnlessTheRightsDenyItAndAWrongWordChangesNothing) {
    load_rights_of("wang");
    ASSERT_EQ(gu_priv_manager->uf_set_module_id("m_courses"), 1);
    auto sheet = open<w_course_switches>();
    auto& add = sheet.control<pb_cm_core>("pb_add");
    auto& denied = sheet.control<pb_cm_core>("pb_delete");
    // Each case starts from what the one before left: "enable" and "" come while add is on and
    // must leave it on.
    for (const auto& [button, word, enabled] : {std::tuple{&add, "Disable", false},
                                                {&add, "Enable", true},
                                                {&denied, "Enable", false},
                                                {&add, "enable", true},
                                                {&add, "", true},
                                                {&denied, "Disable", false}}) {
        clerk.run([&] { w_course_switches::wf_set_object_status(*button, word); });
        EXPECT_EQ(button->Enabled(), enabled) << button->ClassName().toStdString() << " " << word;
    }
    EXPECT_TRUE(clerk.boxes().empty());

    // With gb_debug set, a wrong word raises a box and ends the application, yet the button still
    // keeps its state.
    gb_debug = true;
    clerk.expect_box("wf_set_object_status():错误的调用参数!").run([&] {
        w_course_switches::wf_set_object_status(add, "Disabled");
    });
    // The flag is global and would otherwise stay set for later tests in the same process.
    gb_debug = false;
    EXPECT_TRUE(add.Enabled());
    EXPECT_TRUE(clerk.has_ended());
}

TEST_F(Rights, ThatCannotBeReadLeaveOnlyTheSystemMenu) {
    // A first load that succeeds gives the failing one something to lose: 课程 and 笔记 must close
    // again, not linger.
    load_rights_of("wang");
    db.execute("ALTER TABLE sg_user_privilege RENAME TO mislaid");
    clerk.expect_box(testing::HasSubstr("sg_user_privilege"));
    load_rights_of("wang");
    EXPECT_EQ(usable_entries(), "重新登录");

    // Now the lookup of the group fails instead, and is_group_id must become empty, not keep the
    // 'clerks' found for wang.
    db.execute("ALTER TABLE mislaid RENAME TO sg_user_privilege; ALTER TABLE sg_user RENAME TO mislaid");
    load_rights_of("guest");
    EXPECT_EQ(gu_priv_manager->is_group_id, "");
    EXPECT_EQ(usable_entries(), "重新登录");
}

} // namespace
} // namespace riri
