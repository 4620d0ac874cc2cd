// The control's construction, its column description, and the protection of columns.

#include "framework/datawindow/u_cm_dw.h"

#include "base/datawindow/m_cm_pop_copy_data.h"
#include "base/shared_data/share_datastore.h"
#include "runtime/datawindow/definition.h"

namespace riri {
namespace {

constexpr int default_width = 987;
constexpr int default_height = 392;

// The leading tab separates the settings, so the results for several columns can be joined into
// one `Modify` call. The three texts are filled in together, so a percent sign within one of them
// is not taken for a placeholder.
QString column_look(const QString& column, int tab, const QString& background) {
    return QString("\t%1.tabsequence=%2\t%1.background.color=%3")
        .arg(column, QString::number(tab), background);
}

QString protected_look(const QString& column) {
    return column_look(column, 0, QString::number(dw::color::button_face));
}

// Relies on the tab order and background that `uf_initcolumninfo` recorded, which makes that
// record the state to which protection is undone.
QString described_look(const st_cm_dw_colinfo& column) {
    return column_look(column.name, column.taborder, column.backgroundcolor);
}

} // namespace

u_cm_dw::u_cm_dw() {
    SetBorder(false);
    Resize(default_width, default_height);
}

u_cm_dw::u_cm_dw(const QString& data_object) : u_cm_dw() {
    SetDataObject(data_object);
}

// Defined here because destroying `im_popmenu` needs the complete menu class, which the header
// only declares.
u_cm_dw::~u_cm_dw() = default;

void u_cm_dw::constructor() {
    SetTransObject(sqlca);
    uf_initcolumninfo();
    on_ue_pre_constructor();
    on_ue_post_constructor.post();
}

// A descendant that overrides this must call it, or share the lists itself, or its drop-downs go
// without them.
void u_cm_dw::ue_post_constructor() {
    uf_childsharedata();
}

void u_cm_dw::destructor() {
    // A control that goes away during a retrieve would otherwise leave its progress window open.
    close_progress();
}

int u_cm_dw::uf_initcolumninfo() {
    istr_colinfo = displayed_columns(*this);
    is_sqlselect = GetSQLSelect();

    // Tab order 0 means that the column cannot be reached, so it is left out. With the orders 0,
    // 20 and 10, the third column is the first to edit and the second the last.
    auto editable = istr_colinfo | std::views::filter([](const auto& column) { return column.taborder > 0; });
    if (!editable.empty()) {
        is_first_edit_col = std::ranges::min_element(editable, {}, &st_cm_dw_colinfo::taborder)->name;
        is_last_edit_col = std::ranges::max_element(editable, {}, &st_cm_dw_colinfo::taborder)->name;
    }
    // A report's title and rules find their right end through this text.
    if (!istr_colinfo.empty() && definition().object(u"last_column"))
        modify([&](Definition& changed) { changed.object(u"last_column")->text = istr_colinfo.back().name; });
    return static_cast<int>(istr_colinfo.size());
}

void u_cm_dw::uf_childsharedata() {
    if (!gu_share_datastore)
        return;
    for (const st_cm_dw_colinfo& column : istr_colinfo) {
        // The shared list is found by the name of the drop-down's object, but the child by the
        // column's name. The child is asked for only if there is a list to share.
        DataStore* list = gu_share_datastore->uf_find_datastore(column.dddwname);
        if (DataStore* child = list ? GetChild(column.name) : nullptr)
            list->ShareData(*child);
    }
}

void u_cm_dw::uf_setreadonly(bool read_only) {
    modify([&](Definition& changed) {
        for (const st_cm_dw_colinfo& column : istr_colinfo) {
            // The recorded columns may no longer match the definition, so a name that is not found
            // is skipped.
            dw::Object* field = changed.object(column.name);
            if (!field)
                continue;
            // A plain text can still be entered and copied from; any other style would open its list.
            if (field->edit.style == dw::Edit::Style::Edit) {
                field->edit.display_only = read_only;
            } else {
                field->protect = read_only;
                // A protect expression could decide differently from the fixed value, so it is
                // removed. It is not kept anywhere for later.
                field->expressions.erase("protect");
            }
        }
    });
}

void u_cm_dw::uf_setdwprotect(bool protect) {
    // The settings are gathered and applied in a single `Modify`, not column by column.
    QString looks;
    for (const st_cm_dw_colinfo& column : istr_colinfo)
        looks += protect ? protected_look(column.name) : described_look(column);
    Modify(looks);
}

void u_cm_dw::uf_setcolprotect(const QString& column, bool protect) {
    const auto described = std::ranges::find(istr_colinfo, column, &st_cm_dw_colinfo::name);
    // Protecting works from the name alone, but lifting it needs the recorded look, so for a
    // column that was not described nothing happens.
    if (protect)
        Modify(protected_look(column));
    else if (described != istr_colinfo.end())
        Modify(described_look(*described));
}

} // namespace riri
