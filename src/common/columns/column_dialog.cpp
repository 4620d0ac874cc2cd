/*
 * Shared base for dialogs that work on the columns of a u_cm_dw. Opening takes the control from
 * message, then a posted step copies its column information and calls ue_postopen, where a derived
 * dialog fills its lists.
 */
#include "common/columns/column_dialog.h"

namespace riri {

column_list::column_list(const QString& heading, int width) : ListView({"PlaceColumn!"}) {
    AddColumn(heading, Alignment::Left, width);
}

column_dialog::column_dialog(const QString& title, Size size) : w_cm_response(title, size) {
    pb_ok.SetDefault(true);
}

void column_dialog::open() {
    w_cm_response::open();
    if (const auto* control = message.get<u_cm_dw*>())
        idw_dw = *control;
    Post([this] {
        // The result may be ignored: without a control columns() stays empty, and so ue_postopen
        // has nothing to list.
        std::ignore = wf_setcolumns();
        ue_postopen();
    });
}

int column_dialog::wf_setcolumns() {
    if (!idw_dw)
        return -1;
    columns_ = idw_dw->istr_colinfo;
    return 1;
}

void column_dialog::finish(const QString& result) {
    // Set before Close(), because close() puts result_ into message.
    result_ = result;
    Close();
}

QStringList column_dialog::wf_getobjects(const QString& type, const QString& band, bool visible_only) const {
    QStringList names;
    if (!idw_dw)
        return names;
    // An object must pass all three tests; "*" skips the type or the band test.
    for (const dw::Object& object : idw_dw->definition().objects)
        if ((type == "*" || idw_dw->Describe(object.name + ".type") == type) &&
            (band == "*" || object.band.text() == band) && (object.visible || !visible_only))
            names << object.name;
    return names;
}

void column_lines::offer(const st_cm_dw_colinfo& column) {
    DataStore& list = *GetChild("colname");
    const Row row = list.InsertRow();
    list.SetItem(row, "columnname", column.name);
    list.SetItem(row, "display_column", one_line(column.lable));
}

Row column_lines::append(const QString& column) {
    const Row row = InsertRow();
    SetItem(row, "colname", column);
    return row;
}

void column_lines::doubleclicked(Row row, const QString& object) {
    // Rows count from 1, so a double-click outside the rows deletes nothing.
    if (row > 0 && object == "colname")
        DeleteRow(row);
}

} // namespace riri
