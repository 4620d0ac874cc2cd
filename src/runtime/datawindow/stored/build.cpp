/*
 * Turns composed settings into a `Definition` in stages that hand it on from one to the next. The
 * style comes first, since later checks and the layout depend on it; then the result set, groups
 * and cross-tab, whose columns the layout looks up by name or number. Objects gather on a `Canvas`
 * while they are placed, and move into the definition once the bands are sized, to be given unique
 * names and then a tab order. The layout of a cross-tab works with the source's columns, and the
 * last stage swaps these for the row keys. A setting that does not fit is reported by `fail` on
 * that setting, which ends the build.
 */
#include "runtime/datawindow/stored/build.h"

#include "runtime/datawindow/stored/canvas.h"
#include "runtime/datawindow/text/entries.h"
#include "runtime/datawindow/text/notation.h"
#include "runtime/datawindow/text/scanner.h"

namespace riri::dw {
namespace {

// The gap between tab positions, so fields in a row get 10, 20, 30.
constexpr int tab_step = 10;
constexpr int form_bottom_margin = 16;

template <class Owner>
void set(Owner& owner, Properties<Owner> properties, const QString& name, const Setting& setting) {
    const QString& value = setting.text();
    setting.blame([&] { assign(owner, settable_property(properties, name), value); });
}

/// Sets the properties that `keys` give for a table's keys; a list feeds several, one item each.
template <class Owner>
void set_all(Owner& owner, Properties<Owner> properties, const Setting& table,
             const QHash<QString, QStringList>& keys) {
    // A key that `keys` does not list gives no names and is passed over in silence. Callers for
    // which a foreign key is an error call `allow_only` first.
    for (const Setting& setting : table.table()) {
        const QStringList names = keys.value(setting.key);
        if (names.size() > 1)
            setting.numbers(static_cast<int>(names.size()));
        // A key with one name takes the setting whole. With several, item N goes to name N, so the
        // order of the names in `keys` is the order in which the items are written.
        for (qsizetype index = 0; index < names.size(); ++index)
            set(owner, properties, names[index], names.size() > 1 ? setting.items[index] : setting);
    }
}

void read_general(Definition& definition, const Setting& settings) {
    // This is just the starting value: a `style` key is applied by `set_all` right after and
    // replaces it. Settings with `form` and no `style` become a form, and settings with neither
    // become a grid.
    definition.style = settings.find(u"form") ? Style::Form : Style::Grid;
    set_all(definition, definition_properties(), settings,
            {{"style", {"style"}}, {"color", {"color"}}, {"read_only", {"readonly"}}, {"zoom", {"zoom"}}});
    // Checked after `set_all`, when the style is final. Tabular is let through because a tabular
    // report may repeat a block of form lines for its rows.
    if (const Setting* lines = settings.find(u"form");
        lines && definition.style != Style::Form && definition.style != Style::Tabular)
        lines->fail("the style is neither \"form\" nor \"tabular\"");
    if (const Setting* print = settings.find(u"print")) {
        print->allow_only({u"document_name", u"orientation", u"paper", u"margins"});
        // Two numbers for `paper` are width and height; four for `margins` are left, top, right
        // and bottom, in that order.
        set_all(definition, definition_properties(), *print,
                {{"document_name", {"print.documentname"}},
                 {"orientation", {"print.orientation"}},
                 {"paper", {"print.paper.width", "print.paper.height"}},
                 {"margins",
                  {"print.margin.left", "print.margin.top", "print.margin.right", "print.margin.bottom"}}});
    }
}

constexpr int crosstab_value_width = 240;

/// A list of `least` to `most` entries.
std::span<const Setting> counted(const Setting& entry, QStringView key, int least, int most) {
    // The limits are inclusive, and a single value written without a list counts as a list of one.
    // The span points into `entry`, which has to outlive it.
    const std::span<const Setting> items = entry.at(key).one_or_more();
    if (std::ssize(items) < least || std::ssize(items) > most)
        entry.at(key).fail(QString("give %1 to %2 of these").arg(least).arg(most));
    return items;
}

CrosstabValue read_crosstab_value(const Setting& written, qsizetype index) {
    // A value written as plain text is read as a table with just `value`, so both forms go through
    // the same code below.
    const Setting entry = written.spelt_out("value");
    entry.allow_only({u"name", u"value", u"width", u"format", u"align", u"heading"});
    // Without a `name`, the values are called val, val_1 and val_2 by their position. Names are
    // put in lower case here, before they are compared with columns and with each other.
    CrosstabValue value{.name =
                            entry.text(u"name", index == 0 ? "val" : QString("val_%1").arg(index)).toLower(),
                        .expression = entry.at(u"value").text().trimmed(),
                        .width = entry.number(u"width", crosstab_value_width),
                        .format = entry.text(u"format")};
    if (!is_name(value.name))
        entry.fail(QString("\"%1\" cannot be a name").arg(value.name));
    if (const Setting* align = entry.find(u"align")) {
        // A scratch object, so that the alignment is parsed by the same property code as a
        // column's. Nothing but its alignment is kept.
        Object shown;
        align->blame([&] {
            assign(shown, settable_property(properties_of(Object::Kind::Column), "alignment"), align->text());
        });
        value.alignment = shown.alignment;
    }
    return value;
}

/// What the cross-tab turns the source's rows into. The layout still sees the source's columns.
void read_crosstab(Definition& definition, const Setting& settings) {
    const Setting* written = settings.find(u"crosstab");
    if (written && definition.style != Style::Crosstab)
        written->fail("the style is not \"crosstab\"");
    // The style and the `crosstab` table need each other: either one without the other fails.
    if (!written) {
        if (definition.style == Style::Crosstab)
            settings.fail("a cross-tab needs \"crosstab\"");
        return;
    }
    written->allow_only({u"rows", u"columns", u"values"});
    Crosstab& crosstab = definition.crosstab.emplace();
    for (const Setting& name : counted(*written, u"rows", 1, 4)) {
        // Column numbers start at 1, so 0 means that no column has the name.
        if (definition.column_number(name.text()) == 0)
            name.fail(QString("there is no column \"%1\"").arg(name.text()));
        crosstab.rows << name.name();
    }
    for (const Setting& level : counted(*written, u"columns", 1, 2))
        crosstab.levels << level.text().trimmed();
    const std::span<const Setting> values = counted(*written, u"values", 1, 3);
    // The range of 1 to 3 lets two through, so that count is turned away separately.
    if (values.size() == 2)
        written->at(u"values").fail("give one value or three");
    for (const Setting& value : values) {
        // The index is the size before the push, so the first value gets 0. Values stay in the
        // order of their entries, and `add_value_captions` pairs the two by position.
        crosstab.values.push_back(read_crosstab_value(value, std::ssize(crosstab.values)));
        const QString& name = crosstab.values.back().name;
        // The new value is already in the list and counts itself once, so a count above 1 is a
        // real duplicate. Names must also differ from the source's columns, because `under` takes
        // either kind of name.
        if (definition.column_number(name) != 0 ||
            std::ranges::count(crosstab.values, name, &CrosstabValue::name) > 1)
            value.fail(QString("there is already a column \"%1\"").arg(name));
    }
}

/// The cross-tab's own columns are its row keys until it is retrieved, and what stands under a value waits
/// for the columns of that value.
void finish_crosstab(Definition& definition, const Setting& settings) {
    if (!definition.crosstab)
        return;
    Crosstab& crosstab = *definition.crosstab;
    std::vector<Column> keys;
    std::vector<int> numbers;
    // `numbers` and `keys` run in parallel: position N holds a key's number in the source and its
    // column. The key columns are copies, so clearing their update flags leaves the source's
    // columns as they were.
    for (const QString& name : crosstab.rows) {
        numbers.push_back(definition.column_number(name));
        keys.push_back(definition.columns[numbers.back() - 1]);
        keys.back().updatable = keys.back().key = false;
    }
    // Objects that belong to no grid cell are ruled out first; the others are matched by the name
    // that `place_object` or `add_value_captions` stored in `grid_cell`.
    const auto stands_under_value = [&](const Object& object) {
        return !object.grid_cell.isEmpty() &&
               std::ranges::find(crosstab.values, object.grid_cell, &CrosstabValue::name) !=
                   crosstab.values.end();
    };
    // Copied out before they are erased, and before the renumbering below. So objects under a
    // value keep the source's column numbers and may show a column that is no row key.
    for (const Object& object : definition.objects)
        if (stands_under_value(object))
            crosstab.repeated.push_back(object);
    std::erase_if(definition.objects, stands_under_value);
    for (Object& object : definition.objects) {
        if (object.kind != Object::Kind::Column)
            continue;
        // From a number in the source to a position among the keys. With source columns a, b, c
        // and rows c, a, `numbers` is 3, 1: an object that shows column 3 now shows 1, and one
        // that shows column 1 shows 2.
        const auto key = std::ranges::find(numbers, object.column);
        if (key == numbers.end())
            settings.at(u"crosstab")
                .fail(QString("\"%1\" is no row key, so it cannot be shown").arg(object.name));
        object.column = static_cast<int>(key - numbers.begin()) + 1;
    }
    // The source's columns move into the cross-tab and the keys take their place in one step. It
    // comes last because the loops above look columns up by their source numbers.
    crosstab.source = std::exchange(definition.columns, std::move(keys));
    definition.update_table.clear();
}

void read_groups(Definition& definition, const Setting& settings) {
    for (const Setting& setting : settings.list(u"groups")) {
        // A group written as a bare name or list is read as its `by`.
        const Setting entry = setting.spelt_out("by");
        entry.allow_only({u"by", u"new_page"});
        Group& group = definition.groups.emplace_back();
        for (const Setting& name : entry.at(u"by").one_or_more())
            group.by << name.name();
        group.new_page = entry.on(u"new_page");
    }
}

/// The value of a cross-tab that the name is of, if any.
const CrosstabValue* crosstab_value(const Definition& definition, const Setting& name) {
    if (!definition.crosstab)
        return nullptr;
    // The pointer leads into the definition's own list and holds as long as that list does not
    // change.
    const std::vector<CrosstabValue>& values = definition.crosstab->values;
    const auto found = std::ranges::find(values, name.name(), &CrosstabValue::name);
    return found == values.end() ? nullptr : &*found;
}

// Finds an object that is already on the canvas, so `under` can name cells of the layout and
// earlier entries of `objects`, but not later ones. The reference is good until the next
// `Canvas::add`.
const Object& placed(const Canvas& canvas, const Setting& name) {
    const Object* object = canvas.find(name.name());
    if (!object)
        name.fail(QString("\"%1\" is not shown").arg(name.text()));
    return *object;
}

/// An entry of `objects`. It reaches to the right edge of the detail band, or lies `under` one or more cells.
void place_object(Canvas& canvas, const Setting& written) {
    Setting entry = canvas.entry_for(written);
    Object object = canvas.make(entry, {u"under"});
    // An `x` that the entry gives also moves the start of the default width: with a right edge of
    // 1000 and an `x` of 200, the width is 800, or more if the text needs it.
    const int x = object.x == Canvas::unset ? 0 : object.x;
    Box box{x, 0, std::max(canvas.right() - x, text_width(object.text, object.font) + padding_across),
            text_height(object.text, object.font) + padding_down};

    // A computed field takes over the look of what it lies under, but just where nothing else is
    // set: its own `align` or a format that it already has is kept. Other kinds of object are left
    // alone.
    const auto show_like = [&](Alignment alignment, const QString& format) {
        if (object.kind == Object::Kind::Compute && !entry.find(u"align"))
            object.alignment = alignment;
        if (object.kind == Object::Kind::Compute && object.format.isEmpty())
            object.format = format;
    };
    // An empty list counts as no `under` at all.
    if (const Setting* under = entry.find(u"under"); under && !under->one_or_more().empty()) {
        const std::span<const Setting> cells = under->one_or_more();
        if (const CrosstabValue* value = crosstab_value(canvas.definition(), cells.front())) {
            if (cells.size() > 1)
                under->fail("a value of the cross-tab is repeated by itself, so it stands alone here");
            // The object is placed as if its column began at 0, with the value's width.
            // `finish_crosstab` recognises it by `grid_cell` and sets it aside for the columns of
            // that value.
            box.x = 0;
            box.width = value->width;
            object.grid_cell = value->name;
            show_like(value->alignment, value->format);
        } else {
            const Object& first = placed(canvas, cells.front());
            const Object& last = placed(canvas, cells.back());
            // Spans from the left edge of the first cell to the right edge of the last. With a at
            // 0, b at 300 and c at 500 that is 100 wide, `under` a, c gives x 0 and width 600.
            // Cells between the two ends are not looked at.
            box.x = first.x;
            box.width = last.x + last.width - first.x;
            // An object under one single cell of a grid belongs to that cell; one that spans
            // several belongs to none.
            if (&first == &last && canvas.definition().is_grid())
                object.grid_cell = first.name;
            show_like(first.alignment, first.format);
        }
    }
    canvas.add(std::move(object), box);
}

/// A value's `heading` is its caption over each of its columns, in the lowest row of headings.
void add_value_captions(Canvas& canvas) {
    const std::optional<Crosstab>& crosstab = canvas.definition().crosstab;
    if (!crosstab)
        return;
    const std::span<const Setting> entries = canvas.settings().at(u"crosstab").at(u"values").one_or_more();
    std::vector<Object> captions;
    int height = 0;
    // `read_crosstab` pushed one value for each entry in this order, so the same index fits both
    // lists. An entry that is plain text has no `heading` and gets no caption.
    for (size_t index = 0; index < entries.size(); ++index) {
        const Setting* heading = entries[index].is_table() ? entries[index].find(u"heading") : nullptr;
        if (!heading)
            continue;
        const CrosstabValue& value = crosstab->values[index];
        Object& caption = captions.emplace_back(
            canvas.make_caption(*heading, value.name, Alignment::Center, {Band::Kind::Header}));
        caption.grid_cell = value.name;
        // Set directly rather than through the box, so the value's width wins over a width in the
        // heading's own table.
        caption.width = value.width;
        height = std::max(height, text_height(caption.text, caption.font) + padding_down + 8);
    }
    // One row: the captions are as high as the one of the most lines.
    for (Object& caption : captions)
        canvas.add(std::move(caption), {0, Canvas::unset, 0, height});
}

/// A computed field that nothing shows can still be read by name.
void add_hidden_computes(Canvas& canvas) {
    for (const Setting& column : canvas.settings().list(u"columns")) {
        // Runs after the layout and `objects` have added theirs, so a compute that any of them
        // shows is found here and not added twice.
        if (!column.find(u"compute") || canvas.find(column.at(u"name").name()))
            continue;
        Object object = canvas.make(canvas.entry_for(column.at(u"name")));
        object.visible = false;
        // The empty box fills coordinates that are still unset with 0, so the object takes no room
        // of its own.
        canvas.add(std::move(object), {});
    }
}

void read_bands(Definition& definition, const Setting& bands) {
    for (const Setting& setting : bands.table()) {
        const auto band = Band::parse(setting.key);
        // Stays null for a key that names no band as well as for a band that this definition does
        // not have; both fail alike.
        BandFormat* format = band ? definition.band(*band) : nullptr;
        if (!format)
            setting.fail("there is no such band");
        const Setting entry = setting.spelt_out("height");
        entry.allow_only({u"height", u"color", u"auto_height"});
        set_all(*format, band_properties(), entry,
                {{"height", {"height"}}, {"color", {"color"}}, {"auto_height", {"height.autosize"}}});
    }
}

/// Makes each band as high as its objects, unless `bands` says otherwise. Headings go to the bottom of
/// theirs.
void size_bands(Definition& definition, Canvas& canvas) {
    std::vector<Object>& objects = canvas.objects();
    for (const Object& object : objects) {
        BandFormat* band = definition.band(object.band);
        if (!band)
            continue;
        const int margin = definition.style == Style::Form && object.band == Band{} ? form_bottom_margin : 0;
        // An object without a `y` goes below everything placed in its band, so its height is added
        // to the band's lower edge. With a title that ends at 100 and headings 96 high, the header
        // becomes 196 high, and the headings then get a `y` of 100.
        const int height = canvas.bottom(object.band) + (object.y == Canvas::unset ? object.height : margin);
        // The present height is the lower limit, so a band can just grow in this loop and the
        // tallest need wins, whatever the order of the objects.
        band->height = std::clamp(height, band->height, notation::max_units);
        band->auto_height |= object.auto_height;
    }
    // Has to stand between the two loops: it replaces the computed heights, and the loop below
    // aligns the headings with the final ones.
    if (const Setting* bands = canvas.settings().find(u"bands"))
        read_bands(definition, *bands);
    for (Object& object : objects) {
        const BandFormat* band = definition.band(object.band);
        // If `bands` makes a band lower than a heading, the heading starts at 0 and not at a
        // negative `y`.
        if (object.y == Canvas::unset)
            object.y = band ? std::clamp(band->height - object.height, 0, notation::max_units) : 0;
    }
}

void set_tab_order(Definition& definition, const Setting* order) {
    // Fields are numbered by their order in the layout just in forms and grids. In other styles,
    // or with a `tab_order`, a field without a tab of its own gets 0.
    const bool by_layout = !order && (definition.style == Style::Form || definition.style == Style::Grid);
    int last = 0;
    const auto next = [&] { return last = std::min(last + tab_step, notation::max_units); };
    for (Object& object : definition.objects) {
        if (object.tab == Canvas::unset)
            object.tab = by_layout ? next() : 0;
        else if (by_layout && object.tab > 0)
            last = object.tab;
    }
    if (!order)
        return;
    // `last` is still 0 here, so the listed fields get 10, 20, 30 and lose any tab of their own.
    // Fields that are not listed keep theirs.
    for (const Setting& name : order->list()) {
        Object* field = definition.object(name.text());
        if (!field || field->kind != Object::Kind::Column)
            name.fail(QString("\"%1\" is not a column that is shown").arg(name.text()));
        field->tab = next();
    }
}

void read_objects(Definition& definition, const Setting& settings) {
    Canvas canvas(definition, settings);
    // A tabular report in form lines repeats the block for every row.
    if (settings.find(u"form"))
        lay_out_form(canvas);
    else
        lay_out_cells(canvas);
    // Whoever adds columns to the definition text finds the end of the table block by the text object after
    // it.
    std::ranges::stable_partition(canvas.objects(),
                                  [](const Object& object) { return object.kind == Object::Kind::Text; });
    // Added after the partition, so the captions and the objects below follow the layout's objects
    // and keep their own order.
    add_value_captions(canvas);
    for (const Setting& entry : settings.list(u"objects"))
        place_object(canvas, entry);
    // Comes after `objects`, to see what is shown, and before the names are claimed, so that
    // hidden fields get unique names too.
    add_hidden_computes(canvas);
    size_bands(definition, canvas);

    UniqueNames names;
    definition.objects = std::move(canvas.objects());
    // Names become unique here. `set_tab_order` comes after it because it looks fields up by these
    // names.
    for (Object& object : definition.objects)
        object.name = names.claim(wanted_name(definition, object));
    set_tab_order(definition, settings.find(u"tab_order"));
    definition.arrange_grid();
}

} // namespace

Definition build_definition(const Setting& settings) {
    settings.allow_only({u"style",  u"color",   u"read_only",   u"zoom",      u"print",       u"table",
                         u"select", u"where",   u"order_by",    u"arguments", u"update",      u"sort",
                         u"filter", u"columns", u"rows",        u"groups",    u"bands",       u"fields",
                         u"texts",  u"objects", u"tab_order",   u"show",      u"row_numbers", u"form",
                         u"width",  u"across",  u"line_height", u"crosstab",  u"ruled",       u"distinct"});
    // Each step needs the ones before it: the cross-tab check needs the style, row keys and layout
    // need the columns, and `finish_crosstab` needs the objects with their source column numbers.
    Definition definition;
    read_general(definition, settings);
    read_result_set(definition, settings);
    read_groups(definition, settings);
    read_crosstab(definition, settings);
    read_objects(definition, settings);
    finish_crosstab(definition, settings);
    return definition;
}

} // namespace riri::dw
