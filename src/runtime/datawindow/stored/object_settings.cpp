/*
 * Applies one key of an object's entry to the object. apply_setting looks the key up first among
 * those that need code of their own and then among those that merely rename a property, and in
 * both cases asks whether the object's kind has the property concerned. The setters for special
 * keys either pass single values on to set, which assigns by property name, or write to the
 * object's font, edit and expressions directly.
 */
#include "runtime/datawindow/stored/object_settings.h"

#include "runtime/datawindow/text/entries.h"

namespace riri::dw {
namespace {

/// The keys that are just a property under a shorter name.
const QHash<QString, QString> plain_keys = {
    {"name", "name"},
    {"band", "band"},
    {"x", "x"},
    {"y", "y"},
    {"width", "width"},
    {"height", "height"},
    {"auto_height", "height.autosize"},
    {"visible", "visible"},
    {"align", "alignment"},
    {"border", "border"},
    {"color", "color"},
    {"pen_width", "pen.width"},
    {"tag", "tag"},
    {"format", "format"},
    {"suppress_repeats", "suppress"},
    {"text", "text"},
    {"button", "text"},
    {"picture", "filename"},
    {"compute", "expression"},
    {"report", "dataobject"},
    {"tab", "tabsequence"},
    {"protect", "protect"},
    {"required", "edit.required"},
    {"display_only", "edit.displayonly"},
    {"limit", "edit.limit"},
    {"case", "edit.case"},
    {"password", "edit.password"},
    {"multi_line", "edit.autovscroll"},
    {"auto_select", "edit.autoselect"},
    {"empty_is_null", "edit.nilisnull"},
    {"mask", "editmask.mask"},
    {"allow_edit", "dddw.allowedit"},
    {"across", "radiobuttons.columns"},
};

// The property is looked up inside the callback as well, so that blame covers an unsuitable
// property as much as a bad value.
void set(Object& object, const QString& property, const Setting& setting) {
    const QString& value = setting.text();
    setting.blame([&] { assign(object, settable_property(properties_of(object.kind), property), value); });
}

void set_box(Object& object, const Setting& setting) {
    // Called for its check alone: the loop below steps through four items without looking for the
    // end of the list.
    setting.numbers(4);
    auto value = setting.items.begin();
    for (const char* property : {"x", "y", "width", "height"})
        set(object, property, *value++);
}

void set_ends(Object& line, const Setting& setting) {
    setting.numbers(4);
    // Clears the old box first, so that no earlier measure mixes with the ends set below.
    line.x = line.y = line.width = line.height = 0;
    auto value = setting.items.begin();
    for (const char* property : {"x1", "y1", "x2", "y2"})
        set(line, property, *value++);
}

void set_background(Object& object, const Setting& setting) {
    set(object, "background.color", setting);
    // Has to follow the assignment above, as it is worked out from the new colour.
    object.opaque = object.background != color::transparent;
}

// A key that is not given keeps the font's present value, so a table with just `italic` leaves the
// face and size alone.
void set_font(Object& object, const Setting& setting) {
    setting.allow_only({u"face", u"size", u"bold", u"italic", u"underline"});
    Font& font = object.font;
    font.face = setting.text(u"face", font.face);
    // Sizes are held as negative heights: a size of 10 becomes -10, and a present height of -12 is
    // turned to 12 and back when no size is given.
    font.height = -std::clamp(setting.number(u"size", -font.height), 1, 200);
    // Weights are brought down to two. Even without `bold`, 900 becomes 700, and anything below
    // 700 becomes the default weight.
    font.weight = setting.on(u"bold", font.weight >= bold_weight) ? bold_weight : Font().weight;
    font.italic = setting.on(u"italic", font.italic);
    font.underline = setting.on(u"underline", font.underline);
}

/// Without quotes, TOML reads the key background.color as a table within a table.
void set_expressions(Object& object, const Setting& table, const QString& prefix) {
    // `background.color` without quotes arrives as `background` holding `color`; the inner call
    // gets the prefix "background." and so arrives at the same name as the quoted key.
    for (const Setting& setting : table.table()) {
        const QString name = prefix + setting.key.toLower();
        const auto* property = find_property(properties_of(object.kind), name);
        if (setting.is_table())
            set_expressions(object, setting, name + '.');
        else if (!property || !property->is(trait::per_row) || setting.text().trimmed().isEmpty())
            setting.fail("this cannot be an expression");
        else
            object.expressions[name] = setting.text().trimmed();
    }
    // An expression for the background needs an opaque object for its colour to show. `|=` leaves
    // an object that is already opaque as it is.
    object.opaque |= object.expressions.contains("background.color");
}

void set_spin(Object& object, const Setting& setting) {
    // A text is the range itself and also turns the spin on. A plain switch leaves the range
    // empty.
    const bool has_range = setting.kind == Setting::Kind::Text;
    object.edit.spin = has_range || setting.on();
    object.edit.spin_range = has_range ? setting.text() : QString();
}

void set_drop_down(Object& object, const Setting& setting) {
    // Brings the short form, a bare name, into the shape of the table, so that the rest reads one
    // form.
    const Setting list = setting.spelt_out("name");
    list.allow_only({u"name", u"data", u"display", u"width", u"lines"});
    set(object, "dddw.name", list.at(u"name"));
    object.edit.data_column = list.text(u"data", "row_id").trimmed().toLower();
    object.edit.display_column = list.text(u"display", "name").trimmed().toLower();
    object.edit.list_width = std::max(list.number(u"width", 0), 0);
    object.edit.list_lines = std::max(list.number(u"lines", 0), 0);
}

/// A table from stored value to shown text, or a list of texts that are stored as shown.
void set_codes(Object& object, const Setting& setting) {
    // New codes replace the old ones. Each pair holds the shown text first and the stored value
    // second: `A = "Active"` gives {"Active", "A"}, and a list item "Low" gives {"Low", "Low"}.
    object.edit.codes.clear();
    for (const Setting& code : setting.is_list() ? setting.list() : setting.table())
        object.edit.codes.push_back({code.text(), setting.is_list() ? code.text() : code.key});
}

// The style is a template argument so that each instance fits the plain function pointer in
// SpecialKey.
template <Edit::Style style>
void set_choices(Object& object, const Setting& setting) {
    object.edit.style = style;
    set_codes(object, setting);
}

void set_check_box(Object& object, const Setting& setting) {
    Edit& edit = object.edit;
    if (setting.is_table()) {
        setting.allow_only({u"on", u"off", u"caption"});
        edit.on = setting.text(u"on", edit.on);
        edit.off = setting.text(u"off", edit.off);
        edit.caption = setting.text(u"caption");
    }
    // A table makes a check box whatever it holds. A plain `false` changes nothing, so the style
    // set before stays.
    if (setting.is_table() || setting.on())
        edit.style = Edit::Style::CheckBox;
}

void set_arguments(Object& report, const Setting& setting) {
    for (const Setting& argument : setting.list())
        report.arguments << argument.text();
}

// `property` is merely a test of the object's kind; `apply` may set quite different ones, as
// `rectangle` asks for pen.width and sets the box.
struct SpecialKey {
    /// The key fits the kinds of object that have this property.
    QStringView property;
    void (*apply)(Object&, const Setting&);
};

const QHash<QString, SpecialKey> special_keys = {
    {"at", {u"x", set_box}},
    {"rectangle", {u"pen.width", set_box}},
    {"line", {u"x1", set_ends}},
    {"background", {u"background.color", set_background}},
    {"font", {u"font.face", set_font}},
    {"expressions", {u"x", [](Object& object, const Setting& table) { set_expressions(object, table, {}); }}},
    {"spin", {u"edit.style", set_spin}},
    {"dddw", {u"edit.style", set_drop_down}},
    {"list", {u"edit.style", set_choices<Edit::Style::DropDownList>}},
    {"radio", {u"edit.style", set_choices<Edit::Style::RadioButtons>}},
    {"codes", {u"edit.style", set_codes}},
    {"checkbox", {u"edit.style", set_check_box}},
    {"arguments", {u"nest_arguments", set_arguments}},
};

} // namespace

bool apply_setting(Object& object, const Setting& setting) {
    const auto has = [&](QStringView property) {
        return find_property(properties_of(object.kind), property) != nullptr;
    };
    // A special key on an unsuitable kind falls through to the plain keys. An unknown key gives an
    // empty property name there, for which has must find nothing if the answer is to be false.
    if (const auto special = special_keys.find(setting.key);
        special != special_keys.end() && has(special->property))
        special->apply(object, setting);
    else if (const QString property = plain_keys.value(setting.key); has(property))
        set(object, property, setting);
    else
        return false;
    return true;
}

} // namespace riri::dw
