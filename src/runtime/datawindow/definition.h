#pragma once

#include "runtime/value/value.h"

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

/// The parts of a DataWindow object, as plain data. Places and sizes are in layout units. Names are kept
/// in lower case and are found in any case. Columns and groups count from 1.
namespace riri::dw {

/// Red + 256 * green + 65536 * blue. The bits above those choose a colour of the look instead.
using Color = int;
namespace color {
inline constexpr Color black = 0;
inline constexpr Color white = 0xffffff;
inline constexpr Color window_text = 0x2000000;
inline constexpr Color button_face = 0x4000000;
inline constexpr Color transparent = 0x20000000;
inline constexpr Color window = 0x40000000;
} // namespace color

struct ColumnType {
    enum class Kind { Char, Decimal, Long, Number, Date, DateTime, Time };

    Kind kind = Kind::Char;
    /// The bytes of a char column (0: no limit), the places of a decimal one.
    int size = 0;

    bool is_number() const { return kind == Kind::Decimal || kind == Kind::Long || kind == Kind::Number; }
    bool is_date() const { return kind == Kind::Date || kind == Kind::DateTime; }
    /// "char(30)", "decimal(2)", "long", ...
    QString text() const;
    /// Also takes "string", "int", "integer" and "real".
    static std::optional<ColumnType> parse(QStringView text);
    /// What a cell of this type holds for a stored text; nothing if the text is no such value.
    std::optional<Value> read(const QString& text) const;

    bool operator==(const ColumnType&) const = default;
};

/// A column of the result set, whether or not an object shows it.
struct Column {
    QString name;
    /// "table.column", or a bare name for what belongs to no table.
    QString db_name;
    ColumnType type;
    bool updatable = false;
    bool key = false;
    /// Whether a retrieval reads it. One that is not starts null in every retrieved row and is still written
    /// where the row sets it, as a save's stamps are: it is read for nothing else.
    bool retrieved = true;
    /// Empty for none; "today" in a date column.
    QString initial;
    /// An expression over `gettext()` that an entry must make true; empty for none.
    QString validation;
    QString validation_message;

    /// The name in its own table: `db_name` without the table.
    QString field_name() const;
    /// What a new row holds.
    Value initial_value() const;

    bool operator==(const Column&) const = default;
};

struct Argument {
    QString name;
    ColumnType type;

    bool operator==(const Argument&) const = default;
};

struct Band {
    /// The two layers lie over and under the whole page and take no room.
    enum class Kind { Header, GroupHeader, Detail, GroupTrailer, Summary, Footer, Foreground, Background };

    Kind kind = Kind::Detail;
    /// For a group's header or trailer.
    int group = 0;

    /// Shown once for each row or group.
    bool follows_rows() const { return kind == Kind::Detail || group > 0; }
    /// "detail", "header.1", "trailer.2", ...
    QString text() const;
    static std::optional<Band> parse(QStringView text);

    bool operator==(const Band&) const = default;
};

struct BandFormat {
    int height = 0;
    Color color = color::transparent;
    /// Grows to hold its objects that have `auto_height`.
    bool auto_height = false;

    bool operator==(const BandFormat&) const = default;
};

/// Neighbouring rows that agree in the `by` columns. The first group is the outermost.
struct Group {
    QStringList by;
    BandFormat header;
    BandFormat trailer;
    bool new_page = false;

    bool operator==(const Group&) const = default;
};

struct Font {
    QString face = "宋体";
    /// Negative: points.
    int height = -9;
    /// 400 is normal, 700 bold.
    int weight = 400;
    bool italic = false;
    bool underline = false;

    bool operator==(const Font&) const = default;
};

enum class Alignment { Left, Right, Center, Justify };
enum class Border { None, Shadow, Box, Resize, Underline, Lowered, Raised };

/// A line of a code table: what is shown for a stored value.
struct Code {
    QString display;
    QString data;

    bool operator==(const Code&) const = default;
};

/// How a placed column is shown and entered.
struct Edit {
    enum class Style { Edit, EditMask, DropDownDataWindow, DropDownList, CheckBox, RadioButtons };
    enum class Case { Any, Upper, Lower };

