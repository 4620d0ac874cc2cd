/*
 * Works out count reports a second time from the tables, as lists of strings to compare with a
 * retrieved cross-tab. The facts queries yield a row per employee: unit path, one or two headings,
 * and the amount 1. ExpectedCounts reads units and facts in its constructor, so later changes to
 * the tables do not reach it; rows and headings then select by path prefix and depth. The crosstab
 * functions bring a DataStore into the same form, and exported_bytes turns such rows into the
 * bytes of an export.
 */
#include "reports/counts/expected_counts.h"

#include <QStringEncoder>

namespace riri {
namespace {

QByteArray gbk(const QString& text) {
    return QStringEncoder("GB18030")(text);
}

/// Headings are ordered as the report orders them: by their GBK bytes, level by level.
bool gbk_less(const QString& left, const QString& right) {
    return gbk(left) < gbk(right);
}

// Byte 1 is lower than CR, LF and the printable characters, so comparing the joined text orders by
// the outer heading first and the inner one second.
constexpr QChar level_separator = u'\x01';

/// In-service employees (or others of the status flag) by the path of their unit, `columns` the headings.
QString employees_by(const QString& columns, const QString& joins, const QString& flag = "A") {
    return QString(
               "SELECT u.level_num, %1, 1 FROM hr_emp JOIN cd_emp_lov s ON s.row_id = hr_emp.emp_status_id "
               "JOIN cd_org_unit u ON u.row_id = hr_emp.org_unit_id %2 "
               "WHERE s.lov_flg = '%3' AND hr_emp.emp_num IS NOT NULL")
        .arg(columns, joins, flag);
}

} // namespace

QString education_facts() {
    return employees_by("e.item_cd || chr(13) || e.name",
                        "JOIN cd_emp_lov e ON e.row_id = hr_emp.education_id");
}

QString retiree_facts() {
    return employees_by("s.name", "", "B");
}

QString classification_facts(const QString& line_break, const QString& type_limit) {
    // The limit belongs to the ON condition of an inner join, so it drops employees as a WHERE
    // would; the default TRUE drops none.
    return employees_by(QString("t.item_cd || %1 || t.name, st.item_cd || %1 || st.name").arg(line_break),
                        "JOIN cd_emp_lov t ON t.row_id = hr_emp.emp_type_id "
                        "JOIN cd_emp_lov st ON st.row_id = hr_emp.station_id AND " +
                            type_limit);
}

ExpectedCounts::ExpectedCounts(TestDatabase& db, const QString& facts, int levels) {
    for (const SqlRow& row : db.rows("SELECT org_unit_cd, name, level_num, level_seq FROM cd_org_unit"))
        units_.push_back({row[0].text(), row[1].text(), row[2].text(), int(row[3].integer())});
    // units_of keeps this order, so the rows come out by unit code.
    std::ranges::sort(units_, {}, &Unit::code);
    for (const SqlRow& row : db.rows(facts)) {
        QString column = row[1].text();
        if (levels == 2)
            column += level_separator + row[2].text();
        // The amount follows the headings: index 2 with one level, 3 with two.
        facts_.push_back({row[0].text(), column, row[levels + 1].decimal()});
    }
}

// Depth counts from the unit itself: 0 gives it alone, 1 adds its children. The code must be that
// of a unit in the table.
std::vector<const ExpectedCounts::Unit*> ExpectedCounts::units_of(const QString& code, int depth) const {
    const auto top = std::ranges::find(units_, code, &Unit::code);
    std::vector<const Unit*> found;
    for (const Unit& unit : units_)
        if (unit.path.startsWith(top->path) && unit.depth - top->depth <= depth)
            found.push_back(&unit);
    return found;
}

// The unit itself is among those taken, and its path begins the paths of its whole subtree, so
// employees of units below the depth give columns too.
QStringList ExpectedCounts::columns_of(const QString& code, int depth) const {
    QStringList columns;
    for (const Unit* unit : units_of(code, depth))
        for (const Fact& fact : facts_)
            if (fact.path.startsWith(unit->path) && !columns.contains(fact.column))
                columns << fact.column;
    std::ranges::sort(columns, gbk_less);
    return columns;
}

QStringList ExpectedCounts::rows(const QString& code, int depth, int indent, bool with_total) const {
    const int top_depth = units_of(code, 0).front()->depth;
    const QStringList columns = columns_of(code, depth);
    QStringList rows;
    for (const Unit* unit : units_of(code, depth)) {
        std::map<QString, Decimal> cells;
        Decimal total;
        // An employee adds to the row of his own unit and of each unit shown above it, so the rows
        // overlap and must not be summed.
        for (const Fact& fact : facts_)
            if (fact.path.startsWith(unit->path)) {
                cells[fact.column] = (cells[fact.column] + fact.amount).value();
                total = (total + fact.amount).value();
            }
        // A unit whose subtree holds no fact gets no row, rather than an empty one.
        if (cells.empty())
            continue;
        QStringList fields{unit->code, QString(indent * (unit->depth - top_depth), ' ') + unit->name};
        for (const QString& column : columns)
            fields << (cells.contains(column) ? Value(cells[column]).text() : QString());
        if (with_total)
            fields << Value(total).text();
        rows << fields.join('|');
    }
    return rows;
}

QStringList ExpectedCounts::headings(const QString& code, int depth) const {
    QStringList headings = columns_of(code, depth);
    for (QString& heading : headings)
        heading.replace(level_separator, '/');
    return headings;
}

QStringList crosstab_rows(const DataStore& store, const QStringList& computed) {
    QStringList rows;
    for (Row row = 1; row <= store.RowCount(); ++row) {
        QStringList cells;
        for (int column = 1; column <= store.column_count(); ++column)
            cells << store.GetItem(row, column).text();
        for (const QString& name : computed)
            cells << store.GetItem(row, name).text();
        rows << cells.join('|');
    }
    return rows;
}

QStringList crosstab_headings(const DataStore& store, int keys, int levels) {
    QStringList headings;
    QString outer;
    for (int column = keys + 1; column <= store.column_count(); ++column) {
        const QString name = store.column_name(column);
        // Describe answers "!" for an object that does not exist. A column without a _t1 text
        // therefore keeps the outer heading of the columns before it: one A over x, y and z gives
        // A/x, A/y, A/z.
        if (levels == 2 && store.Describe(name + "_t1.text") != "!")
            outer = store.Describe(name + "_t1.text");
        headings << (levels == 2 ? outer + '/' : QString()) + store.Describe(name + "_t.text");
    }
    return headings;
}

QByteArray exported_bytes(const QStringList& rows) {
    QString text;
    // Splitting keeps empty fields, so "a||b" becomes a, TAB, TAB, b, TAB, CR LF; no rows give no
    // bytes.
    for (const QString& row : rows)
        text += row.split('|').join('\t') + "\t\r\n";
    return gbk(text);
}

} // namespace riri
