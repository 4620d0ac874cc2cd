/*
 * Defines tables of named properties, read and written as text, for each kind of object and for
 * the definition and its parts. An entry pairs a getter and a setter with trait flags; a null
 * setter marks a property that can only be read. member builds the usual entry from a notation and
 * a path of members, and the other builders vary it. The tables are built on first use and shared
 * from then on. They hold no data of any one object, as the owner is passed to each call.
 */
#include "runtime/datawindow/text/property_table.h"

#include "runtime/datawindow/definition_text.h"
#include "runtime/datawindow/properties.h"
#include "runtime/datawindow/text/notation.h"
#include "runtime/datawindow/text/scanner.h"

#include <array>

namespace riri::dw {
namespace {

using namespace notation;
using namespace trait;

// Entry n names the value n of Object::Kind, as kind_name and kind_named both convert by position.
// The length also sets how many tables properties_of builds, so a new kind needs its name here at
// the matching place.
constexpr std::array kinds{"column", "text", "compute", "line", "rectangle", "bitmap", "button", "report"};
constexpr std::array alignments{"left", "right", "center", "justify"};
constexpr std::array borders{"none", "shadow", "box", "resize", "underline", "lowered", "raised"};
constexpr std::array edit_styles{"edit", "editmask", "dddw", "ddlb", "checkbox", "radiobuttons"};
constexpr std::array letter_cases{"any", "upper", "lower"};
constexpr std::array styles{"form", "grid", "tabular", "crosstab", "composite"};
// Goes by the position of the style, like styles above: grid is "1" and crosstab "4". Form and
// tabular share "0", so a code does not lead back to one style, and the property has no setter.
constexpr std::array processing_codes{"0", "1", "0", "4", "5"};
constexpr std::array orientations{"default", "landscape", "portrait"};
constexpr std::array page_choices{"all", "even", "odd"};

// Never defined: it is only named inside decltype, where it derives the owner from the type of a
// member pointer.
template <class Owner, class Member>
Owner owner_of(Member Owner::*);

/// The property that lies at the end of a path of members.
template <class Notation, auto first, auto... rest, class Owner = decltype(owner_of(first))>
Property<Owner> member(QStringView name, unsigned traits = 0) {
    // The member pointers are template arguments, so the lambdas capture nothing. The fold applies
    // them from left to right: &Object::font, &Font::face gives owner.font.face.
    return {
        name, [](const Owner& owner) { return Notation::write(((owner.*first).*....*rest)); },
        [](Owner& owner, const QString& text) { return Notation::read(text, ((owner.*first).*....*rest)); },
        traits};
}

template <class Notation, auto setting>
Property<Object> edit(QStringView name, unsigned traits = 0) {
    return member<Notation, &Object::edit, setting>(name, traits);
}

/// Giving a column a mask or a list also gives it the style that uses it, and taking it away the plain style.
template <class Notation, auto setting, Edit::Style style>
Property<Object> style_source(QStringView name, unsigned traits) {
    Property<Object> property = edit<Notation, setting>(name, traits);
    // Replaces the setter and keeps the getter. Clearing the setting resets the style only if it
    // is the one that belongs here: an empty dddw.name leaves an edit mask column as it is. The
    // style changes before the text is read, which suits Text and Name, as they accept every text;
    // a notation that can refuse would leave the style changed.
    property.set = [](Object& object, const QString& text) {
        if (!text.isEmpty())
            object.edit.style = style;
        else if (object.edit.style == style)
            object.edit.style = Edit::Style::Edit;
        return Notation::read(text, object.edit.*setting);
    };
    return property;
}

template <class Notation, auto setting>
Property<Definition> print(QStringView name, unsigned traits = 0) {
    return member<Notation, &Definition::print, setting>(name, traits);
}

/// Accepted for the sake of generated definitions, though the look decides such things here.
template <class Owner>
Property<Owner> ignored(QStringView name) {
    // settable_property throws on a name it cannot find, so these entries are what lets such a
    // definition through. The value is dropped and reads back as empty.
    return {name, [](const Owner&) { return QString(); }, [](Owner&, const QString&) { return true; },
            derived | optional};
}

/// Moves one end of a line and leaves the other where it is.
template <int Object::*start, int Object::*extent, bool far_end>
Property<Object> line_end(QStringView name) {
    return {name,
            [](const Object& line) { return QString::number(line.*start + (far_end ? line.*extent : 0)); },
            [](Object& line, const QString& text) {
                // With x 10 and width 30 the ends are 10 and 40. Setting x1 to 20 gives x 20 and
                // width 20; setting x2 to 5 instead gives width -5, so a line may run backwards.
                // far_end serves as the index, 0 or 1.
                std::array ends{line.*start, line.*start + line.*extent};
                // Each end may reach a million either way, so their distance could be two million
                // and needs a limit of its own. A refusal leaves the line untouched, as only the
                // local copy has changed.
                if (!Units::read(text, ends[far_end]) || std::abs(ends[1] - ends[0]) > max_units)
                    return false;
                line.*start = ends[0];
                line.*extent = ends[1] - ends[0];
                return true;
            },
            derived};
}

using ObjectTable = std::vector<Property<Object>>;

// The left table is a copy, so the tables that are joined stay as they are. The order is kept,
// which edit.style relies on for its last place.
ObjectTable operator+(ObjectTable left, const ObjectTable& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// Shared by all kinds and put ahead of each kind's own properties. The per_row flag matters for
// reading: Formula::read splits "constant TAB expression" only where it is set, so x takes an
// expression that way and tag does not.
ObjectTable placement() {
    return {
        {u"type", [](const Object& object) { return kind_name(object.kind); }, nullptr, derived},
        member<Name, &Object::name>(u"name", fixed),
        member<Parsed, &Object::band>(u"band", structural),
        member<Units, &Object::x>(u"x", per_row),
        member<Units, &Object::y>(u"y", per_row),
        member<Units, &Object::width>(u"width", per_row),
        member<Units, &Object::height>(u"height", per_row),
        member<YesNo, &Object::auto_height>(u"height.autosize"),
        member<OneZero, &Object::visible>(u"visible", per_row),
        member<Name, &Object::grid_cell>(u"grid.cell", optional),
        member<Numbered<borders>, &Object::border>(u"border", per_row),
        member<Colour, &Object::color>(u"color", per_row),
        member<Colour, &Object::background>(u"background.color", per_row),
        member<BackgroundMode, &Object::opaque>(u"background.mode", per_row),
        member<Text, &Object::tag>(u"tag", optional),
    };
}

ObjectTable lettering() {
    return {
        member<Numbered<alignments>, &Object::alignment>(u"alignment", per_row),
        member<Text, &Object::font, &Font::face>(u"font.face", per_row),
        member<Range<-1000, 1000>, &Object::font, &Font::height>(u"font.height", per_row),
        member<Range<0, 1000>, &Object::font, &Font::weight>(u"font.weight", per_row),
        member<OneZero, &Object::font, &Font::italic>(u"font.italic", per_row),
        member<OneZero, &Object::font, &Font::underline>(u"font.underline", per_row),
        ignored<Object>(u"font.family"),
        ignored<Object>(u"font.pitch"),
        ignored<Object>(u"font.charset"),
    };
}

ObjectTable display() {
    return {
        {u"format",
         [](const Object& object) { return object.format.isEmpty() ? "[general]" : object.format; },
         [](Object& object, const QString& text) {
             // Empty stands for the general format inside the object, and "[general]" in the text.
             // That word is accepted in any letter case, and other formats are kept as written.
             return Text::read(text.toLower() == u"[general]" ? QString() : text, object.format);
         },
         per_row},
        member<YesNo, &Object::suppress_repeats>(u"suppress"),
    };
}

// Several names can lead to one member: edit.required, editmask.required, dddw.required and
// ddlb.required all set Edit::required, and the last one assigned wins. Those after the first
// carry derived. The id is only held to 0 up to a million here; check_object compares it with the
// number of columns.
ObjectTable entry() {
    return {
        member<Count, &Object::column>(u"id", fixed),
        member<Count, &Object::tab>(u"tabsequence"),
        member<OneZero, &Object::protect>(u"protect", per_row),
        edit<CodeTable, &Edit::codes>(u"values", optional | structural),
        edit<YesNo, &Edit::required>(u"edit.required"),
        edit<YesNo, &Edit::display_only>(u"edit.displayonly"),
        edit<Count, &Edit::limit>(u"edit.limit"),
        edit<Named<letter_cases>, &Edit::letter_case>(u"edit.case"),
        edit<YesNo, &Edit::password>(u"edit.password"),
        edit<YesNo, &Edit::multi_line>(u"edit.autovscroll"),
        edit<YesNo, &Edit::auto_select>(u"edit.autoselect"),
        edit<YesNo, &Edit::empty_is_null>(u"edit.nilisnull"),
        ignored<Object>(u"edit.focusrectangle"),
        ignored<Object>(u"edit.autohscroll"),
        style_source<Text, &Edit::mask, Edit::Style::EditMask>(u"editmask.mask", optional),
        edit<YesNo, &Edit::spin>(u"editmask.spin"),
        edit<Text, &Edit::spin_range>(u"editmask.spinrange", optional),
        edit<YesNo, &Edit::required>(u"editmask.required", derived),
        edit<YesNo, &Edit::display_only>(u"editmask.readonly", derived),
        style_source<Name, &Edit::list_object, Edit::Style::DropDownDataWindow>(u"dddw.name",
                                                                                optional | structural),
        edit<Name, &Edit::data_column>(u"dddw.datacolumn", optional | structural),
        edit<Name, &Edit::display_column>(u"dddw.displaycolumn", optional | structural),
        edit<YesNo, &Edit::allow_edit>(u"dddw.allowedit"),
        edit<Count, &Edit::list_width>(u"dddw.percentwidth"),
        edit<Count, &Edit::list_lines>(u"dddw.lines"),
        edit<YesNo, &Edit::required>(u"dddw.required", derived),
        edit<YesNo, &Edit::allow_edit>(u"ddlb.allowedit", derived),
        edit<YesNo, &Edit::required>(u"ddlb.required", derived),
        edit<Count, &Edit::columns_across>(u"radiobuttons.columns"),
        edit<Text, &Edit::caption>(u"checkbox.text"),
        edit<Text, &Edit::on>(u"checkbox.on"),
        edit<Text, &Edit::off>(u"checkbox.off"),
        // Last, so that in the definition text it overrules the style that a mask or a list implies.
        edit<Named<edit_styles>, &Edit::style>(u"edit.style", structural),
    };
}

ObjectTable table_for(Object::Kind kind) {
    const auto text = member<Text, &Object::text>(u"text");
    const auto filename = member<Text, &Object::filename>(u"filename", optional);
    // pen.color is the same member as color in placement, so setting either name changes both.
    const ObjectTable pen = {member<Count, &Object::pen_width>(u"pen.width"),
                             member<Colour, &Object::color>(u"pen.color", derived)};
    switch (kind) {
    case Object::Kind::Column:
        return lettering() + display() + entry();
    case Object::Kind::Text:
        return lettering() + ObjectTable{text};
    case Object::Kind::Compute:
        return lettering() + display() +
               ObjectTable{member<Text, &Object::expression>(u"expression", formula | structural)};
    case Object::Kind::Line:
        // A line has x, y, width and height from placement too; these four are another view of
        // them.
        return pen + ObjectTable{line_end<&Object::x, &Object::width, false>(u"x1"),
                                 line_end<&Object::y, &Object::height, false>(u"y1"),
                                 line_end<&Object::x, &Object::width, true>(u"x2"),
                                 line_end<&Object::y, &Object::height, true>(u"y2")};
    case Object::Kind::Rectangle:
        return pen;
    case Object::Kind::Picture:
        return {filename};
    case Object::Kind::Button:
        return lettering() + ObjectTable{text, filename, ignored<Object>(u"action"),
                                         ignored<Object>(u"vtextalign"), ignored<Object>(u"htextalign")};
    case Object::Kind::Report:
        return {member<Name, &Object::data_object>(u"dataobject", structural),
                member<List, &Object::arguments>(u"nest_arguments", optional | structural)};
    }
    return {};
}

QString object_names(const Definition& definition) {
    QStringList names;
    for (const Object& object : definition.objects)
        names << object.name;
    return names.join('\t');
}

// Runs when the property is read, not while the table is built. Calling definition_properties
// during its own initialization would enter the static a second time.
QString attribute_names(const Definition&) {
    QStringList names;
    for (const auto& property : definition_properties())
        names << property.name.toString();
    return names.join('\t');
}

QString grid_columns(const Definition& definition) {
    QStringList names;
    if (definition.style == Style::Grid)
        for (const Object* cell : definition.grid_cells())
            names << cell->name;
    return names.join('\t');
}

/// All cells, row after row, each followed by a comma.
QString stored_cells(const Definition& definition) {
    QString text;
    for (const auto& row : definition.rows)
        for (const Value& cell : row)
            text += quoted_property(cell.text()) + ",\t";
    return text;
}

bool store_cells(Definition& definition, const QString& text) {
    const auto& columns = definition.columns;
    // Without columns a row would be full at once, no text would be consumed and the outer loop
    // would never end.
    if (columns.empty())
        return false;
    std::vector<std::vector<Value>> rows;
    for (Scanner scanner(text); !scanner.at_end();) {
        // A row is full when it has a cell for each column, so with two columns four cells make
        // two rows. The number of cells read so far also picks the column whose type reads the
        // next one.
        for (auto& row = rows.emplace_back(); row.size() < columns.size();) {
            const auto cell = columns[row.size()].type.read(scanner.value());
            // Even the last cell needs its comma, as stored_cells writes it.
            if (!cell || !scanner.take(','))
                return false;
            row.push_back(*cell);
        }
    }
    // Replaced only once everything has been read, so a refused text leaves the old rows in place.
    definition.rows = std::move(rows);
    return true;
}

} // namespace

Properties<Object> properties_of(Object::Kind kind) {
    // Built on the first call and kept for the rest of the run, since settable_property hands out
    // references to entries. The index doubles as the kind, which is why kinds must follow the
    // enumeration.
    static const auto tables = [] {
        std::array<ObjectTable, kinds.size()> all;
        for (std::size_t index = 0; index < all.size(); ++index)
            all[index] = placement() + table_for(static_cast<Object::Kind>(index));
        return all;
    }();
    // The kind is not checked, so it must be one of the enumeration's values.
    return tables[static_cast<int>(kind)];
}

Properties<Column> column_properties() {
    // type and coltype are two names of one member, and the second is marked derived.
    static const std::array table{
        member<Parsed, &Column::type>(u"type", fixed),
        member<Parsed, &Column::type>(u"coltype", fixed | derived),
        member<Name, &Column::name>(u"name", fixed),
        member<Text, &Column::db_name>(u"dbname", structural),
        member<YesNo, &Column::updatable>(u"update", structural),
        member<YesNo, &Column::key>(u"key", structural),
        member<YesNo, &Column::retrieved>(u"retrieve", structural),
        member<Text, &Column::initial>(u"initial", optional),
        member<Text, &Column::validation>(u"validation", optional | structural),
        member<Text, &Column::validation_message>(u"validationmsg", optional),
        ignored<Column>(u"updatewhereclause"),
    };
    return table;
}

Properties<Argument> argument_properties() {
    static const std::array table{member<Name, &Argument::name>(u"name"),
                                  member<Parsed, &Argument::type>(u"type")};
    return table;
}

Properties<BandFormat> band_properties() {
    static const std::array table{
        member<Count, &BandFormat::height>(u"height"),
        member<YesNo, &BandFormat::auto_height>(u"height.autosize"),
        member<Colour, &BandFormat::color>(u"color"),
    };
    return table;
}

Properties<Group> group_properties() {
    static const std::array table{member<List, &Group::by>(u"by"),
                                  member<YesNo, &Group::new_page>(u"newpage")};
    return table;
}

Properties<Definition> definition_properties() {
    using Print = PrintSettings;
    // Entries without a setter are worked out from the definition on each reading. syntax.data
    // differs from them: it can be set, and its text is split by the columns, so these must be in
    // place first.
    static const std::vector<Property<Definition>> table{
        {u"attributes", attribute_names, nullptr, derived},
        {u"objects", object_names, nullptr, derived},
        {u"syntax", definition_text, nullptr, derived},
        {u"syntax.data", stored_cells, store_cells, derived | optional},
        {u"column.count", [](const Definition& whole) { return QString::number(whole.columns.size()); },
         nullptr, derived},
        {u"processing", [](const Definition& whole) { return Named<processing_codes>::write(whole.style); },
         nullptr, derived},
        {u"table.gridcolumns", grid_columns, nullptr, derived | optional},
        member<Named<styles>, &Definition::style>(u"style", fixed),
        member<Colour, &Definition::color>(u"color"),
        member<YesNo, &Definition::read_only>(u"readonly"),
        member<PerCent, &Definition::zoom>(u"zoom"),
        member<Text, &Definition::select>(u"table.select", optional | structural),
        member<Text, &Definition::update_table>(u"table.updatetable", optional | structural),
        member<Name, &Definition::version_column>(u"table.versioncolumn", optional | structural),
        member<Text, &Definition::sort>(u"table.sort", optional | structural),
        member<Text, &Definition::filter>(u"table.filter", optional | structural),
        print<Text, &Print::printer>(u"printer"),
        print<Text, &Print::document_name>(u"print.documentname"),
        print<Numbered<orientations>, &Print::orientation>(u"print.orientation"),
        print<Range<10, 5000>, &Print::paper_width>(u"print.paper.width"),
        print<Range<10, 5000>, &Print::paper_height>(u"print.paper.height"),
        print<Count, &Print::margin_left>(u"print.margin.left"),
        print<Count, &Print::margin_right>(u"print.margin.right"),
        print<Count, &Print::margin_top>(u"print.margin.top"),
        print<Count, &Print::margin_bottom>(u"print.margin.bottom"),
        print<Text, &Print::filename>(u"print.filename"),
        print<Count, &Print::copies>(u"print.copies"),
        print<YesNo, &Print::collate>(u"print.collate"),
        print<Text, &Print::page_range>(u"print.page.range"),
        print<Numbered<page_choices>, &Print::range_include>(u"print.page.rangeinclude"),
        print<YesNo, &Print::buttons>(u"print.buttons"),
        print<YesNo, &Print::preview>(u"print.preview"),
        print<YesNo, &Print::preview_buttons>(u"print.preview.buttons"),
        print<YesNo, &Print::rulers>(u"print.preview.rulers"),
        print<PerCent, &Print::preview_zoom>(u"print.preview.zoom"),
    };
    return table;
}

QString kind_name(Object::Kind kind) {
    return Named<kinds>::write(kind);
}

std::optional<Object::Kind> kind_named(const QString& name) {
    // Takes the exact lower-case name only. Unlike Named::read, it accepts no number, trims
    // nothing and does not change the letter case.
    const auto found = std::ranges::find(kinds, name);
    return found == kinds.end() ? std::nullopt
                                : std::optional(static_cast<Object::Kind>(found - kinds.begin()));
}

} // namespace riri::dw