    Style style = Style::Edit;
    bool required = false;
    bool display_only = false;
    /// Bytes; 0 leaves only the limit of the column's type.
    int limit = 0;
    Case letter_case = Case::Any;
    bool password = false;
    bool multi_line = false;
    bool auto_select = true;
    /// An emptied text is stored as null.
    bool empty_is_null = false;

    QString mask;
    bool spin = false;
    /// "1~12"; either end may be missing.
    QString spin_range;

    /// The drop-down DataWindow's object, and its columns that are stored and shown.
    QString list_object;
    QString data_column;
    QString display_column;
    /// For both kinds of drop-down: a text that is not in the list may be typed.
    bool allow_edit = false;
    /// The open list's width in per cent of the field's, and its lines; 0 fits the contents.
    int list_width = 0;
    int list_lines = 0;

    /// The choices of a drop-down list or of radio buttons; the code table of any other style.
    std::vector<Code> codes;
    /// Radio buttons side by side; 0 puts all in one line.
    int columns_across = 0;

    /// A check box's caption and its two values.
    QString caption;
    QString on = "Y";
    QString off = "N";

    bool operator==(const Edit&) const = default;
};

/// Something placed in a band. Each kind reads only the members that make sense for it.
struct Object {
    enum class Kind { Column, Text, Compute, Line, Rectangle, Picture, Button, Report };

    Kind kind = Kind::Text;
    /// Unique. A column's first object has the column's name, and its heading that name and "_t".
    QString name;
    Band band;
    /// A line runs from (x, y) to (x + width, y + height).
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool auto_height = false;
    bool visible = true;
    /// In a grid, the cell whose place, width and visibility this heading or total shares.
    QString grid_cell;

    Alignment alignment = Alignment::Left;
    Border border = Border::None;
    /// Of text, and of the pen of a line or rectangle.
    Color color = color::window_text;
    Color background = color::window;
    /// The background is painted.
    bool opaque = false;
    Font font;
    int pen_width = 4;

    /// Column: its number in the result set.
    int column = 0;
    /// Column: 0 takes no focus.
    int tab = 0;
    bool protect = false;
    Edit edit;
    /// Column and computed field: the display format; empty for "[general]".
    QString format;
    /// Column and computed field: left blank where it repeats the row above.
    bool suppress_repeats = false;
    /// Computed field.
    QString expression;
    /// Text and button.
    QString text;
    /// Picture and button.
    QString filename;
    /// Nested report: its object, and an expression for each of its arguments.
    QString data_object;
    QStringList arguments;
    QString tag;

    /// Properties that are worked out for each row, by their names in Describe: {"color", "if(x < 0, 255,
    /// 0)"}. The members above hold their defaults; `for_row` (properties.h) applies them.
    std::map<QString, QString> expressions;

    /// The expression of a property; empty if it is a constant.
    QString expression_of(const QString& property) const;

    bool operator==(const Object&) const = default;
};

struct PrintSettings {
    enum class Orientation { Default, Landscape, Portrait };
    enum class Pages { All, Even, Odd };

    QString document_name;
    Orientation orientation = Orientation::Default;
    /// The upright sheet in millimetres.
    int paper_width = 210;
    int paper_height = 297;
    int margin_left = 110;
    int margin_right = 110;
    int margin_top = 96;
    int margin_bottom = 96;

    QString printer;
    /// Print into this file instead.
    QString filename;
    int copies = 1;
    bool collate = true;
    /// "1,3,5-7"; empty for all.
    QString page_range;
    Pages range_include = Pages::All;
    /// Whether button objects are printed, and shown in the preview.
    bool buttons = false;
    bool preview_buttons = false;

    bool preview = false;
    bool rulers = false;
    /// Magnification on screen, in per cent.
    int preview_zoom = 100;

    bool operator==(const PrintSettings&) const = default;
};

enum class Style { Form, Grid, Tabular, Crosstab, Composite };

/// What each cell of a cross-tab holds, and how it is shown.
struct CrosstabValue {
    QString name;
    /// Over the source rows; `for crosstab` folds the rows of one cell.
    QString expression;
    int width = 0;
    QString format;
    Alignment alignment = Alignment::Right;

