#include "base/units/unit_levels.h"

#include <QMap>
#include <QSet>

namespace riri {
namespace {

constexpr int digits_per_level = 3;
constexpr int most_siblings = 999;
/// What the 30 characters of `level_num` hold.
constexpr int most_levels = 10;

struct Unit {
    QString id;
    QString name;
    Value stored_level;
    Value stored_path;
};

/// Walks the tree from the top and gathers an update for each unit whose place has changed.
class Numbering {
public:
    /// `rows` are in the order of their codes. A unit whose parent is missing counts as one at the top.
    explicit Numbering(const std::vector<SqlRow>& rows) {
        QSet<QString> ids;
        for (const SqlRow& row : rows)
            ids << row[0].text();
        for (const SqlRow& row : rows) {
            const QString parent = ids.contains(row[1].text()) ? row[1].text() : QString();
            unvisited_[parent].push_back({row[0].text(), row[2].text(), row[3], row[4]});
        }
        number_children({.name = "组织机构"}, {}, 1);
        if (!unvisited_.isEmpty() && complaint.isEmpty())
            complaint = QString("单位“%1”的上级单位构成循环。").arg(unvisited_.first().front().name);
    }

    SqlBatch updates;
    QString complaint;

private:
    void number_children(const Unit& parent, const QString& parent_path, int level) {
        int place = 0;
        for (const Unit& unit : unvisited_.take(parent.id)) {
            if (level > most_levels)
                complaint =
                    QString("单位“%1”的层次超过 %2 级。").arg(unit.name, QString::number(most_levels));
            else if (++place > most_siblings)
                complaint =
                    QString("“%1”的直属单位超过 %2 个。").arg(parent.name, QString::number(most_siblings));
            if (!complaint.isEmpty())
                return;
            const QString path = parent_path + QString::number(place).rightJustified(digits_per_level, u'0');
            if (unit.stored_level != level || unit.stored_path != path)
                updates.add("UPDATE cd_org_unit SET level_seq = :level, level_num = :path WHERE row_id = :id",
                            {level, path, unit.id});
            number_children(unit, path, level + 1);
        }
    }

    /// By the id of their parent.
    QMap<QString, std::vector<Unit>> unvisited_;
};

} // namespace

bool hold_all_units(Transaction& transaction) {
    return transaction.hold_rows("cd_org_unit", "row_id IS NOT NULL ORDER BY row_id");
}

bool CD_REFRESH_UNIT_LEVEL(Transaction& transaction) {
    TransactionGuard work(transaction);
    // Two clerks who change the tree at once must number it one after the other.
    if (!hold_all_units(transaction))
        return false;
    const auto rows = transaction.select_all("SELECT row_id, par_org_unit_id, name, level_seq, level_num "
                                             "FROM cd_org_unit ORDER BY org_unit_cd NULLS FIRST, row_id");
    if (!rows)
        return false;
    const Numbering numbering(*rows);
    if (!numbering.complaint.isEmpty()) {
        work.refuse(numbering.complaint);
        return false;
    }
    return transaction.execute(numbering.updates) && work.commit();
}

} // namespace riri
