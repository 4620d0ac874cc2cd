#pragma once

#include "app/app_test.h"

namespace riri {

/// The employee sheet, standing on a workshop whose first employee is its head and alone has a photograph.
class EmployeeSheet : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        sheet = clerk.open("人事管理", "职工基本档案").click_item("tv_1", "青禾集团 > 一厂 > 装配车间");
    }

    Grid list() const { return sheet.grid("dw_grid"); }
    Grid form() const { return sheet.form("dw_form"); }

    /// Adds a row and fills what is required.
    Grid start_hiring(const QString& number, const QString& name) {
        sheet.click("pb_add");
        return form()
            .type("emp_num", number)
            .type("name", name)
            .pick("emp_status_id", "在岗")
            .pick("emp_type_id", "生产工人")
            .pick("station_id", "钳工");
    }

    void save(const std::vector<std::string>& complaints = {}) {
        clerk.expect_box("是否保存数据？", Yes);
        for (const std::string& complaint : complaints)
            clerk.expect_box(testing::HasSubstr(complaint));
        sheet.click("pb_save");
    }

    void restore() {
        clerk.expect_box("确定要放弃所作的修改吗?", Yes);
        sheet.click("pb_restore");
    }

    /// Columns of the employee with that number, joined by "|"; "" if there is no such employee.
    QString stored(const QString& columns, const QString& number) {
        return db.lines("SELECT " + columns + " FROM hr_emp WHERE emp_num = :number", {{"number", number}})
            .join(' ');
    }

    Screen sheet{{}};
};

} // namespace riri
