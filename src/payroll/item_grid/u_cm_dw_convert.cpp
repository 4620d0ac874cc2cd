/*
 * Turns the rows of an item list into columns of a grid. `uf_convert` reads the list, checks every
 * code against the names in use, and only then extends a copy of the grid's definition with a
 * column, a cell and a heading for each item, before `Create` puts it in place. `style_item` is
 * the step that a derived class replaces. `uf_register_dw` must come first, as the other public
 * methods work through the pointers it keeps. A second conversion has to go through `rebuild`,
 * since the codes are taken after the first.
 */
#include "payroll/item_grid/u_cm_dw_convert.h"

#include "base/messages/messages.h"
#include "runtime/value/gbk.h"

namespace riri {
namespace {

constexpr int width_per_label_byte = 28;
/// One position for all items, so that Tab follows their order.
constexpr int item_tab = 10;
const QString heading_suffix = "_t";
const QString page_sum_prefix = "pagesum_";
/// Its column is left blank to sign in.
const QString signature_label = "签名";

/// Whether a formula would read the whole code as a column, and not as a number, a word of its own or a sum.
bool can_name_column(const QString& code) {
    // The code is parsed as an expression in which only its own lower-case name is known. "a+b"
    // asks for a and b, finds neither and so reads no slot; "12" is a number and reads none
    // either.
    const auto only_this = [&](const QString& name) {
        return name == code.toLower() ? std::optional(Slot{}) : std::nullopt;
    };
    return !code.startsWith('#') && !Expression(code, only_this).slots_read().empty();
}

/// An object with the band, place and looks of `model`, but none of its behaviour.
dw::Object modelled_on(const dw::Object& model, dw::Object::Kind kind, const QString& name) {
    dw::Object object;
    object.kind = kind;
    object.name = name;
    object.band = model.band;
    object.y = model.y;
    object.width = model.width;
    object.height = model.height;
    object.alignment = dw::Alignment::Right;
    object.border = model.border;
    object.color = model.color;
    object.background = model.background;
    object.opaque = model.opaque;
    object.font = model.font;
    return object;
}

// It copies the cell's position, so the cell must have its final `x` and width by now. A cell
// "a01" gives "pagesum_a01" with "sum(a01 for page)".
dw::Object page_sum_of(const dw::Object& cell) {
    dw::Object sum = modelled_on(cell, dw::Object::Kind::Compute, page_sum_prefix + cell.name);
    sum.band = {dw::Band::Kind::Footer};
    sum.x = cell.x;
    sum.y = 8;
    sum.border = dw::Border::None;
    sum.opaque = false;
    sum.expression = "sum(" + cell.name + " for page)";
    sum.format = "0.00";
    return sum;
}

dw::Object copy_of(const dw::Object* object) {
    return object ? *object : dw::Object();
}

/// As `uf_setreadonly` leaves them.
bool has_closed_columns(const DataStore& grid) {
    // The last column speaks for all of them.
    return copy_of(grid.definition().object_of_column(grid.column_count())).edit.display_only;
}

} // namespace

void u_cm_dw_convert::uf_register_dw(const DataStore& source, u_cm_dw& dest, const QString& item_column,
                                     const QString& label_column) {
    idw_source = &source;
    idw_dest = &dest;
    is_itemcol = item_column;
    is_labelcol = label_column;
}

bool u_cm_dw_convert::uf_convert() {
    // The public lists are refreshed even if the conversion is then refused, and the message below
    // takes the item's name and code from them.
    read_items();
    if (il_itemcount == 0)
        return true;
    if (const std::optional<int> item = unusable_item()) {
        show_notice(QString("薪资项目“%1”的代码“%2”为空、无效或重复，请先更正。")
                        .arg(is_itemname[*item], is_itemcd[*item]));
        return false;
    }

    // Work goes on in a copy, so the grid keeps its old definition until `Create`. The two models
    // are copies as well, because adding to `grid.objects` may move its elements.
    Definition grid = idw_dest->definition();
    const dw::Object last_cell = copy_of(grid.object_of_column(idw_dest->column_count()));
    const dw::Object last_heading = copy_of(grid.object(QString(last_cell.name + heading_suffix)));
    int x = last_cell.x + last_cell.width;
    for (int item = 0; item < il_itemcount; ++item) {
        const QString name = is_itemcd[item].toLower();
        dw::Column& column = grid.columns.emplace_back();
        column.name = name;
        // The column's name is in lower case, while the database name keeps the code as it was
        // written.
        column.db_name = is_itemcd[item];
        column.type = {dw::ColumnType::Kind::Decimal, 2};

        dw::Object cell = modelled_on(last_cell, dw::Object::Kind::Column, name);
        // Column numbers count from 1, so the size after adding is the new column's number.
        cell.column = static_cast<int>(grid.columns.size());
        cell.tab = item_tab;
        dw::Object heading = modelled_on(last_heading, dw::Object::Kind::Text, name + heading_suffix);
        heading.text = is_itemname[item];
        // The width is settled here, so it must come before `x` moves on: after a last cell at 100
        // that is 200 wide, the first item stands at 300 and, if it is 112 wide, the second at
        // 412.
        style_item(cell, heading);
        cell.x = heading.x = x;
        heading.width = cell.width;
        x += cell.width;

        grid.objects.insert(grid.objects.end(), {cell, heading});
        if (page_sums && heading.text != signature_label) {
            const dw::Object& sum = grid.objects.emplace_back(page_sum_of(cell));
            grid.footer.height = std::max(grid.footer.height, sum.y + sum.height);
        }
    }
    grid.arrange_grid();
    return idw_dest->Create(std::move(grid)) == 1;
}

bool u_cm_dw_convert::rebuild() {
    // Both states are read first, because loading the stored object replaces the definition that
    // holds them.
    const bool read_only = idw_dest->definition().read_only;
    const bool closed = has_closed_columns(*idw_dest);
    idw_dest->SetDataObject(QString(idw_dest->DataObject()));
    const bool converted = uf_convert();
    idw_dest->uf_initcolumninfo();
    idw_dest->uf_setreadonly(closed);
    // This comes last, so that the saved flag stands whatever the calls above did to it. All these
    // steps run after a failed conversion too.
    idw_dest->modify([&](Definition& grid) { grid.read_only = read_only; });
    return converted;
}

QString u_cm_dw_convert::uf_get_table_syntax() const {
    const QString syntax = idw_dest->Describe("datawindow.syntax");
    const qsizetype start = syntax.indexOf("table(");
    if (start < 0)
        return {};
    int depth = 0;
    // The first bracket met is that of "table(", which takes the depth to 1. In "table(a=(b) c)"
    // the bracket after b only brings it back from 2 to 1, and the last one ends the block.
    for (qsizetype at = start; at < syntax.size(); ++at) {
        if (syntax[at] == '(')
            ++depth;
        else if (syntax[at] == ')' && --depth == 0)
            return syntax.sliced(start, at - start + 1);
    }
    return {};
}

void u_cm_dw_convert::style_item(dw::Object& cell, dw::Object& heading) const {
    // Chinese characters take two bytes in GBK, so a label of two of them gets 4 * 28 = 112.
    cell.width = width_per_label_byte * static_cast<int>(gbk::length(heading.text));
    cell.format = "0.0";
    // Text in the colour of its background does not show, so the column exists but looks empty.
    if (heading.text == signature_label)
        cell.color = cell.background;
}

void u_cm_dw_convert::read_items() {
    il_itemcount = idw_source->RowCount();
    is_itemcd.clear();
    is_itemname.clear();
    for (Row row = 1; row <= il_itemcount; ++row) {
        is_itemcd.append(idw_source->GetItem(row, is_itemcol).text());
        is_itemname.append(idw_source->GetItem(row, is_labelcol).text());
    }
}

std::optional<int> u_cm_dw_convert::unusable_item() const {
    QSet<QString> taken;
    for (const dw::Column& column : idw_dest->definition().columns)
        taken.insert(column.name);
    for (const dw::Object& object : idw_dest->definition().objects)
        taken.insert(object.name);

    for (int item = 0; item < il_itemcount; ++item) {
        const QString name = is_itemcd[item].toLower();
        // All three names are reserved even without page sums. After an item "x", the code "X" is
        // refused, and so is "x_t", which is the name of x's heading.
        const QSet<QString> needed{name, name + heading_suffix, page_sum_prefix + name};
        if (!can_name_column(name) || taken.intersects(needed))
            return item;
        taken.unite(needed);
    }
    return std::nullopt;
}

// The width is left alone, so each item is as wide as the grid's last column, whatever its label.
void u_cm_report_manager::style_item(dw::Object& cell, dw::Object& heading) const {
    cell.color = dw::color::black;
    cell.format = "0.00";
    heading.alignment = dw::Alignment::Center;
}

} // namespace riri
