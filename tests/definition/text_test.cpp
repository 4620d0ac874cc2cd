/*
 * Checks that definition_text and parse_definition_text undo each other, and that the text can be
 * edited in between. One test compares definitions after the round trip, one splices columns into
 * the text as a caller would who merely counts parentheses, and one feeds the parser text it must
 * refuse with an error.
 */
#include "runtime/datawindow/definition_text.h"
#include "sample.h"

namespace riri {
namespace {

// A failed parse is recorded, and an empty definition is returned so that the calling test runs on
// instead of reading an empty optional.
Definition parsed(const QString& text) {
    auto [definition, error] = parse_definition_text(text);
    EXPECT_EQ(error, "");
    return definition.value_or(Definition());
}

/// Where the table block closes for someone who counts parentheses and knows nothing of quotes.
qsizetype end_of_table(const QString& text) {
    // Steps over the six characters of "table(", which is why depth starts at 1. The parentheses
    // have to balance, since depth reaching 0 is the one way out of the loop.
    qsizetype at = text.indexOf("table(") + 6;
    for (int depth = 1; depth > 0;) {
        ++at;
        depth += (text[at] == '(') - (text[at] == ')');
    }
    return at;
}

Definition with_item_column(const Definition& grid) {
    QString text = definition_text(grid);
    text.insert(end_of_table(text),
                "column=(type=decimal(2) updatewhereclause=no name=P0101 dbname=\"P0101\")\r\n");
    // The last column is looked up by its number, and the new one starts at its right edge.
    // d_staff has eight columns, so the new column gets id 9.
    const QString last = dw::describe(grid, QString("#%1.name").arg(grid.columns.size()));
    const QString place = QString(R"(x="%1" width="224")").arg(right_of(grid.object(last)));
    text +=
        QString(
            R"(column(band=detail id=%1 alignment="1" tabsequence=10 %2 format="0.0" name=P0101 edit.limit=0 )"
            R"(edit.case=any edit.focusrectangle=no edit.autoselect=yes edit.autohscroll=yes font.face="宋体" )"
            R"(font.family="0" font.pitch="2" font.charset="134" background.mode="1" background.color="536870912"))"
            "\r\n"
            R"(text(band=header text="基本工资" %2 name=P0101_t))"
            "\r\n")
            .arg(grid.columns.size() + 1)
            .arg(place);
    return parsed(text);
}

TEST(DefinitionText, ReadsBackAsTheSameDefinition) {
    // Chosen to be hard to write down: a document name that looks like the start of the table
    // block, an empty string, a line break inside a value, an empty row, and a column placed
    // twice.
    const Definition form = load_text(R"toml(
data = "d_staff"
read_only = true
print = { orientation = "landscape", document_name = "table(", margins = [1, 2, 3, 4] }
rows = [["", 2, "a\r\nb", "U1", "Y", "2011-03-01 08:30:00"], []]
form = [["name", { column = "unit_id", checkbox = { on = "1" } }], "其他", ["paid", "name"]]
)toml");
    for (const Definition& definition : {load("d_staff"), form, Definition()})
        EXPECT_TRUE(parsed(definition_text(definition)) == definition)
            << definition_text(definition).toStdString();
}

TEST(DefinitionText, TakesColumnsThatAreSplicedIn) {
    const Definition staff = load("d_staff");
    const QString text = definition_text(staff);
    // The statement of d_staff holds ':-)' with a lone parenthesis. Counting must still end at the
    // real close, so the written text has to keep its parentheses balanced even inside quotes.
    EXPECT_EQ(text.indexOf(")\r\ntext("), end_of_table(text));

    Definition wider = with_item_column(staff);
    EXPECT_EQ(dw::describe(wider, u"p0101.id P0101.coltype p0101.update P0101_t.text"),
              "9\ndecimal(2)\nno\n基本工资");
    EXPECT_EQ(wider.select, staff.select);
    // A second splice brings the same name again, and the parser tells the two apart as p0101 and
    // p0101_1.
    EXPECT_EQ(cell_names(with_item_column(wider)), "c_row name unit_id paid born wage p0101 p0101_1");

    // Hiding wage closes the gap: the heading of the spliced column moves up to the right edge of
    // born.
    dw::modify(wider, u"wage.visible=0");
    EXPECT_EQ(wider.object(u"p0101_t")->x, right_of(wider.object(u"born")));
}

TEST(DefinitionText, RefusesWhatIsNoDefinition) {
    // Among these are two table blocks, a column without a name, an object for a column that is
    // not there, a position that is no number, a band of a missing group, and a row value that
    // does not fit its long column.
    for (const QString text : {"", "text(x=1)", "table(", "table() table()", "table(column=(type=long))",
                               "table() column(id=1)", "table() text(x=\"!\")", "table() header.1(height=1)",
                               "table(column=(name=a type=long)) row(1=x)"}) {
        const DefinitionResult result = parse_definition_text(text);
        EXPECT_FALSE(result.definition) << text.toStdString();
        EXPECT_NE(result.error, "");
    }
}

} // namespace
} // namespace riri
