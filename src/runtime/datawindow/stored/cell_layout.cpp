/*
 * Lays out a row of cells with headings above them. `shown_entries` decides which entries appear,
 * and in what order; a first pass makes all objects and finds the common heights of the two rows,
 * and a second places them from left to right. A cell's width comes from what its column usually
 * shows, unless its heading needs more. Sizes and places given in an entry win over these
 * estimates, because `Canvas::add` fills in just what is unset.
 */
#include "runtime/datawindow/stored/canvas.h"
#include "runtime/datawindow/stored/composer.h"

#include <algorithm>

namespace riri::dw {
namespace {

constexpr int drop_down_arrow = 80;
constexpr int row_number_width = 180;

/// The bytes that a column usually shows. Texts are far shorter than their columns allow.
int usual_length(const Object& cell, const ColumnType& type) {
    using enum ColumnType::Kind;
    // The edit style goes before the type, since a tick box or a drop-down shows something other
    // than the stored value.
    if (cell.edit.style == Edit::Style::CheckBox)
        return 2;
    if (cell.edit.style == Edit::Style::DropDownDataWindow)
        return 12;
    switch (type.kind) {
    case Char:
        // A size of 0 gives 12. Otherwise a size of 8 gives 8, 20 gives 12, 45 gives 20 and 200
        // gives 28.
        return type.size == 0    ? 12
               : type.size <= 12 ? type.size
               : type.size <= 30 ? 12
               : type.size <= 60 ? 20
                                 : 28;
    case Decimal:
        return type.size == 0 ? 6 : 9 + type.size;
    case Long:
        return 6;
    case Number:
        return 10;
    case Date:
        return 10;
    case DateTime:
        // With a format the length is just a lower limit, as `natural_width` also measures the
        // format itself.
        return cell.format.isEmpty() ? 19 : 10;
    case Time:
        return 8;
    }
    return 0;
}

int natural_width(const Object& cell, const Definition& definition) {
    const auto room_for = [&](const QString& text) { return text_width(text, cell.font) + padding_across; };
    if (!cell.edit.codes.empty()) {
        int widest = 0;
        // A coded field shows the display texts, so these are measured and not the data type. Each
        // gets extra room for an arrow.
        for (const Code& code : cell.edit.codes)
            widest = std::max(widest, room_for(code.display) + drop_down_arrow);
        const int count = static_cast<int>(std::min<std::size_t>(cell.edit.codes.size(), 10));
        // Radio buttons need room for each choice: three with a widest of 200 make 600. More than
        // ten count as ten.
        return cell.edit.style == Edit::Style::RadioButtons ? widest * count : widest;
    }
    // A computed field has no column to take a type from, so it is measured with a default one.
    const ColumnType type =
        cell.kind == Object::Kind::Column ? definition.columns[cell.column - 1].type : ColumnType{};
    // Measures a row of zeros of the usual length: a text column of size 8 needs 8 * 30 + 56 = 296
    // units at 9 points.
    const int usual = room_for(QString(usual_length(cell, type), '0'));
    return type.is_date() ? std::max(usual, room_for(cell.format)) : usual;
}

Setting row_number_entry(const Setting& row_numbers) {
    Setting entry{.place = row_numbers.place};
    const auto put = [&](const char* key, const QString& value) {
        entry.put({.kind = Setting::Kind::Text, .key = key, .content = value, .place = entry.place});
    };
    // These are defaults for the overlay below: a table in `row_numbers` can replace each of them,
    // or drop one by switching it off, while a bare text just adds a name.
    put("compute", "getrow()");
    put("heading", "序号");
    put("align", "center");
    put("width", QString::number(row_number_width));
    overlay(entry, row_numbers.spelt_out("name"));
    return entry;
}

std::vector<Setting> shown_entries(const Canvas& canvas) {
    const Setting& settings = canvas.settings();
    std::vector<Setting> entries;
    // The row numbers go first, so they stand to the left of the columns.
    if (const Setting* row_numbers = settings.find(u"row_numbers"))
        entries.push_back(row_number_entry(*row_numbers));
    if (const Setting* show = settings.find(u"show")) {
        for (const Setting& reference : show->list())
            entries.push_back(canvas.entry_for(reference));
    } else {
        // Without `show`, columns appear in their own order, and those with neither `heading` nor
        // `at` are left out.
        for (const Setting& column : settings.list(u"columns"))
            if (column.find(u"heading") || column.find(u"at"))
                entries.push_back(canvas.entry_for(column.at(u"name")));
    }
    return entries;
}

} // namespace

void lay_out_cells(Canvas& canvas) {
    std::vector<Object> cells;
    std::vector<std::optional<Object>> headings;
    int row_height = 0;
    int heading_height = 0;
    for (const Setting& entry : shown_entries(canvas)) {
        // The reference holds until the next `emplace_back`, so it must not be kept beyond this
        // turn of the loop.
        const Object& cell = cells.emplace_back(canvas.make(entry));
        // An empty text is one line high, so at 9 points a row is at least 64 + 24 = 88 units
        // high. The largest font sets the height for the whole row.
        row_height = std::max(row_height, text_height({}, cell.font) + padding_down);
        // An entry is added even for a cell without a heading, to keep the indexes of `cells` and
        // `headings` in step.
        auto& heading = headings.emplace_back();
        if (const Setting* caption = entry.find(u"heading")) {
            heading = canvas.make_caption(*caption, cell.name, Alignment::Center, {Band::Kind::Header});
            // A heading in the row that is given a height of its own, so that its text wraps, makes the whole
            // row as high; one given a place of its own stands apart from the row.
            const bool wraps = heading->height != Canvas::unset && heading->y == Canvas::unset;
            heading_height = std::max(heading_height,
                                      wraps ? heading->height
                                            : text_height(heading->text, heading->font) + padding_down + 8);
        }
    }

    int x = 0;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        auto& heading = headings[index];
        const int heading_width = heading ? text_width(heading->text, heading->font) + padding_across : 0;
        const int width = std::max(natural_width(cells[index], canvas.definition()), heading_width);
        // A copy, since the reference that `add` returns ends with the next call, and the heading
        // is added below.
        const Object cell = canvas.add(cells[index], {x, 0, width, row_height});
        // Goes on from where the cell really lies: one given an `x` of 500 and a width of 100 puts
        // the next at 600. A hidden cell takes no room, so the next one starts in the same place.
        if (cell.visible)
            x = cell.x + cell.width;
        if (heading) {
            heading->visible &= cell.visible;
            // In a grid the heading is tied to its cell by name, as `place_object` does for an
            // object under one cell.
            if (canvas.definition().is_grid())
                heading->grid_cell = cell.name;
            // The heading takes the cell's final place and width, even if the cell is narrower
            // than the heading's text. The unset `y` lets `size_bands` put it at the bottom of the
            // header.
            canvas.add(*heading, {cell.x, Canvas::unset, cell.width, heading_height});
        }
    }
}

} // namespace riri::dw