    bool operator==(const CrosstabValue&) const = default;
};

/// How a cross-tab turns the rows of its SELECT into its own: a row for each combination of row keys, and a
/// group of columns, one for each value, for each combination of column values that occurs.
struct Crosstab {
    /// What the SELECT gives. The object's own columns are the row keys, then the built ones.
    std::vector<Column> source;
    /// Names of source columns.
    QStringList rows;
    /// Expressions over a source row, the outer level first.
    QStringList levels;
    std::vector<CrosstabValue> values;
    /// Objects that stand under a value, each repeated under every built column of it; `grid_cell` names the
    /// value. A value's caption is among them, as `<value>_t` in the header.
    std::vector<Object> repeated;

    /// Of the last build: each group's value of every level, in the order of the columns.
    std::vector<std::vector<Value>> groups;
    /// The objects that the last build added, and how far it moved the fixed ones right of the row keys.
    QStringList built_objects;
    int built_width = 0;

    /// The object's column of the n-th value in a group, both counted from 1.
    int column(int group, int value) const {
        return static_cast<int>(rows.size() + (group - 1) * values.size()) + value;
    }

    bool operator==(const Crosstab&) const = default;
};

} // namespace riri::dw

namespace riri {

/// A DataWindow object: a result set, how it is saved and how it is shown. `stored_definition`
/// (definition_store.h) gives the stored ones.
struct Definition {
    dw::Style style = dw::Style::Grid;
    dw::Color color = dw::color::window;
    bool read_only = false;
    /// The scale of the contents in per cent.
    int zoom = 100;

    std::vector<dw::Column> columns;
    /// For the style `Crosstab` only.
    std::optional<dw::Crosstab> crosstab;
    /// Empty for an external object.
    QString select;
    std::vector<dw::Argument> arguments;
    /// The rows that the object starts with, a value for each column.
    std::vector<std::vector<Value>> rows;
    /// Empty if nothing can be saved.
    QString update_table;
    /// The column whose original value also guards an UPDATE that changes it; empty for none.
    QString version_column;
    /// As for SetSort and SetFilter.
    QString sort;
    QString filter;
    /// Rows equal in every column are retrieved once, as the first of them came. The client drops the
    /// repeats more cheaply than a DISTINCT on the server, which compares every row's texts in a temporary
    /// index.
    bool distinct = false;

    dw::BandFormat header;
    dw::BandFormat detail;
    dw::BandFormat summary;
    dw::BandFormat footer;
    std::vector<dw::Group> groups;
    /// In definition order, which is also the order of painting within a band.
    std::vector<dw::Object> objects;
    dw::PrintSettings print;

    /// For a column's name, the name of an object that shows it, or "#n"; 0 if there is none.
    int column_number(QStringView name) const;
    /// By name; a column's name or "#n" gives the first object that shows it. Null if there is none.
    const dw::Object* object(QStringView name) const;
    dw::Object* object(QStringView name);
    /// The first object that shows a column; null if none does.
    const dw::Object* object_of_column(int number) const;
    /// Null for the two layers and for a group that does not exist.
    const dw::BandFormat* band(dw::Band which) const;
    dw::BandFormat* band(dw::Band which);

    // A grid's cells are the columns and computed fields of its detail band. They stand side by side without
    // gaps, and take their headings and totals along. Modify of x, width and visible goes through these
    // calls.

    /// Grids and cross-tabs, whose cells stand side by side under their headings.
    bool is_grid() const { return style == dw::Style::Grid || style == dw::Style::Crosstab; }
    /// The visible cells from left to right.
    std::vector<const dw::Object*> grid_cells() const;
    void resize_grid_cell(QStringView name, int width);
    /// Makes it the visible cell at `position`, counted from 1.
    void move_grid_cell(QStringView name, int position);
    /// A cell that is shown again goes to the right end.
    void show_grid_cell(QStringView name, bool visible);
    /// Closes gaps and overlaps after objects were added, removed or moved. Does nothing in other styles.
    void arrange_grid();

    bool operator==(const Definition&) const = default;
};

/// A definition, or why there is none.
struct DefinitionResult {
    std::optional<Definition> definition;
    QString error;
};

} // namespace riri
