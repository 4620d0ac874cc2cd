/*
 * Lays objects out as a form, with labels beside fields in lines that share one grid of slots.
 * lay_out_form first reads the `form` setting, or lines flowed from `columns`, into Line and Slot
 * values, because the grid needs the widest label of all lines before anything can be placed.
 * FormGrid then tells where a slot's label and field begin and end, and the place functions add
 * objects to the canvas from the top down. The edges of placed slots are kept so that rule_table
 * can draw cells around them last.
 */
#include "runtime/datawindow/stored/canvas.h"
#include "runtime/datawindow/stored/object_settings.h"

#include <algorithm>

namespace riri::dw {
namespace {

constexpr int margin = 36;
constexpr int gap_after_label = 16;
constexpr int gap_between_slots = 40;
constexpr int gap_between_lines = 20;
constexpr int usual_line_height = 108;
constexpr int usual_field_width = 640;
constexpr int least_field_width = 160;
constexpr int most_slots = 32;
constexpr Color rule_color = 0xd8d0cc;

/// One place in a line: a field with its label, and perhaps a unit or a button after it.
struct Slot {
    Object field;
    std::optional<Object> label;
    std::optional<Object> after;
    // Index of the grid slot it starts in. read_line sets it, counting the gaps and spans before
    // it.
    int first = 0;
    /// 0 for the rest of the line.
    int span = 1;
    int lines = 1;
};

struct Line {
    std::optional<Object> caption;
    std::vector<Slot> slots;
    // Grid slots taken up, gaps included. FormGrid has at least this many, which keeps `first +
    // span - 1` a valid index in place_slot.
    int length = 0;
    bool is_rule = false;
};

// A width that was set wins. Otherwise the text is measured: a plain text 100 wide gives 116,
// while other kinds get padding and are at least 100 wide.
int caption_width(const Object& caption) {
    if (caption.width != Canvas::unset)
        return caption.width;
    const int text = text_width(caption.text, caption.font);
    return caption.kind == Object::Kind::Text ? text + gap_after_label : std::max(text + padding_across, 100);
}

// `label` wins over `heading`. A heading loses its line breaks and gains a colon, but an empty one
// stays empty, so that the check at the end still finds no text and gives no label.
std::optional<Object> label_of(const Canvas& canvas, const Setting& entry, const QString& field) {
    const Setting* label = entry.find(u"label");
    const Setting* heading = entry.find(u"heading");
    if (!label && !heading)
        return std::nullopt;
    Setting caption = label ? *label : heading->spelt_out("text").at(u"text");
    if (!label && !caption.content.isEmpty())
        caption.content = caption.content.remove('\n') + ':';
    Object object = canvas.make_caption(caption, field, Alignment::Right, {});
    return object.text.isEmpty() ? std::nullopt : std::optional(std::move(object));
}

Slot read_slot(const Canvas& canvas, const Setting& reference) {
    const Setting entry = canvas.entry_for(reference);
    Slot slot{canvas.make(entry, {u"span", u"lines", u"after", u"label"})};
    slot.label = label_of(canvas, entry, slot.field.name);
    if (const Setting* after = entry.find(u"after"))
        slot.after = canvas.make(canvas.entry_for(after->spelt_out("text")));
    // 0 stands for `rest`, so a number is held to 1 or more and can never be taken for it.
    slot.span = entry.text(u"span") == u"rest" ? 0 : std::clamp(entry.number(u"span", 1), 1, most_slots);
    slot.lines = std::clamp(entry.number(u"lines", 1), 1, 50);
    // Only a plain edit column becomes multi-line by being tall; `|=` keeps a multi-line setting
    // that the entry made itself.
    slot.field.edit.multi_line |= slot.lines > 1 && slot.field.kind == Object::Kind::Column &&
                                  slot.field.edit.style == Edit::Style::Edit;
    return slot;
}

// A text of "-" is a rule, anything else that is no list is a bold caption, and a list is a row of
// slots in which an empty text leaves a gap.
Line read_line(const Canvas& canvas, const Setting& setting) {
    Line line;
    if (setting.kind == Setting::Kind::Text && setting.content == "-")
        return {.is_rule = true};
    if (!setting.is_list()) {
        line.caption = canvas.make_caption(setting, {}, Alignment::Left, {});
        line.caption->font.weight = bold_weight;
        return line;
    }
    for (const Setting& reference : setting.items) {
        const bool is_gap = reference.kind == Setting::Kind::Text && reference.content.isEmpty();
        if (!is_gap)
            line.slots.emplace_back(read_slot(canvas, reference)).first = line.length;
        // A `rest` slot has span 0 but still counts as one. With a first slot of span 2, then a
        // gap, then another slot, `first` is 0 for the one and 3 for the other, and the length is
        // 4.
        line.length += is_gap ? 1 : std::max(line.slots.back().span, 1);
        if (line.length > most_slots)
            setting.fail("the line is too long");
    }
    return line;
}

/// The lines of a form that lists none: every column with a label or heading, `across` to a line.
std::vector<Setting> flowed_lines(const Setting& settings) {
    const int across = settings.number(u"across", 2);
    std::vector<Setting> lines;
    for (const Setting& column : settings.list(u"columns")) {
        if (column.find(u"at") || (!column.find(u"label") && !column.find(u"heading")))
            continue;
        // Five columns with `across` 2 give lines of 2, 2 and 1. With `across` at zero or below,
        // each column gets a line of its own.
        if (lines.empty() || std::ssize(lines.back().items) >= across)
            lines.push_back({.kind = Setting::Kind::List, .place = column.place});
        lines.back().items.push_back(column.at(u"name"));
    }
    return lines;
}

/// Shares a form's width among its slots: each has labels as wide as its widest, and all have equal fields.
class FormGrid {
public:
    FormGrid(const std::vector<Line>& lines, const Setting& settings) {
        for (const Line& line : lines) {
            label_widths_.resize(std::max<std::size_t>(label_widths_.size(), line.length));
            for (const Slot& slot : line.slots)
                if (slot.label)
                    label_widths_[slot.first] =
                        std::max(label_widths_[slot.first], caption_width(*slot.label) + gap_after_label);
        }
        // field_width_ is still 0 here, so right() adds up just the margin, labels and gaps. For a
        // width of 2000 and labels of 200 and 300 that is 576, which leaves 2000 - 576 - 36 =
        // 1388, or 694 for each field. The least field width can push the form past the width
        // asked for.
        const int spare = settings.number(u"width", 0) - right(count() - 1) - margin;
        field_width_ =
            settings.find(u"width") ? std::max(spare / count(), least_field_width) : usual_field_width;
    }

