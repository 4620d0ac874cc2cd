// Sorting by a heading or through the dialog, and the dialogs that change the columns' looks.

#include "base/datawindow/dialog_parameters.h"
#include "framework/datawindow/u_cm_dw.h"
#include "runtime/datawindow/definition.h"
#include "runtime/ui/window.h"

namespace riri {
namespace {

constexpr int arrow_top = 24;
constexpr int arrow_width = 51;
constexpr int arrow_height = 33;
/// From the arrow's left edge to the column's right edge.
constexpr int arrow_inset = 70;

// `uf_showsortarrow` finds the previous arrow again by this name.
QString arrow_name(const QString& column) {
    return "p_" + column;
}

/// It follows its column when that is moved, resized or hidden.
dw::Object sort_arrow(const dw::Object& heading, const QString& column, bool ascending) {
    // For the column "dept" and "x" this gives "integer(describe('dept.x'))", which is evaluated
    // in the control and so follows later changes.
    const auto property = [&](const char* name) {
        return QString("integer(describe('%1.%2'))").arg(column, name);
    };
    return {.kind = dw::Object::Kind::Picture,
            .name = arrow_name(column),
            .band = {dw::Band::Kind::Foreground},
            .x = heading.x + heading.width - arrow_inset,
            .y = arrow_top,
            .width = arrow_width,
            .height = arrow_height,
            .filename = ascending ? "RES\\ORDERUP.BMP" : "RES\\ORDERDW.BMP",
            .expressions = {
                {"x", property("x") + " + " + property("width") + " - " + QString::number(arrow_inset)},
                {"visible", property("visible")}}};
}

} // namespace

// Scrolling waits until both steps have succeeded, as the current record may have moved to another
// place.
void u_cm_dw::uf_sort(const QString& keys) {
    if (SetSort(keys) == 1 && Sort() == 1)
        ScrollToRow(GetRow());
}

void u_cm_dw::ue_sort() {
    // Set beforehand, so that a dialog which closes without leaving an answer counts as cancelled.
    message.text = dialog_cancelled;
    OpenWithParm("w_cm_sort", this);
    if (message.text != dialog_cancelled)
        uf_sort(QString(message.text));
}

void u_cm_dw::uf_showsortarrow(Row row, const QString& object) {
    const dw::Object* heading = definition().object(object);
    // Row 0 stands for a click outside the rows. Only a text in the header band whose name ends in
    // "_t" counts as a heading.
    if (!ib_issortarrow || row != 0 || !heading || heading->kind != dw::Object::Kind::Text ||
        heading->band.kind != dw::Band::Kind::Header || !object.endsWith("_t"))
        return;
    // The heading "dept_t" belongs to the column "dept"; a heading without such a column is passed
    // over.
    const QString column = object.chopped(2);
    if (!definition().object(column))
        return;

    // Another column starts ascending, and the same one turns round: clicks on "dept", "dept",
    // "name" sort up, down, up. This has to be worked out before `is_ordercol` is replaced below.
    sorts_ascending_ = column != is_ordercol || !sorts_ascending_;
    // Built before `modify`, because `heading` points into the definition that is about to change.
    const dw::Object arrow = sort_arrow(*heading, column, sorts_ascending_);
    const QString old_arrow = arrow_name(std::exchange(is_ordercol, column));
    modify([&](Definition& changed) {
        std::erase_if(changed.objects, [&](const dw::Object& placed) { return placed.name == old_arrow; });
        changed.objects.push_back(arrow);
    });
    // The sort key is the column with its direction, such as "dept A" or "dept D".
    uf_sort(column + (sorts_ascending_ ? " A" : " D"));
}

void u_cm_dw::uf_select_col() {
    OpenWithParm("w_cm_col_select", this);
}

void u_cm_dw::uf_setcolfont(const QString& object) {
    const QString dialog = "w_cm_dwcol_font";
    if (const Ref<Window> open = find_window(dialog))
        open->TriggerEvent("wf_get_fontattrib");
    else
        OpenWithParm(dialog, st_cm_dwcol_object{.column = object, .datawindow = this});
}

} // namespace riri
