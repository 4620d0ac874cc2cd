/*
 * Reads and changes a DataWindow definition through its text language, using the d_staff sample.
 * Requests go through describe, which answers one line per item; statements go through modify,
 * which reports an error text and whether the structure changed. Each test loads its own
 * definition, so edits do not reach other tests, and several compare whole definitions to prove
 * that nothing else moved. The last test follows the grid's layout after such edits.
 */
#include "sample.h"

namespace riri::dw {
namespace {

TEST(Describe, AnswersEveryRequest) {
    const Definition staff = load("d_staff");
    const Hooks hooks{.evaluate = [](const QString& expression,
                                     std::int64_t row) { return expression + '@' + QString::number(row); },
                      .get =
                          [](const QString& name) {
                              return name == "yearly.coltype" ? std::optional<QString>("number")
                                                              : std::nullopt;
                          }};
    // A "!" answers what cannot be resolved, and a "?" a property that has no value here. The
    // column count of 8 includes the two stamps columns but not the computed yearly. The colour
    // #ff8000 reads as 33023, which is 255 + 128 * 256, with red in the lowest byte.
    const std::pair<QString, QString> answers[] = {
        {"NAME.ColType", "char(30)"},
        {"#3.Name", "name"},
        {"#1.name row_id.type row_id.visible row_id.edit.style", "row_id\ncolumn\n0\n?"},
        {"#9.name nobody.x name.nothing name.text name_t.coltype", "!\n!\n!\n!\n!"},
        {"name.dddw.name name.validationmsg name.format", "?\n?\n[general]"},
        {"name.edit.required\tname.dddw.required", "yes\nyes"},
        {"unit_id.Edit.Style unit_id.dddw.DisplayColumn paid.edit.style born.edit.style",
         "dddw\nname\nddlb\neditmask"},
        {"name_t.band total.band total.type rule.x2 rule.pen.color",
         "header\ntrailer.1\ncompute\n110\n33023"},
        {"DataWindow.Column.Count DataWindow.Processing DataWindow.ReadOnly", "8\n1\nno"},
        {"datawindow.trailer.1.height datawindow.trailer.2.height", "88\n!"},
        {"Evaluate('if(paid = ~'Y~', 1, 0)', 3) yearly.coltype", "if(paid = 'Y', 1, 0)@3\nnumber"},
        {"Evaluate('1', row)", "!"},
        {"Evaluate('1", "!"},
        {"", "!"},
    };
    for (const auto& [request, answer] : answers)
        EXPECT_EQ(describe(staff, request, hooks), answer) << request.toStdString();
    EXPECT_TRUE(describe(staff, u"Datawindow.Objects").contains("c_row\tname\tunit_id\t"));
}

TEST(Modify, TakesAssignmentsHoweverTheyAreSpacedAndQuoted) {
    Definition staff = load("d_staff");
    // The statement mixes tabs, spaces around the equals sign, both kinds of quotes, and an
    // assignment that follows a closing quote without any gap.
    const Modified result = modify(
        staff, u"\tname.Edit.DisplayOnly=yes\t#3.border=5 #3.background.color='82889382'name.protect = 1 "
               u"t_title.text=\"a~tb ~\"c~\" ~~\" rule.x1=30 DataWindow.Print.Preview.Rulers = 'Yes' "
               u"datawindow.detail.height=120.7 name.color=rgb(1, 2, 0)");

    EXPECT_EQ(result.error, "");
    EXPECT_FALSE(result.structure_changed);
    // The colour rgb(1, 2, 0) is stored as 1 + 2 * 256 = 513.
    EXPECT_EQ(
        describe(staff, u"name.edit.displayonly name.border name.background.color name.protect name.color"),
        "yes\n5\n82889382\n1\n513");
    // Within quotes ~t is a tab, ~" a quote and ~~ a single tilde. Moving x1 leaves the other end
    // of the line at 110.
    EXPECT_EQ(describe(staff, u"t_title.text rule.x1 rule.x2"), "a\tb \"c\" ~\n30\n110");
    EXPECT_TRUE(staff.print.rulers);
    // The fraction of 120.7 is cut off, not rounded.
    EXPECT_EQ(staff.detail.height, 120);

    // Put between quotes as it stands, this text would close them early and go on as an assignment
    // that hides name. quoted_property has to escape it, while set_property takes it raw;
    // name.visible must still be 1 afterwards.
    const QString hostile = "x\" name.visible=0 ~ ( \r\n'";
    EXPECT_EQ(modify(staff, "t_title.text=" + quoted_property(hostile)).error, "");
    EXPECT_EQ(set_property(staff, u"Name_T.Text", hostile).error, "");
    EXPECT_EQ(describe(staff, u"t_title.text name_t.text name.visible"), hostile + '\n' + hostile + "\n1");
}

TEST(Modify, ARefusedStatementChangesNothing) {
    const Definition staff = load("d_staff");
    const Hooks hooks{.accepts = [](const QString& expression) { return expression != "bad"; }};
    // The list covers unknown objects and properties, values of the wrong kind or size, fixed
    // properties, names and ids that clash, unclosed quotes and brackets, and expressions that the
    // hook refuses. In '0~tbad' the expression comes after the tab.
    for (const QString statement :
         {"nobody.x=1", "name.nothing=1", "name.x=wide", "name.x=99999999999", "name.name=other", "name.id=2",
          "name.coltype=long", "name.band=header.2", "name.x", "t_title.text='open", "name.color='0~tbad'",
          "total.expression='bad'", "DESTROY p_", "create text(name=t_title)", "create column(id=99)",
          "create wheel()", "create text(x=1", "datawindow.objects=a"}) {
        // Each statement gets a fresh copy, so that a change left by one could not hide behind
        // another.
        Definition changed = staff;
        EXPECT_NE(modify(changed, statement, hooks).error, "") << statement.toStdString();
        EXPECT_TRUE(changed == staff) << statement.toStdString();
    }
}

TEST(Modify, AnExpressionSurvivesBeingDescribedAndPutBack) {
    Definition staff = load("d_staff");
    const Definition before = staff;
    const QString described = describe(staff, u"wage.background.color");

    // The described text must be accepted both bare and inside single quotes.
    for (const QString quote : {"", "'"}) {
        // A plain value removes the expression, and that counts as a change of structure.
        EXPECT_TRUE(modify(staff, u"wage.background.color=67108864").structure_changed);
        EXPECT_TRUE(staff.object(u"wage")->expressions.empty());
        EXPECT_EQ(modify(staff, "wage.background.color=" + quote + described + quote).error, "");
        EXPECT_TRUE(staff == before);
    }
    const Object& wage = *staff.object(u"wage");
    EXPECT_EQ(for_row(wage, [](const QString&) { return Value(255); }).background, 255);
    // An expression that yields no value falls back to the window colour.
    EXPECT_EQ(for_row(wage, [](const QString&) { return Value(); }).background, color::window);
}

TEST(Modify, CreatesAndDestroysObjects) {
    Definition staff = load("d_staff");
    const Definition before = staff;
    // A property may carry a starting value, a tab and an expression, as x does here. The second
    // create follows the first bracket directly, and some of its properties have no space between
    // them.
    const Modified created = modify(
        staff,
        u"create bitmap(band=foreground filename=\"RES\\ORDERUP.BMP\"  x=\"1230\tInteger(describe('name.X')) - 70\" "
        u"y=\"24\"  height=\"33\" width=\"51\" border=\"0\" name=p_name visible=\"1\")"
        u"Create button(band=Foreground text='姓名'filename=''action='0' x='9'vtextalign='0' htextalign='2'  "
        u"name=cb_find  font.family='0' background.mode='2')");

    EXPECT_EQ(created.error, "");
    EXPECT_TRUE(created.structure_changed);
    EXPECT_EQ(describe(staff, u"p_name.filename cb_find.type cb_find.text"),
              "RES\\ORDERUP.BMP\nbutton\n姓名");
    EXPECT_EQ(staff.object(u"p_name")->expression_of("x"), "Integer(describe('name.X')) - 70");
    EXPECT_EQ(modify(staff, u"DESTROY P_Name destroy cb_find").error, "");
    // Destroying both objects, with names in any case, must restore the definition completely.
    EXPECT_TRUE(staff == before);
}

TEST(Grid, CellsCloseUpAndTakeTheirHeadingsAndTotalsAlong) {
    Definition staff = load("d_staff");
    // The cells must join without gaps: each starts where the widths before it end. The heading
    // check also moves edge on by the cell's width, so the next turn compares with the new
    // position. The total placed under wage must share its visibility and its left edge.
    const auto expect_cells = [&](const QString& names) {
        EXPECT_EQ(cell_names(staff), names);
        int edge = 0;
        for (const Object* cell : staff.grid_cells()) {
            EXPECT_EQ(cell->x, edge);
            EXPECT_EQ(right_of(staff.object(cell->name + "_t")), edge += cell->width);
        }
        EXPECT_EQ(describe(staff, u"total.visible wage_t.visible"),
                  describe(staff, u"wage.visible wage.visible"));
        EXPECT_EQ(staff.object(u"total")->x, staff.object(u"wage")->x);
    };

    modify(staff, u"name.visible=0 unit_id.visible=0 wage.visible=0");
    expect_cells("c_row paid born");
    // Cells that are shown again go to the end in the order of the statement. The cell paid was
    // never hidden, so it keeps its place.
    modify(staff, u"wage.visible=1 name.visible=1 paid.visible=1");
    expect_cells("c_row paid born wage name");
    // Widening the heading born_t widens the column born along with it.
    modify(staff, u"paid.width=700 born_t.width=900");
    expect_cells("c_row paid born wage name");
    EXPECT_EQ(staff.object(u"born")->width, 900);
    // Positions count from 1, so wage lands right after c_row.
    staff.move_grid_cell(u"wage", 2);
    staff.resize_grid_cell(u"c_row", 50);
    expect_cells("c_row wage paid born name");
}

} // namespace
} // namespace riri::dw
