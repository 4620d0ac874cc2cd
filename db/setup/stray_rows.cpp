#include "setup/stray_rows.h"

#include <map>
#include <ranges>

namespace riri {
namespace {

/// Rows of runs that name what no longer exists, as the foreign keys or checks of their table would refuse
/// them.
struct StrayKind {
    /// The table, and the condition of those of its rows.
    const char* rows;
    /// Of a run's rows, with their count.
    const char* told;
};

// Each reads its table once and looks what it names up by its key.
constexpr StrayKind amount_kinds[] = {
    {"hr_emp_payroll_item amount WHERE amount.payroll_item_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM cd_payroll_item item WHERE item.row_id = amount.payroll_item_id)",
     "%1条工资数据的薪资项目已被删除"},
    {"hr_emp_payroll_item amount WHERE amount.org_payroll_id IS NOT NULL AND amount.emp_id IS NOT NULL "
     "AND NOT EXISTS (SELECT 1 FROM hr_emp_payroll line "
     "WHERE line.org_payroll_id = amount.org_payroll_id AND line.emp_id = amount.emp_id)",
     "%1条工资数据的职工不在本次工资的职工名单中"},
};
constexpr StrayKind line_kinds[] = {
    {"hr_emp_payroll line WHERE line.emp_id IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM hr_emp employee WHERE employee.row_id = line.emp_id)",
     "职工名单中%1名职工的档案已被删除"},
    {"hr_emp_payroll line WHERE line.attrib_01 IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM cd_emp_lov code WHERE code.row_id = line.attrib_01) "
     "OR line.attrib_02 IS NOT NULL AND NOT EXISTS "
     "(SELECT 1 FROM cd_emp_lov code WHERE code.row_id = line.attrib_02)",
     "职工名单中%1名职工的类别或岗位已被删除"},
};

/// More would make a box taller than the screen.
constexpr int most_runs_named = 10;

/// A run as the clerk finds it: by unit, month and number, and then by its id, for a run that is gone.
using RunKey = std::tuple<QString, std::int64_t, std::int64_t, std::int64_t, QString>;

struct StrayRun {
    QString name;
    /// Of each kind, in their order.
    std::vector<std::int64_t> counts;
};

QString run_name(const SqlRow& row) {
    if (row[1].is_null())
        return QString("已删除的工资（%1）").arg(row[0].text());
    return QString("%1 %2年%3月 第%4次").arg(row[2].text(), row[3].text(), row[4].text(), row[5].text());
}

} // namespace

std::optional<QString> stray_run_rows(Transaction& database, StrayRowsSought sought) {
    std::vector<StrayKind> kinds(std::begin(amount_kinds), std::end(amount_kinds));
    if (sought == StrayRowsSought::LinesAndAmounts)
        kinds.insert(kinds.end(), std::begin(line_kinds), std::end(line_kinds));

    // As for the checks of the stored rows, which come after: the lines of all runs are hashed in memory.
    if (!database.allow_working_memory(256))
        return std::nullopt;
    std::map<RunKey, StrayRun> runs;
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        const auto found = database.select_all(
            QString(
                "SELECT found.org_payroll_id, run.row_id, unit.name, run.year, run.month, run.quarter, found.n "
                "FROM (SELECT org_payroll_id, count(*) AS n FROM %1 GROUP BY org_payroll_id) found "
                "LEFT JOIN hr_org_payroll run ON run.row_id = found.org_payroll_id "
                "LEFT JOIN cd_org_unit unit ON unit.row_id = run.org_unit_id")
                .arg(kinds[kind].rows));
        if (!found)
            return std::nullopt;
        for (const SqlRow& row : *found) {
            StrayRun& run =
                runs[{row[2].text(), row[3].integer(), row[4].integer(), row[5].integer(), row[0].text()}];
            run.name = run_name(row);
            run.counts.resize(kinds.size());
            run.counts[kind] = row[6].integer();
        }
    }
    if (runs.empty())
        return QString();

    QStringList told{"以下工资中的数据引用了已不存在的内容，数据库未升级，也未作任何改动："};
    for (const StrayRun& run : runs | std::views::values | std::views::take(most_runs_named)) {
        QStringList of_run;
        for (size_t kind = 0; kind < kinds.size(); ++kind)
            if (run.counts[kind] > 0)
                of_run << QString(kinds[kind].told).arg(run.counts[kind]);
        told << run.name + "：" + of_run.join("；") + "。";
    }
    if (runs.size() > most_runs_named)
        told << QString("另有%1次工资也有这样的数据。").arg(runs.size() - most_runs_named);
    told << "请删除或更正这些数据，或恢复被删除的薪资项目、职工或代码，然后重新启动系统。";
    return told.join("\n");
}

} // namespace riri
