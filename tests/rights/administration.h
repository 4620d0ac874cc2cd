#pragma once

#include "app/app_test.h"
#include "runtime/ui/controls/tab.h"

namespace riri {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The base rows, a second application "档案" of three modules, and the group "档案室" of the user "小李".
class Administration : public AppTest {
protected:
    Administration() : AppTest(empty_company()) {
        db.execute("INSERT INTO sg_application (sapp_id, sapp_name) VALUES ('DA', '档案');"
                   "INSERT INTO sg_module (smodule_id, smodule_name, sapp_id) "
                   "VALUES ('D3', '销毁', 'DA'), ('D1', '归档', 'DA'), ('D2', '借阅', 'DA');"
                   "INSERT INTO sg_group (sgroup_id, sgroup_name) VALUES ('G', '档案室');"
                   "INSERT INTO sg_user (suser_id, suser_name, sgroup_id, sdept_id, norg_num, norg_mask_num) "
                   "SELECT 'li', '小李', 'G', row_id, 1, 10 FROM cd_org_unit");
    }

    Screen open_sheet(const QString& page = "用户组") {
        Screen sheet = clerk.open("管理", "权限管理");
        sheet.control<Tab>("tab_privilege").SelectTab(page == "用户组" ? 1 : 2);
        return sheet;
    }

    /// Makes every statement on that table fail, and lets them succeed again.
    void take_away(const QString& table) {
        db.execute(QString("ALTER TABLE %1 RENAME TO %1_away").arg(table));
    }
    void put_back(const QString& table) {
        db.execute(QString("ALTER TABLE %1_away RENAME TO %1").arg(table));
    }
};

} // namespace riri
