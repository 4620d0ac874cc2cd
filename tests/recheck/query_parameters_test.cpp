/*
 * Fills the column catalogue with rows and checks which of them come back as query parameters, in
 * what order, and what becomes of entries from an earlier call. The parameters are parallel lists
 * plus a length: the entries up to the length are columns, and those after it are blank up to the
 * hundredth. A length of 0 means that nothing is offered, -1 that the catalogue could not be read.
 */
#include "base/datawindow/query_parameters.h"
#include "session/test_session.h"

namespace riri {
namespace {

class QueryParameters : public SessionTest {
protected:
    // The place is a Value and not a number, so that a column can also be stored with no place at
    // all.
    void offer(const QString& table, const QString& column, const QString& heading, const QString& type,
               const Value& place, const QString& picker = {}) {
        db.execute("INSERT INTO sc_table_col_catalog (stable_code, scol_code, scol_header, cdata_type, "
                   "nsort_num, svalue_sel_win) VALUES (:table, :column, :heading, :type, :place, :picker)",
                   {{"table", table},
                    {"column", column},
                    {"heading", heading},
                    {"type", type},
                    {"place", place},
                    {"picker", picker}});
    }

    /// Each entry as id|name|type|picker, with "0" for the character 0.
    static QStringList entries(const st_cm_query_sort_search_parm& parameters, qsizetype count) {
        QStringList shown;
        for (qsizetype entry = 0; entry < count; ++entry) {
            const QChar type = parameters.datatype.at(entry);
            shown << parameters.id.at(entry) + "|" + parameters.name.at(entry) + "|" +
                         (type.isNull() ? QString("0") : QString(type)) + "|" + parameters.win.at(entry);
        }
        return shown;
    }

    static QStringList cleared(qsizetype count) { return QStringList(count, "||0|"); }
};

TEST_F(QueryParameters, TheCatalogueGivesATablesOfferedColumnsInTheirOrder) {
    offer("hr_emp", "emp_num", "职工编号", "S", 3);
    offer("hr_emp", "name", "姓名", "S", 1, "w_cm_fastfind");
    offer("hr_emp", "birthday", "出生日期", "D", 2);
    // A place of 0, no place and a negative place each keep a column out. The row under "HR_EMP"
    // stays out too, since the table code is compared with its case.
    offer("hr_emp", "note", "备注", "S", 0);
    offer("hr_emp", "photo", "照片", "S", Value());
    offer("hr_emp", "salary", "工资", "N", -1);
    offer("HR_EMP", "sex_flg", "性别", "C", 4);
    offer("cd_org_unit", "name", "单位名称", "S", 1);

    st_cm_query_sort_search_parm parameters{.sort_cond = "name A", .query_cond = "name = '张三'"};
    // The lists start with 102 old entries, two more than the call clears: 3 are filled, 97
    // blanked, and the last 2 keep their old text.
    parameters.id.resize(102, "earlier");
    parameters.name.resize(102, "earlier");
    parameters.datatype.resize(102, 'X');
    parameters.win.resize(102, "earlier");

    gf_cm_set_query_parm("hr_emp", parameters);
    EXPECT_EQ(parameters.length, 3);
    EXPECT_EQ(entries(parameters, 3),
              (QStringList{"hr_emp.name|姓名|S|w_cm_fastfind", "hr_emp.birthday|出生日期|D|",
                           "hr_emp.emp_num|职工编号|S|"}));
    EXPECT_EQ(entries(parameters, 102).mid(3), cleared(97) + QStringList(2, "earlier|earlier|X|earlier"));
    EXPECT_EQ(parameters.sort_cond, "name A");
    EXPECT_EQ(parameters.query_cond, "name = '张三'");

    // A shorter list in the same structure must not leave earlier columns behind: one entry is
    // filled and 99 are blank.
    gf_cm_set_query_parm("cd_org_unit", parameters);
    EXPECT_EQ(parameters.length, 1);
    EXPECT_EQ(entries(parameters, 100), QStringList{"cd_org_unit.name|单位名称|S|"} + cleared(99));

    // A table without catalogue rows is no failure, so the length is 0 and not -1.
    st_cm_query_sort_search_parm fresh;
    gf_cm_set_query_parm("hr_staff", fresh);
    EXPECT_EQ(fresh.length, 0);
    EXPECT_EQ(entries(fresh, 100), cleared(100));
}

// The view takes abs() of the least 64-bit integer, which has no positive counterpart, for the row
// with place 2. Place 1 is therefore read before the error comes, and its column must not remain
// in the result.
TEST_F(QueryParameters, ACatalogueThatFailsWhileBeingReadGivesNoColumns) {
    offer("hr_emp", "name", "姓名", "S", 1);
    offer("hr_emp", "birthday", "出生日期", "D", 2);
    offer("hr_emp", "emp_num", "职工编号", "S", 3);
    // The heading of the second row cannot be worked out, after the first has been read: along the index,
    // the rows need no sorting first.
    db.execute("ALTER TABLE sc_table_col_catalog RENAME TO catalogue_rows;"
               "CREATE INDEX catalogue_order ON catalogue_rows (stable_code, nsort_num, scol_code);"
               "CREATE VIEW sc_table_col_catalog AS SELECT stable_code, scol_code, nsort_num, cdata_type, "
               "svalue_sel_win, CASE WHEN nsort_num = 2 THEN CAST(abs(-9223372036854775807 - 1) AS VARCHAR) "
               "ELSE scol_header END AS scol_header FROM catalogue_rows");

    st_cm_query_sort_search_parm parameters;
    gf_cm_set_query_parm("hr_emp", parameters);
    EXPECT_EQ(parameters.length, -1);
    EXPECT_EQ(entries(parameters, 100), cleared(100));

    // Now the query cannot even start, and this gives -1 as well.
    db.execute("DROP VIEW sc_table_col_catalog");
    gf_cm_set_query_parm("hr_emp", parameters);
    EXPECT_EQ(parameters.length, -1);
}

} // namespace
} // namespace riri