    int count() const { return static_cast<int>(label_widths_.size()); }
    // left, field_left and right call one another back to slot 0, where the margin ends the chain.
    int left(int slot) const { return slot == 0 ? margin : right(slot - 1) + gap_between_slots; }
    int field_left(int slot) const { return left(slot) + label_widths_[slot]; }
    int right(int slot) const { return field_left(slot) + field_width_; }
    int width() const { return right(count() - 1) - margin; }

private:
    // Starts with one slot, so that a form without slots neither divides by zero nor asks for slot
    // -1.
    std::vector<int> label_widths_{0};
    int field_width_ = 0;
};

/// Where a placed slot begins, where its field begins and where it ends.
struct SlotEdges {
    int left = 0;
    int field = 0;
    int right = 0;
};

SlotEdges place_slot(Canvas& canvas, const Slot& slot, const FormGrid& grid, int y, int line_height) {
    const int height = line_height - gap_between_lines;
    const int left = grid.left(slot.first);
    const int x = grid.field_left(slot.first);
    const int right = grid.right((slot.span == 0 ? grid.count() : slot.first + slot.span) - 1);
    const int after_width = slot.after ? caption_width(*slot.after) : 0;
    // A unit or button takes its room out of the field's share, so the slot still ends at the
    // grid's edge unless the least width forces the field wider.
    const int width =
        std::max(right - x - (slot.after ? after_width + gap_after_label : 0), least_field_width / 2);

    if (slot.label)
        canvas.add(*slot.label, {left, y, x - left - gap_after_label, height});
    const Object field = canvas.add(slot.field, {x, y, width, height + (slot.lines - 1) * line_height});
    // What follows the field is placed from the box that add returned, which need not be the one
    // asked for.
    int end = field.x + field.width;
    if (slot.after)
        end = canvas.add(*slot.after, {end + gap_after_label, field.y, after_width, height}).x + after_width;
    return {left, x, std::max(end, right)};
}

void draw_line(Canvas& canvas, int x, int y, int width, int height) {
    canvas.add({.kind = Object::Kind::Line,
                .x = Canvas::unset,
                .y = Canvas::unset,
                .width = Canvas::unset,
                .height = Canvas::unset},
               {x, y, width, height});
}

/// Rules each line of slots into cells: one for each label and one for each field, closed on the right at the
/// widest line.
void rule_table(Canvas& canvas, const std::vector<std::pair<int, std::vector<SlotEdges>>>& rows, int bottom) {
    if (rows.empty())
        return;
    int right = 0;
    for (const auto& [y, slots] : rows)
        for (const SlotEdges& slot : slots)
            right = std::max(right, slot.right);
    // The frame lies outside the slots, halfway into the margin. Row borders likewise lie in the
    // middle of the gap above a line: rows at y 36 and 144 have their tops at 26 and 134.
    const int left = margin / 2;
    right += gap_between_slots / 2;
    const auto top_of = [](int y) { return y - gap_between_lines / 2; };
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int top = top_of(rows[row].first);
        const int next = row + 1 < rows.size() ? top_of(rows[row + 1].first) : bottom - gap_between_lines / 2;
        draw_line(canvas, left, top, right - left, 0);
        for (const SlotEdges& slot : rows[row].second) {
            // The first slot needs no border of its own here, since the frame's left side serves
            // for it.
            if (slot.left > margin)
                draw_line(canvas, slot.left - gap_between_slots / 2, top, 0, next - top);
            draw_line(canvas, slot.field - gap_after_label / 2, top, 0, next - top);
        }
        draw_line(canvas, left, top, 0, next - top);
        draw_line(canvas, right, top, 0, next - top);
    }
    draw_line(canvas, left, bottom - gap_between_lines / 2, right - left, 0);
}

void place_rule(Canvas& canvas, const FormGrid& grid, int y) {
    canvas.add({.kind = Object::Kind::Line,
                .x = Canvas::unset,
                .y = Canvas::unset,
                .width = Canvas::unset,
                .color = rule_color},
               {margin, y, grid.width(), 0});
}

void place_caption(Canvas& canvas, const Object& caption, const FormGrid& grid, int y, int line_height) {
    const int height = line_height - gap_between_lines;
    canvas.add(caption, {margin, y, grid.width(), height});
    place_rule(canvas, grid, y + height);
}

} // namespace

