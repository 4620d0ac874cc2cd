/*
 * Filters a target DataWindow while text is typed into the bar's edit. uf_init binds the target
 * and collects its searchable columns, and has to run before anything can be filtered; then each
 * change of text reaches filter_target, which sets a condition on is_colname as the target's
 * filter. The bar also listens to the target's row changes, to empty its text when the filter was
 * lifted elsewhere. Keys pressed in the edit scroll the target or change the column.
 */
#include "common/search_bar/u_cm_fastsite.h"

#include "base/datawindow/column_info.h"
#include "runtime/datawindow/definition.h"
#include "runtime/expression/quoting.h"

namespace riri {
namespace {

/// Empty, which shows every row, if there is nothing to look for.
QString search_condition(const QString& column, const QString& typed) {
    // The column side is put in upper case, so the text is too. Outer blanks and every % are
    // dropped: ab%c is searched as %ABC%, and a lone % counts as no text.
    const QString text = typed.trimmed().toUpper().remove('%');
    if (text.isEmpty())
        return {};
    // lookupdisplay makes the search match the name that a drop-down column shows, not its code.
    return "upper(lookupdisplay(" + column + ")) like " + quoted(QString('%' + like_escaped(text) + '%'));
}

/// The names of the visible objects of one kind in one band.
QStringList uf_getobjects(const Definition& shown, dw::Object::Kind kind, dw::Band::Kind band) {
    QStringList names;
    for (const dw::Object& object : shown.objects)
        if (object.visible && object.kind == kind && object.band.kind == band)
            names << object.name;
    return names;
}

} // namespace

u_cm_fastsite::u_cm_fastsite() : u_cm_fastsite("dw_editfilter", {407, 20, 869, 96}) {}

u_cm_fastsite::u_cm_fastsite(const QString& edit_name, Place edit_place)
    : dw_editfilter(this, edit_name, edit_place, "d_cm_findedit") {
    Resize(1298, 136);
    dw_editfilter.SetBorder(false);
    dw_editfilter.SetScrollBars(false);
    dw_editfilter.on_editchanged.extend(
        [this](Row, const QString&, const QString& text) { filter_target(text); });
    dw_editfilter.on_getfocus.extend([this] { dw_editfilter.SetColumn("srm"); });
    dw_editfilter.on_key.extend(this, &u_cm_fastsite::ue_keypress);
}

u_cm_fastsite::u_cm_fastsite(DataWindow& target, const QString& column) : u_cm_fastsite() {
    // The target is held by reference until the event runs, so it has to live that long. uf_init
    // starts on the first column; uf_setcolname then moves to the wanted one, or changes nothing
    // if it is not offered.
    on_ue_postopen.extend([this, &target, column] {
        uf_init(target);
        uf_setcolname(column);
    });
}

void u_cm_fastsite::uf_init(DataWindow& target) {
    // A repeated call for the current target must not add a second handler. The target keeps the
    // handler and may outlive the bar, hence the Ref.
    if (idw_dwfilter.get() != &target)
        target.on_rowfocuschanged.extend([bar = Ref(this)] {
            if (bar)
                bar->drop_lifted_search();
        });
    idw_dwfilter = &target;
    uf_setcolumns();
    uf_setcolname(is_columns.value(0));
}

void u_cm_fastsite::uf_setcolumns() {
    // The two lists run in parallel: an index into one must fit the other.
    is_columns.clear();
    is_colnamedisplay.clear();
    const Definition& shown = idw_dwfilter->definition();
    for (const QString& column : uf_getobjects(shown, dw::Object::Kind::Column, dw::Band::Kind::Detail)) {
        const dw::Object* heading = shown.object(QString(column + "_t"));
        if (heading && !heading->text.isEmpty() && is_text_column(column)) {
            is_columns << column;
            is_colnamedisplay << one_line(heading->text);
        }
    }
}

bool u_cm_fastsite::is_text_column(const QString& column) const {
    if (!idw_dwfilter)
        return false;
    const auto& columns = idw_dwfilter->definition().columns;
    const auto found = std::ranges::find(columns, column.toLower(), &dw::Column::name);
    return found != columns.end() && found->type.kind == dw::ColumnType::Kind::Char;
}

int u_cm_fastsite::uf_setcolname(const QString& column) {
    const qsizetype index = is_columns.indexOf(column);
    if (index < 0)
        return -1;
    is_colname = column;
    dw_editfilter.SetItem(1, "colname", is_colnamedisplay[index]);
    return 1;
}

void u_cm_fastsite::uf_setfocus() {
    Show();
    dw_editfilter.SetFocus();
}

void u_cm_fastsite::clear() {
    dw_editfilter.discard_entry();
    dw_editfilter.SetItem(1, "srm", Value());
    if (idw_dwfilter && !idw_dwfilter->definition().filter.isEmpty())
        filter_target({});
}

int u_cm_fastsite::uf_editchanged(const QString& text, const QString& column) {
    if (!is_text_column(column))
        return -1;
    // Set before the call below, which refuses a text column that is not offered; the posted
    // search has to use it all the same.
    is_colname = column;
    uf_setcolname(column);
    dw_editfilter.on_editchanged.post(1, "srm", text);
    return 1;
}

void u_cm_fastsite::filter_target(const QString& typed) {
    if (!is_text_column(is_colname))
        return;
    DataWindow& target = *idw_dwfilter;
    // Set before the filter changes, so that emptying the text does not look like a lifted filter
    // to drop_lifted_search, which the row event below also runs.
    is_filter = search_condition(is_colname, typed);
    target.SetFilter(is_filter);
    target.Filter();
    target.ScrollToRow(target.GetRow());
    // Even if the same record stays current, whatever follows the target has to learn its new number.
    target.on_rowfocuschanged(target.GetRow());
}

/// A save lifts the filter to show a hidden row that failed a check. The text would then be misleading.
void u_cm_fastsite::drop_lifted_search() {
    if (is_filter.isEmpty() || !idw_dwfilter || !idw_dwfilter->definition().filter.isEmpty())
        return;
    is_filter.clear();
    dw_editfilter.discard_entry();
    dw_editfilter.SetItem(1, "srm", Value());
}

int u_cm_fastsite::ue_keypress(Key pressed, KeyFlags flags) {
    if (!idw_dwfilter || flags.shift)
        return 0;
    if (flags.control) {
        if (pressed == Key::PageDown || pressed == Key::PageUp)
            step_column(pressed == Key::PageDown ? 1 : -1);
    } else if (pressed == Key::Up) {
        idw_dwfilter->ScrollPriorRow();
    } else if (pressed == Key::Down) {
        idw_dwfilter->ScrollNextRow();
    } else if (pressed == Key::PageUp) {
        idw_dwfilter->ScrollPriorPage();
    } else if (pressed == Key::PageDown) {
        idw_dwfilter->ScrollNextPage();
    } else if (pressed == Key::Enter) {
        on_ue_select();
    }
    return 0;
}

void u_cm_fastsite::step_column(int step) {
    // Adding count keeps the index from going negative: with 3 columns, a step of -1 from index 0
    // gives (0 - 1 + 3) % 3 = 2, the last one.
    if (const qsizetype count = is_columns.size(); count > 0)
        uf_setcolname(is_columns[(is_columns.indexOf(is_colname) + step + count) % count]);
}

u_cm_fastsite_small::u_cm_fastsite_small() : u_cm_fastsite("dw_0", {101, 68, 864, 96}) {
    Resize(1015, 200);
    st_1.Hide();
    // gb_1 is created after the edit and surrounds it, so the edit is raised above it.
    dw_editfilter.BringToTop();
}

} // namespace riri
