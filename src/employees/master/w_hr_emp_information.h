#pragma once

#include "common/search_bar/u_cm_fastsite.h"
#include "employees/master/row_checks.h"
#include "framework/sheets/w_cm_single_tab.h"
#include "lookups/organisation/u_cm_org_unit_treeview.h"

namespace riri {

/// The employees of the unit selected in the tree, each with a photograph.
class w_hr_emp_information : public w_cm_single_tab {
public:
    w_hr_emp_information();

    virtual void ue_unit_changed();
    /// Each asks for a picture file, which is shown at once and stored by the next save.
    virtual void ue_photo_insert() { load_photograph("添加照片"); }
    virtual void ue_photo_update() { load_photograph("更换照片"); }
    /// Whether showing the edit page reads the current employee's stored photograph: not from the start of an
    /// add or a modification until it is saved or given up.
    void wf_findpicture(bool ab_isfindpicture) { ib_findpicture = ab_isfindpicture; }
    bool wf_isfindpicture() const { return ib_findpicture; }
    RIRI_EVENT(w_hr_emp_information, ue_unit_changed);
    RIRI_EVENT(w_hr_emp_information, ue_photo_insert);
    RIRI_EVENT(w_hr_emp_information, ue_photo_update);

    void ue_modify() override;
    [[nodiscard]] int ue_detail_save() override;
    void ue_viewpage() override;
    void ue_viewline() override;
    void ue_cm_shortcut_ctrl_a() override { dw_mform->TriggerEvent("doubleclicked"); }

protected:
    /// For a sheet of other employees. The grid takes the unit as its one argument. Both objects carry
    /// `row_id`, `org_unit_id`, `name`, `idcard_num`, `emp_type_id`, `station_id` and `station_wage`.
    w_hr_emp_information(const QString& title, const QString& grid_object, const QString& form_object);

    void pb_add_clicked() override;
    void fill_new_row(Row row) override;
    void after_commit(Change change) override;
    void discard_changes() override;
    void dw_form_rowfocuschanged(Row currentrow) override;

    virtual void p_1_rbuttondown();
    virtual void p_2_rbuttondown();
    virtual void p_2_doubleclicked();

    Placed<u_cm_org_unit_treeview> tv_1{this, "tv_1", {18, 16, 860, 2076, anchor::tall}};
    Placed<u_cm_fastsite> uo_1{&tabpage_line, "uo_1", {}, dw_grid, "name"};
    /// The photograph, and the empty frame that stands in its place while there is none.
    Placed<Picture> p_1{&dw_form, "p_1"};
    Placed<Picture> p_2{&dw_form, "p_2"};
    Placed<u_cm_dw_grid> dw_photo{this, "dw_photo", {}, "d_hr_emp_photo"};

    /// Empty while the tree stands on its root.
    QString is_unit_rowid;
    WageCheck wage_check = WageCheck::EveryChangedRow;

private:
    void lay_out();
    bool unit_has_vacancy() const;
    void offer_stations_of_category(Row row);

    // photograph.cpp
    void show_picture(const QByteArray& bytes);
    void show_empty_frame();
    /// False if the current employee's photograph row is missing or cannot be read.
    bool show_stored_photograph();
    void show_stored_photograph_or_tell();
    void load_photograph(const QString& title);
    void store_photograph(const Value& emp_id);
    bool ensure_photograph_row(const Value& emp_id);

    /// A file's bytes that wait for the save.
    QByteArray i_pic;
    bool ib_findpicture = true;
};

} // namespace riri