void lay_out_form(Canvas& canvas) {
    const Setting& settings = canvas.settings();
    const Setting* listed = settings.find(u"form");
    std::vector<Line> lines;
    for (const Setting& line : listed ? listed->list() : flowed_lines(settings))
        lines.push_back(read_line(canvas, line));

    const FormGrid grid(lines, settings);
    // The lower limit leaves a height of at least 20 once the gap between lines is taken off.
    const int line_height =
        std::clamp(settings.number(u"line_height", usual_line_height), 2 * gap_between_lines, 400);
    const bool ruled = settings.on(u"ruled");
    std::vector<std::pair<int, std::vector<SlotEdges>>> ruled_rows;
    int y = margin;
    for (const Line& line : lines) {
        if (line.is_rule) {
            place_rule(canvas, grid, y);
            y += gap_between_lines;
            continue;
        }
        // A caption, or a line of nothing but gaps, still takes one line. A slot of 3 lines at the
        // usual height is 88 + 2 * 108 = 304 high and moves y by 324, which keeps the gap of 20.
        int tallest = 1;
        if (line.caption)
            place_caption(canvas, *line.caption, grid, y, line_height);
        std::vector<SlotEdges> edges;
        for (const Slot& slot : line.slots) {
            edges.push_back(place_slot(canvas, slot, grid, y, line_height));
            tallest = std::max(tallest, slot.lines);
        }
        if (!edges.empty())
            ruled_rows.emplace_back(y, std::move(edges));
        y += tallest * line_height;
    }
    if (ruled)
        rule_table(canvas, ruled_rows, y);

    // Columns with a position of their own are left out of flowed lines and added here, unless the
    // form listed them and they are already on the canvas.
    for (const Setting& column : settings.list(u"columns"))
        if (column.find(u"at") && !canvas.find(column.at(u"name").name()))
            canvas.add(canvas.make(canvas.entry_for(column.at(u"name"))), {});
}

} // namespace riri::dw
