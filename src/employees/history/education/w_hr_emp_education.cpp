#include "base/session/app_manager.h"
#include "employees/records/w_hr_emp_base.h"

namespace riri {

/// An employee's education. The record saved last, however old, becomes the employee's own.
class w_hr_emp_education : public w_hr_emp_base {
public:
    w_hr_emp_education()
        : w_hr_emp_base("职工学历档案维护", "d_hr_emp_education_grid", "d_hr_emp_education_form") {
        copy_on_save({.columns = {"education_id", "degree_id", "language_id", "level_id", "graduate_dt"}});
        dw_form.uf_addchinesemodecolumn({"desc_text", "comments"});
    }

protected:
    [[nodiscard]] int carry_into_employee() override {
        if (w_hr_emp_base::carry_into_employee() != 1)
            return -1;
        if (store_specialty_and_school())
            return 1;
        return refuse("更新员工(编号：" + dw_1.GetItem(1, "emp_num").text() + ")学历信息失败!\r\n" +
                      sqlca.SQLErrText);
    }

private:
    /// The record holds the specialty's code where the employee holds its id. The sheet cannot set a school,
    /// so a record without one leaves the employee's alone. Unlike the other copies, this one is stamped.
    bool store_specialty_and_school() const {
        return sqlca.execute(R"(
            UPDATE hr_emp SET
                specialty_id = (SELECT min(row_id) FROM cd_emp_lov
                                WHERE type_cd = 'SPECIALTY' AND item_cd = :specialty),
                school_id = coalesce(:school, school_id),
                last_upd = :today, last_upd_by = :user, modification_num = modification_num + 1
            WHERE row_id = :employee)",
                             {{"specialty", record_value("attrib_02")},
                              {"school", record_value("school_id")},
                              {"today", gf_cm_get_sysdate()},
                              {"user", gu_app_manager->is_user_id},
                              {"employee", record_value("emp_id")}});
    }
};

RIRI_WINDOW(w_hr_emp_education);

} // namespace riri
