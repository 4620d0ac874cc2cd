/*
 * Checks what a definition written in TOML turns into: its SELECT text and update settings, the
 * objects it lays out, and the complaint a mistake causes. Tests take d_staff through load, inline
 * text through load_text, or a set of named files through DefinitionStore, where objects can refer
 * to one another. Settings are compared as the text that ask gets from dw::describe, positions on
 * the dw::Object itself.
 */
#include "sample.h"

namespace riri {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// describe answers space-separated requests with one line each, so the answers join into one
// string: "row_id.key name.key" gives "yes|no". A line break inside an answer would turn into a
// bar as well.
QString ask(const Definition& definition, const QString& request) {
    return dw::describe(definition, request).replace('\n', '|');
}

TEST(StoredObject, TheStatementAndUpdateSettingsFollowFromTheColumns) {
    const Definition staff = load("D_Staff");

    // The literal ':-)' has a colon and a lone parenthesis inside quotes, and has to reach the
    // statement untouched beside the real argument :as_unit.
    EXPECT_EQ(staff.select,
              "SELECT emp.row_id, emp.modification_num, emp.name, emp.unit_id, emp.paid, emp.born, "
              "2011 - emp.start_year AS years, emp.station_wage AS wage FROM emp "
              "WHERE emp.unit_id = :as_unit AND emp.name <> ':-)'");
    EXPECT_EQ(staff.arguments[0].name, "as_unit") << "in written, not alphabetical, order";
    EXPECT_EQ(staff.version_column, "modification_num");
    // years is computed by the statement, so it cannot be written back; wage is merely renamed and
    // stays updatable through its dbname emp.station_wage.
    EXPECT_EQ(ask(staff, "row_id.key name.key wage.update years.update wage.dbname"),
              "yes|no|yes|no|emp.station_wage");
    EXPECT_EQ(staff.columns[3].initial_value(), "U1");

    const Definition joined = load_text(R"toml(
select = "SELECT ${columns} FROM emp JOIN unit ON unit.row_id = emp.unit_id"
update = { table = "emp", key = "num" }
columns = [{ include = "stamps" }, { name = "num", type = "long" }, { name = "name", type = "string", table = "unit" }]
)toml");
    // The explicit key replaces row_id, which is the key in d_staff. name belongs to the table
    // unit, so an update of emp leaves it out.
    EXPECT_EQ(ask(joined, "row_id.key num.key num.update name.update"), "no|yes|yes|no");

    const Definition stamped = load_text(R"toml(
update = { table = "emp", unread = ["saved", "by"] }
columns = [{ include = "stamps" }, { name = "saved", type = "datetime" }, { name = "by", type = "char(15)" },
           { name = "name", type = "char(30)" }]
)toml");
    EXPECT_EQ(stamped.select, "SELECT emp.row_id, emp.modification_num, emp.name FROM emp");
    // Unread columns are missing from the SELECT yet still saved. They keep their place in the
    // count: stamps brings row_id and modification_num, so saved is #3.
    EXPECT_EQ(ask(stamped, "saved.retrieve saved.update by.update name.retrieve #3.name"),
              "no|yes|yes|yes|saved");
}

TEST(StoredObject, AGridLaysItselfOut) {
    const Definition staff = load("d_staff");

    EXPECT_EQ(cell_names(staff), "c_row name unit_id paid born wage");
    // Where the next cell must start: the cells adjoin from 0 without gaps, and each adds its
    // width.
    int edge = 0;
    for (const dw::Object* cell : staff.grid_cells()) {
        const dw::Object* heading = staff.object(cell->name + "_t");
        EXPECT_EQ(cell->x, edge);
        EXPECT_EQ(std::pair(heading->x, heading->width), std::pair(cell->x, cell->width));
        EXPECT_GE(heading->width, heading->text.size() * 56);
        EXPECT_EQ(heading->y, staff.object(u"t_title")->height);
        EXPECT_EQ(heading->y + heading->height, staff.header.height);
        edge += cell->width;
    }
    EXPECT_EQ(staff.object(u"t_title")->width, edge);
    // The expected text is built from wage's own x, so the total has to stay in line with that
    // column wherever the layout puts it.
    EXPECT_EQ(ask(staff, "total.x total.format total.alignment"), ask(staff, "wage.x") + "|0.00|1");
    EXPECT_EQ(ask(staff, "name.tabsequence unit_id.tabsequence wage.tabsequence"), "0|10|40");
    EXPECT_EQ(ask(staff, "born.format yearly.visible yearly.expression"), "yyyy.mm.dd|0|wage * 12");
    EXPECT_GT(staff.groups[0].trailer.height, 0);
}

TEST(StoredObject, AFormTakesItsDataFromAGridAndAlignsItsFields) {
    // A list inside form is one line of fields, and a bare string is a line of its own. An empty
    // string leaves a place free, and after puts a text or a button behind a field.
    const Definition form = load_text(R"toml(
data = "d_staff"
width = 2400
columns = [{ name = "paid", list = false, checkbox = true }]
form = [
  ["name", "born"],
  "待遇",
  [{ column = "wage", after = "元" }, { column = "unit_id", after = { button = "…", name = "b_unit" } }],
  ["", "paid"],
  [{ column = "name", label = "再看一遍姓名:", span = "rest", lines = 2 }],
]
)toml");
    const Definition staff = load("d_staff");
    const auto at = [&](QStringView name) { return form.object(name); };

    EXPECT_EQ(form.columns, staff.columns);
    EXPECT_EQ(form.select, staff.select);
    // name has tab order 0 in the grid but 10 here, because the form numbers its own fields.
    EXPECT_EQ(ask(form, "name_t.text name.edit.required name.tabsequence unit_id.dddw.name paid.edit.style"),
              "姓名:|yes|10|d_units|checkbox");
    // A column placed a second time gets the object name name_1 but keeps column id 3, so both
    // show the same data.
    EXPECT_EQ(ask(form, "name_1.id name_1_t.text name_1.edit.autovscroll"), "3|再看一遍姓名:|yes");
    EXPECT_EQ(at(u"name")->x, at(u"name_1")->x);
    // The empty string before paid holds the first place, which puts paid under born instead of
    // under name.
    EXPECT_EQ(at(u"born")->x, at(u"paid")->x);
    EXPECT_EQ(right_of(at(u"b_unit")), right_of(at(u"born")));
    EXPECT_EQ(right_of(at(u"name_1")), right_of(at(u"born")));
    EXPECT_NEAR(right_of(at(u"born")), 2400 - 25, 25);
    for (const dw::Object& one : form.objects) {
        EXPECT_LE(one.y + one.height, form.detail.height);
        // Comparing addresses takes each pair once and never an object with itself. The strict
        // comparisons let neighbours touch, and invisible objects may overlap.
        for (const dw::Object& other : form.objects)
            EXPECT_FALSE(&one < &other && one.visible && other.visible && one.x < right_of(&other) &&
                         other.x < right_of(&one) && one.y < other.y + other.height &&
                         other.y < one.y + one.height)
                << one.name.toStdString() << " overlaps " << other.name.toStdString();
    }
}

TEST(StoredObject, AnObjectCanBeLikeAnotherWithDifferences) {
    const Definition like = load_text(R"toml(
like = "d_staff"
select = "SELECT ${columns} FROM emp"
arguments = {}
update = false
table = "emp"
without = ["born", "rep"]
tab_order = ["wage", "paid"]
columns = [{ name = "unit_id", dddw = false }, { name = "name", heading = false }, { name = "age", type = "long", heading = "年龄" }]
)toml");
    // name leaves the grid through heading = false, born through without; age is new and comes
    // last.
    EXPECT_EQ(cell_names(like), "c_row unit_id paid wage age");
    EXPECT_TRUE(like.select.endsWith("emp.age FROM emp"));
    EXPECT_TRUE(like.arguments.empty());
    // "?" stands for a setting that is empty, here the table to update, and "!" for an object that
    // does not exist, here the removed rep and born.
    EXPECT_EQ(ask(like, "unit_id.edit.style datawindow.table.updatetable rep.type born.type"), "edit|?|!|!");
    EXPECT_EQ(ask(like, "wage.tabsequence paid.tabsequence age.tabsequence"), "10|20|0");
}

TEST(StoredObject, OneFileDefinesSeveralObjectsFromATemplate) {
    // The with at the top gives defaults that an entry of define can override: both lists fill in
    // their own kind, but dddw_nation falls back on the title 名称 while dddw_Skill brings its own.
    DefinitionStore store(staff_files({{"lists.toml", R"toml(
with = { title = "名称" }
table = "lov"
where = "kind = '${kind}'"
columns = [{ include = "stamps", without = ["modification_num"] }, { name = "name", type = "char(60)", heading = "${title}" }]
[define]
dddw_nation = { with = { kind = "NATION" } }
dddw_Skill = { with = { kind = "SKILL", title = "技能" } }
d_sexes = { like = "stamps", rows = [["M", 1.4], []] }
)toml"}}));

    EXPECT_EQ(store.find("dddw_nation").definition->select,
              "SELECT lov.row_id, lov.name FROM lov WHERE kind = 'NATION'");
    EXPECT_EQ(ask(*store.find("dddw_nation").definition, "name_t.text"), "名称");
    EXPECT_EQ(ask(*store.find("dddw_skill").definition, "name_t.text"), "技能");
    // 1.4 is stored as 1, and an empty row is filled up with one empty Value for each of the two
    // columns.
    EXPECT_THAT(store.find("d_sexes").definition->rows,
                ElementsAre(ElementsAre("M", 1), ElementsAre(Value(), Value())));
    // Names come sorted and in lower case, so dddw_Skill is listed as dddw_skill. The name of
    // lists.toml is absent; its objects are those under define.
    EXPECT_THAT(store.names(), ElementsAre("d_sexes", "d_staff", "dddw_nation", "dddw_skill"));
    EXPECT_FALSE(store.find("stamps").definition);
}

TEST(StoredObject, ATabularReportInFormLinesRepeatsItsBlockForEveryRow) {
    const Definition report = load_text(R"toml(
data = "d_staff"
style = "tabular"
width = 2400
form = [["name", "born"], [{ column = "wage", span = "rest" }]]
objects = [{ name = "c_title", compute = "'名单'", band = "header" }]
)toml");
    const Definition form = load_text(R"toml(
data = "d_staff"
width = 2400
form = [["name", "born"], [{ column = "wage", span = "rest" }]]
)toml");

    EXPECT_EQ(report.style, dw::Style::Tabular);
    // Labels and fields both lie in the detail band, which is what repeats them for each row;
    // c_title asks for the header band itself.
    EXPECT_EQ(ask(report, "name_t.band name_t.text wage.band c_title.band"), "detail|姓名:|detail|header");
    for (const QString name : {"name", "name_t", "born", "wage", "wage_t"}) {
        EXPECT_EQ(report.object(name)->x, form.object(name)->x) << name.toStdString();
        EXPECT_EQ(report.object(name)->y, form.object(name)->y) << name.toStdString();
    }
    EXPECT_EQ(ask(report, "name.tabsequence"), "0");
    EXPECT_THAT(DefinitionStore(Files{{"d_bad.toml", "style = 'grid'\nform = [[]]"}})
                    .find("d_bad")
                    .error.toStdString(),
                StartsWith("d_bad.toml:2: form: the style is neither \"form\" nor \"tabular\""));
}

TEST(StoredObject, ARuledFormPutsEachLabelAndFieldInACellOfATable) {
    const Definition form = load_text(R"toml(
data = "d_staff"
width = 2400
ruled = true
form = [["name", "born"], [{ column = "wage", span = "rest" }]]
)toml");
    std::vector<const dw::Object*> across;
    std::vector<const dw::Object*> down;
    // A rule of height 0 runs across; other lines count as running down. Both lists keep the order
    // of form.objects, so the indexes below expect the rules from top to bottom.
    for (const dw::Object& object : form.objects)
        if (object.kind == dw::Object::Kind::Line)
            (object.height == 0 ? across : down).push_back(&object);
    const auto at = [&](QStringView name) { return form.object(name); };
    // Counts the upright rules between two neighbours: right of the first, left of the second, and
    // reaching over the full height of the first.
    const auto parted = [&](const dw::Object* before, const dw::Object* after) {
        return std::ranges::count_if(down, [&](const dw::Object* line) {
            return line->x >= right_of(before) && line->x <= after->x && line->y <= before->y &&
                   line->y + line->height >= before->y + before->height;
        });
    };

    // Two lines of fields need three rules: above, between and beneath. ASSERT ends the test on
    // any other count because the indexes up to 2 are used below.
    ASSERT_EQ(across.size(), 3U);
    for (const dw::Object* line : across) {
        EXPECT_EQ(line->x, across.front()->x);
        EXPECT_EQ(line->width, across.front()->width);
    }
    EXPECT_LT(across[0]->y, at(u"name")->y);
    EXPECT_GT(across[1]->y, at(u"name")->y + at(u"name")->height);
    EXPECT_LT(across[1]->y, at(u"wage")->y);
    EXPECT_GT(across[2]->y, at(u"wage")->y + at(u"wage")->height);
    // Exactly one, so neighbouring cells share a rule instead of drawing one each.
    EXPECT_EQ(parted(at(u"name_t"), at(u"name")), 1);
    EXPECT_EQ(parted(at(u"name"), at(u"born_t")), 1);
    EXPECT_EQ(parted(at(u"born_t"), at(u"born")), 1);
    EXPECT_EQ(parted(at(u"wage_t"), at(u"wage")), 1);
    EXPECT_GE(across.front()->x + across.front()->width, right_of(at(u"wage")));
    EXPECT_LE(across.front()->x, at(u"name_t")->x);
}

TEST(StoredObject, AnObjectLikeACrosstabMayChangeAllButItsValues) {
    const QByteArray crosstab = R"toml(
style = "crosstab"
select = "SELECT unit, kind, heads FROM staff"
columns = [{ name = "unit", type = "char(2)", heading = "单位" }, { name = "kind", type = "char(10)" }, { name = "heads", type = "long" }]
crosstab = { rows = ["unit"], columns = ["kind"], values = ["sum(heads for crosstab)"] }
)toml";
    DefinitionStore store(Files{
        {"d_heads.toml", crosstab},
        {"d_kinds.toml", "like = 'd_heads'\ncrosstab = { columns = ['upper(kind)'] }"},
        {"d_counts.toml",
         "like = 'd_heads'\n# counts\ncrosstab = { values = ['count(heads for crosstab)'] }"},
    });
    // kinds refers into this result, so the result is kept in a variable for as long as kinds is
    // used.
    const DefinitionResult found = store.find("d_kinds");
    const dw::Crosstab& kinds = *found.definition->crosstab;
    EXPECT_EQ(kinds.levels, QStringList{"upper(kind)"});
    EXPECT_EQ(kinds.values.front().expression, "sum(heads for crosstab)");
    EXPECT_THAT(store.find("d_counts").error.toStdString(),
                StartsWith("d_counts.toml:3: values: an object like a cross-tab keeps its values"));
}

TEST(StoredObject, AMistakeNamesItsFileAndLine) {
    // Each pair is a piece of TOML and the start of the complaint it must cause. The names a and A
    // clash because case does not count, and d_bad closes a circle by referring to itself, since
    // that is the name the text is stored under.
    const std::pair<const char*, const char*> mistakes[] = {
        {"colums = []", "colums: unknown key"},
        {"columns = [{ name = 'a', type = 'long', requird = true }]", "requird: unknown key"},
        {"columns = [{ name = 'a', type = 'money' }]", "type: \"money\" is no type"},
        {"columns = [{ name = 'a', type = 'long', initial = 'x' }]", "\"x\" is no initial value"},
        {"columns = [{ name = 'a', type = 'long' }, { name = 'A', type = 'long' }]", "there is already"},
        {"columns = [{ include = 'nothing' }]", "include: there is no \"nothing\""},
        {"objects = [{ text = 'a', align = 'centre' }]", "align: \"centre\" is no value"},
        {"objects = [{ text = 'a', band = 'header.1' }]", "there is no band"},
        {"form = [['a']]", "column: there is no column \"a\""},
        {"update = 'emp'", "update: no column is a key"},
        {"update = { table = 't', unread = 'a' }\ncolumns = [{ name = 'a', type = 'long', key = true }]",
         "unread: \"a\" is read to be saved"},
        {"select = 'SELECT ${kind}'", "select: ${kind} has no value"},
        {"like = 'd_bad'", "like: these objects refer to each other"},
        {"data = 'd_bad'", "data: these objects refer to each other"},
        {"sort = = 1", "Error while parsing"},
        {"sort = 'a'、", "Error while parsing"},
        {"[=]", "Error while parsing"},
    };
    for (const auto& [line, complaint] : mistakes) {
        DefinitionStore store(Files{{"d_bad.toml", QByteArray("# a comment\n") + line}});
        EXPECT_THAT(store.find("d_bad").error.toStdString(),
                    StartsWith(std::string("d_bad.toml:2: ") + complaint));
        // An object is listed by its name even when its text cannot be parsed.
        EXPECT_THAT(store.names(), ElementsAre("d_bad"));
    }
}

} // namespace
} // namespace riri
