#pragma once

#include "database/test_database.h"
#include "runtime/datawindow/datastore.h"

namespace riri {

/// What a count report should show, worked out from the tables in plain C++: the subtree, the depth, the
/// indentation and the order of the columns.
class ExpectedCounts {
public:
    /// `facts` selects, for each thing counted, the path code of its unit, the heading of its column (for two
    /// levels: the outer heading, then the inner one) and the amount it adds.
    ExpectedCounts(TestDatabase& db, const QString& facts, int levels = 1);

    /// The rows of the unit `code` down to `depth`, names indented by `indent` blanks a level:
    /// "code|name|cell|...|total", "" for an empty cell; the total only `with_total`.
    QStringList rows(const QString& code, int depth, int indent, bool with_total = true) const;
    /// The headings of the columns that occur in those rows, in order; with two levels "outer/inner".
    QStringList headings(const QString& code, int depth) const;

private:
    struct Unit {
        QString code, name, path;
        int depth;
    };
    struct Fact {
        QString path, column;
        Decimal amount;
    };
    std::vector<const Unit*> units_of(const QString& code, int depth) const;
    QStringList columns_of(const QString& code, int depth) const;

    std::vector<Unit> units_;
    std::vector<Fact> facts_;
};

/// The facts of the education, retiree and classification counts: in-service employees (retirees) by the
/// path of their unit and their education, status, or type and station, the headings as the reports give
/// them.
QString education_facts();
QString retiree_facts();
QString classification_facts(const QString& line_break, const QString& type_limit = "TRUE");

/// The rows of a retrieved cross-tab as "cell|cell|...", "" for null, followed by `computed` fields.
QStringList crosstab_rows(const DataStore& store, const QStringList& computed = {"c_sum"});
/// The headings of the built columns right of its `keys` row keys; with two levels "outer/inner".
QStringList crosstab_headings(const DataStore& store, int keys, int levels = 1);

/// What the export writes for these rows: each field followed by a TAB, each line by CR LF, in GBK.
QByteArray exported_bytes(const QStringList& rows);

} // namespace riri
