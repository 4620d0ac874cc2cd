#pragma once

#include "app/app_test.h"

namespace riri {

/// A clerk at one of the sheets that keep records about the employees of 装配车间.
class RecordSheetTest : public AppTest {
protected:
    static inline const QString workshop = "青禾集团 > 一厂 > 装配车间";

    void open(const QString& entry, const QString& group = "人事管理") {
        if (sheet_ && sheet_->is_open())
            sheet_->close();
        sheet_ = clerk.open(group, entry);
    }
    /// Answers the number of the employee in that row of the workshop's list.
    QString open_at(const QString& entry, Row employee, const QString& group = "人事管理") {
        open(entry, group);
        sheet().click_item("tv_1", workshop);
        return choose(employee);
    }
    QString choose(Row employee) { return employees().click_row(employee).text("emp_num"); }

    Screen& sheet() { return *sheet_; }
    Grid employees() { return sheet().grid("dw_2"); }
    Grid records() { return sheet().grid("dw_grid"); }
    Grid form() { return sheet().form("dw_form"); }

    Grid add() { return sheet().click("pb_add").form("dw_form"); }
    Grid modify(Row record) {
        records().click_row(record);
        return sheet().click("pb_modify").form("dw_form");
    }
    void save(const std::string& complaint = {}) {
        clerk.expect_box("是否保存数据？", Yes);
        if (!complaint.empty())
            clerk.expect_box(testing::HasSubstr(complaint));
        sheet().click("pb_save");
    }
    void restore() {
        clerk.expect_box("确定要放弃所作的修改吗?", Yes);
        sheet().click("pb_restore");
    }
    void remove(Row record) {
        records().click_row(record);
        clerk.expect_box("确认删除本记录吗?", Yes);
        sheet().click("pb_delete");
    }

    /// Columns of the employee's stored row, joined by "|".
    QString stored(const QString& emp_num, const QString& columns) {
        return db.lines("SELECT " + columns + " FROM hr_emp WHERE emp_num = :number", {{"number", emp_num}})
            .join(' ');
    }
    /// For `stored`: the name of the code that a column refers to.
    static QString name_of(const QString& column, const QString& table = "cd_emp_lov") {
        return "(SELECT code.name FROM " + table + " code WHERE code.row_id = " + column + ")";
    }

private:
    std::optional<Screen> sheet_;
};

} // namespace riri
