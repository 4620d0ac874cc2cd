/*
 * Sets up three courses with lessons and pupils, and sheets of several kinds over them, for tests
 * that work a sheet as its user would. A test opens a sheet, which fills its list once open, and
 * then calls save(), remove(), restore() or a refused form of these. They announce the boxes they
 * expect before the click that raises them. courses() and details() read the tables directly, in
 * the same form as first_courses and first_lessons.
 */
#pragma once

#include "framework/rights/priv_manager.h"
#include "framework/sheets/w_cm_master_detail.h"
#include "framework/sheets/w_cm_master_detail_tab.h"
#include "framework/sheets/w_cm_single.h"
#include "session/test_session.h"

namespace riri {

/// Any kind of sheet, listing the courses once it is open.
template <class Sheet>
struct Listing : Sheet {
    using Sheet::Sheet;

    // The sheet's own handler runs before the list is filled. list() needs this-> because the base
    // class depends on the template parameter.
    void ue_postopen() override {
        Sheet::ue_postopen();
        this->list().Retrieve();
    }
};

struct w_course_grid : Listing<w_cm_single> {
    w_course_grid() : Listing("课程", "d_test_course") {}
};

struct w_course_form : Listing<w_cm_single_tab> {
    w_course_form() : Listing("课程", "d_test_course", "d_test_course_form") {}
};

struct w_course_lessons : Listing<w_cm_master_detail_tab> {
    w_course_lessons() : Listing("课程", "d_test_course", "d_test_course_form", "d_test_lesson") {
        // The column of a lesson that holds its course's id, which test_lesson requires to be
        // filled.
        is_field = "course_id";
        wf_add_detaildw({&dw_dgrid1});
    }
};

struct w_course_pages : Listing<w_cm_master_detail> {
    w_course_pages() : Listing("课程", "d_test_course", "d_test_course_form") {
        is_field = "course_id";
        dw_dgrid1.SetDataObject("d_test_lesson");
        dw_dgrid2.SetDataObject("d_test_pupil");
    }
};

struct w_bare_frame : Frame {
    w_bare_frame() {
        declare_event("ue_cm_setmicrohelp", [this] { microhelp = message.text; });
    }
    QString microhelp;
};

/// Three courses with their lessons and pupils, in a bare frame. An exam keeps "B" from being deleted.
class Courses : public SessionTest {
protected:
    Courses() {
        const QString audit =
            "row_id VARCHAR(15) PRIMARY KEY, created TIMESTAMP, created_by VARCHAR(15), "
            "last_upd TIMESTAMP, last_upd_by VARCHAR(15), modification_num INTEGER DEFAULT 0";
        // Every %1 becomes the audit columns. A lesson's name is unique over all courses, so a
        // second B1 is refused whichever course it is added to, while pupils' names may repeat.
        db.execute(QString(R"(
            CREATE TABLE test_course (%1, code VARCHAR(10) UNIQUE, name VARCHAR(40));
            CREATE TABLE test_lesson (%1, course_id VARCHAR(15) NOT NULL REFERENCES test_course,
                                      name VARCHAR(40) UNIQUE);
            CREATE TABLE test_pupil (%1, course_id VARCHAR(15) NOT NULL REFERENCES test_course, name VARCHAR(40));
            CREATE TABLE test_exam (course_id VARCHAR(15) REFERENCES test_course);
            INSERT INTO test_course (row_id, code, name)
                VALUES ('a', 'A', '安全'), ('b', 'B', '焊接'), ('c', 'C', '会计');
            INSERT INTO test_lesson (row_id, course_id, name)
                VALUES ('a1', 'a', 'A1'), ('b1', 'b', 'B1'), ('b2', 'b', 'B2'), ('c1', 'c', 'C1');
            INSERT INTO test_exam VALUES ('b'))")
                       .arg(audit));
        gu_priv_manager = std::make_unique<u_cm_priv_manager>();
        clerk.run([] { gu_app_manager->iw_app_mdi = Open<w_bare_frame>(); });
    }
    // Runs before the base class is taken down, so the manager goes while the session's own
    // members still exist.
    ~Courses() override { gu_priv_manager.reset(); }

    template <class Sheet>
    Screen open() {
        return clerk.open_window<Sheet>();
    }
    void shortcut(Screen& sheet, const QString& key) {
        clerk.run([&] { sheet.window().PostEvent("ue_cm_shortcut_" + key); });
    }

    void save(Screen& sheet) {
        clerk.expect_box("是否保存数据？", Yes);
        sheet.click("pb_save");
    }
    // Answers Yes and then expects a second box with the reason. Save has to stay enabled, so that
    // the input can be corrected and saved again.
    void save_refused(Screen& sheet, const std::string& reason) {
        clerk.expect_box("是否保存数据？", Yes).expect_box(outside_transaction(reason));
        sheet.click("pb_save");
        EXPECT_TRUE(sheet.is_enabled("pb_save"));
    }
    void remove(Screen& sheet) {
        clerk.expect_box("确认删除本记录吗?", Yes);
        sheet.click("pb_delete");
    }
    void remove_refused(Screen& sheet, const std::string& reason) {
        clerk.expect_box("确认删除本记录吗?", Yes).expect_box(outside_transaction(reason));
        sheet.click("pb_delete");
    }
    void restore(Screen& sheet) {
        clerk.expect_box("确定要放弃所作的修改吗?", Yes);
        sheet.click("pb_restore");
    }

    QString courses() { return db.lines("SELECT code, name FROM test_course ORDER BY code").join(' '); }
    // Gives each row as code and name, so A|A1 is lesson A1 of course A. The table needs the
    // columns course_id and name.
    QString details(const QString& table = "test_lesson") {
        return db
            .lines("SELECT c.code, d.name FROM " + table +
                   " d JOIN test_course c ON c.row_id = d.course_id ORDER BY 1, 2")
            .join(' ');
    }
    // The names keep the order of this list, so the result can be compared with browsing or
    // editing.
    static QString usable_buttons(const Screen& sheet) {
        QStringList usable;
        for (const QString name : {"add", "delete", "modify", "save", "restore", "query", "print", "exit"})
            if (sheet.is_enabled("pb_" + name))
                usable << name;
        return usable.join(' ');
    }
    // SetFilter() only sets the condition; Filter() applies it to the rows.
    void filter(const Grid& grid, const QString& condition) {
        clerk.run([&] {
            grid.control().SetFilter(condition);
            grid.control().Filter();
        });
    }

    static inline const QString first_courses = "A|安全 B|焊接 C|会计";
    static inline const QString first_lessons = "A|A1 B|B1 B|B2 C|C1";
    static inline const QString browsing = "add delete modify query print exit";
    static inline const QString editing = "save restore exit";

private:
    // The transaction is looked at when the box's text is matched, so a box shown while one is
    // still open does not match; locks would otherwise be held for as long as the user reads. The
    // reason is copied because the matcher outlives this call.
    static testing::Matcher<std::string> outside_transaction(const std::string& reason) {
        return testing::Truly([reason](const std::string& text) {
            return !sqlca.in_transaction() && text.find(reason) != std::string::npos;
        });
    }
};

} // namespace riri
