/*
 * Makes objects from entries and collects them for the layouts. An entry is first resolved against
 * `columns`; then an object is built up in layers, from the kind's plain state through `fields` or
 * `texts` to the entry itself, so that the later layer wins. Whatever stays unset is filled from
 * the box given to `add`, or left for later steps. The edges of what was added so far, and the
 * estimates of text size at the end, tell the layouts where the next object can go.
 */
#include "runtime/datawindow/stored/canvas.h"

#include "runtime/datawindow/stored/build.h"
#include "runtime/datawindow/stored/composer.h"
#include "runtime/datawindow/stored/object_settings.h"
#include "runtime/datawindow/text/entries.h"
#include "runtime/datawindow/text/notation.h"
#include "runtime/value/gbk.h"

#include <QRegularExpression>

namespace riri::dw {
namespace {

using Kind = Object::Kind;

/// The key that says what an entry is. A button may have a picture, so it comes before.
constexpr std::pair<QStringView, Kind> kind_keys[] = {
    {u"compute", Kind::Compute},     {u"column", Kind::Column},   {u"button", Kind::Button},
    {u"text", Kind::Text},           {u"picture", Kind::Picture}, {u"line", Kind::Line},
    {u"rectangle", Kind::Rectangle}, {u"report", Kind::Report},
};

// The first key in the table's order decides, not the order in the entry: one with both `compute`
// and `column` is a compute, and a button with a picture is a button.
Kind kind_of(const Setting& entry) {
    for (const auto& [key, kind] : kind_keys)
        if (entry.find(key))
            return kind;
    entry.fail("one of column, compute, text, button, picture, line, rectangle and report is expected");
}

// Takes 64 bits so that products and sums are cut to the allowed range before they are narrowed to
// an int.
int within_reach(std::int64_t units) {
    return static_cast<int>(std::clamp<std::int64_t>(units, -notation::max_units, notation::max_units));
}

/// What follows from a column's type and edit style, unless the entry says otherwise.
void add_column_defaults(Object& field, const ColumnType& type, const Setting& entry, Style style) {
    const Edit& edit = field.edit;
    const bool is_typed = edit.style == Edit::Style::Edit || edit.style == Edit::Style::EditMask;
    const bool is_ticked = edit.style == Edit::Style::CheckBox || edit.style == Edit::Style::RadioButtons;
    // An alignment other than left must have come from `fields` and is kept. A left one could be
    // the mere default, so the entry is asked whether it was written.
    if (!entry.find(u"align") && field.alignment == Alignment::Left) {
        // Numbers go to the right just where they are typed. With a list of codes the field shows
        // texts, which stay on the left.
        if (type.is_number() && is_typed && edit.codes.empty())
            field.alignment = Alignment::Right;
        else if (edit.style == Edit::Style::CheckBox && style != Style::Form)
            field.alignment = Alignment::Center;
    }
    if (field.format.isEmpty() && type.is_date())
        field.format = edit.mask;
    // Takes back the lowered, filled box that `plain` gives to columns of a form. A background
    // stays just when the entry itself asks for one; one from `fields` does not count.
    if (is_ticked && style == Style::Form && !entry.find(u"border")) {
        field.border = Border::None;
        field.opaque = entry.find(u"background") && field.opaque;
    }
}

} // namespace

// The constructor makes an object for each column and drops it, for the checks alone. The
// definition's columns and style must therefore be filled in before, and both arguments must
// outlive the canvas.
Canvas::Canvas(Definition& definition, const Setting& settings)
    : definition_(definition), settings_(settings) {
    // A misspelt key is an error in a column that nothing shows, too.
    for (const Setting& column : settings.list(u"columns"))
        make(entry_for(column.at(u"name")));
}

Setting Canvas::entry_for(const Setting& reference) const {
    // A bare name is read as a table with just `column`.
    const Setting changes = reference.spelt_out("column");
    const Setting* name = changes.find(u"column");
    if (!name)
        return changes;
    for (const Setting& column : settings_.list(u"columns")) {
        if (column.at(u"name").name() != name->name())
            continue;
        Setting entry = column;
        // Works on a copy, so the `columns` entry itself stays whole. Keys about the result set
        // are no settings of an object, and `apply` would fail on them.
        std::erase_if(entry.items, [](const Setting& item) { return is_result_set_key(item.key); });
        // The overlay also brings in the `column` key, by which `kind_of` and `make` know what the
        // entry shows.
        overlay(entry, changes);
        return entry;
    }
    name->fail(QString("there is no column \"%1\"").arg(name->text()));
}

Object Canvas::plain(Kind kind) const {
    Object object = new_object(kind);
    object.x = object.y = object.width = object.height = unset;
    // Marks a column whose entry says nothing about tabs, so that `set_tab_order` can tell it from
    // one that is given 0.
    if (kind == Kind::Column)
        object.tab = unset;
    if (definition_.style == Style::Form && kind == Kind::Column) {
        object.border = Border::Lowered;
        object.opaque = true;
    }
    return object;
}

void Canvas::apply(Object& object, const Setting& entry,
                   std::initializer_list<QStringView> layout_keys) const {
    const bool is_field = object.kind == Kind::Column || object.kind == Kind::Compute;
    // `fields` serves columns and computed fields, `texts` serves text objects, and other kinds
    // have no shared defaults.
    const Setting* defaults = is_field                    ? settings_.find(u"fields")
                              : object.kind == Kind::Text ? settings_.find(u"texts")
                                                          : nullptr;
    if (defaults)
        for (const Setting& setting : defaults->table())
            if (!apply_setting(object, setting) && object.kind != Kind::Compute)
                setting.fail("unknown key");

    for (const Setting& setting : entry.table()) {
        // Keys that the caller or the cell and form layouts read themselves. `column` is among
        // them for computes too, as `entry_for` leaves it in an entry that refers to a column.
        const bool is_for_layout =
            std::ranges::find(layout_keys, setting.key) != layout_keys.end() ||
            (is_field && (setting.key == u"column" || setting.key == u"heading" || setting.key == u"label"));
        if (!is_for_layout && !apply_setting(object, setting))
            setting.fail(QString("unknown key for a %1").arg(kind_name(object.kind)));
    }
    // Checks the finished object, with defaults and entry both applied, and puts a failure down to
    // the entry.
    entry.blame([&] { check_object(definition_, object); });
}

Object Canvas::make(const Setting& entry, std::initializer_list<QStringView> layout_keys) const {
    Object object = plain(kind_of(entry));
    if (object.kind == Kind::Column)
        object.column = definition_.column_number(entry.text(u"column"));
    apply(object, entry, layout_keys);
    // Has to follow `apply`, since the defaults depend on the edit style, format and alignment
    // that the entry has set.
    if (object.kind == Kind::Column)
        add_column_defaults(object, definition_.columns[object.column - 1].type, entry, definition_.style);
    return object;
}

Object Canvas::make_caption(const Setting& caption, const QString& field, Alignment alignment,
                            Band band) const {
    if (caption.kind == Setting::Kind::Switch)
        caption.fail("a text is expected");
    Object object = plain(Kind::Text);
    // The caption of salary is called salary_t. Name, alignment and band are set before `apply`,
    // so the caption's own table can replace them.
    object.name = field.isEmpty() ? field : field + "_t";
    object.alignment = alignment;
    object.band = band;
    apply(object, caption.spelt_out("text"), {});
    return object;
}

const Object& Canvas::add(Object object, Box box) {
    const auto fill = [](int& coordinate, int otherwise) {
        // An unset value in the box leaves the coordinate unset, which is how headings reach
        // `size_bands` without a `y`. Values that the entry gave are not touched.
        if (coordinate == unset && otherwise != unset)
            coordinate = within_reach(otherwise);
    };
    fill(object.x, box.x);
    fill(object.y, box.y);
    fill(object.width, box.width);
    fill(object.height, box.height);
    return objects_.emplace_back(std::move(object));
}

const Object* Canvas::find(const QString& name) const {
    // Names are not unique yet at this stage; the first object with the name is taken.
    const auto found = std::ranges::find(objects_, name, &Object::name);
    return found == objects_.end() ? nullptr : &*found;
}

int Canvas::right() const {
    int edge = 0;
    for (const Object& object : objects_)
        if (object.visible && object.band == Band{})
            edge = std::max(edge, object.x + object.width);
    return within_reach(edge);
}

int Canvas::bottom(Band band) const {
    int edge = 0;
    // Objects without a `y` are left out, as the marker is the smallest int and no position. A
    // line also takes up the width of its pen.
    for (const Object& object : objects_)
        if (object.band == band && object.y != unset)
            edge =
                std::max(edge, object.y + object.height + (object.kind == Kind::Line ? object.pen_width : 0));
    return within_reach(edge);
}

// At 9 points a line of text takes 64 units, and a GBK byte (a digit, or half a Chinese character) 30 at
// most.
constexpr int base_points = 9;

namespace {

/// A text breaks into lines at CR LF, CR or LF.
QStringList lines_of(const QString& text) {
    // CR LF stands first in the pattern, or it would count as two breaks.
    static const QRegularExpression line_break("\r\n|\r|\n");
    // An empty text gives one empty line, so its height is that of one line.
    return text.split(line_break);
}

} // namespace

int text_width(const QString& text, const Font& font) {
    qsizetype bytes = 0;
    for (const QString& line : lines_of(text))
        bytes = std::max(bytes, gbk::length(line));
    // The widest line counts. Two Chinese characters are 4 bytes: 120 units at 9 points, 160 at
    // 12. Multiplying before dividing keeps the rounding loss below one unit.
    return within_reach(bytes * 30 * std::abs(font.height) / base_points);
}

int text_height(const QString& text, const Font& font) {
    return within_reach(lines_of(text).size() * 64 * std::abs(font.height) / base_points);
}

} // namespace riri::dw
