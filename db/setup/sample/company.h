#pragma once

#include "setup/create_database.h"
#include "setup/row_writer.h"
#include "setup/sample/dice.h"

#include <QHash>

/// The made-up company on which newcomers, tests and benchmarks work. Each area is written by one function,
/// which leaves in `Company` what the later ones refer to.
namespace riri::sample {

/// Decides which stations a unit's people hold.
enum class Trade { Office, Workshop, Sales };

struct Unit {
    QString id;
    QString full_name;
    Trade trade;
    /// Per cent of the group's staff.
    int staff_share;
    bool keeps_retirees;
};

struct Station {
    QString id;
    QString name;
    QString category_id;
    /// None for the head of a unit.
    std::optional<Trade> trade;
    /// The kind of titles that its holders earn; empty for workers, who earn skill grades.
    QString title;
    int wage_limit;
};

struct Person {
    /// How someone came to be elsewhere than in the unit that hired them.
    enum class Change { None, Transferred, InTransit, Resigned, Retired };

    QString id;
    QString number;
    QString name;
    bool female = false;
    QDate born;
    QDate started_work;
    QDate joined;
    const Station* station = nullptr;
    bool heads_unit = false;
    int wage_grade = 0;
    Decimal station_wage;

    const Unit* first_unit = nullptr;
    /// Null after resigning and while in transit.
    const Unit* unit = nullptr;
    Change change = Change::None;
    QDate changed;
    /// A retiree who is paid nothing from the present month on; the earlier runs, standards and accounts
    /// stay.
    bool pension_stopped = false;

    bool is_retired() const { return change == Change::Retired; }
    /// Null while not with the group.
    const Unit* unit_on(QDate day) const;
    Decimal grade_wage() const { return 600 + 150 * wage_grade; }
};

struct Company {
    RowWriter& rows;
    SampleOptions options;
    Dice dice;

    /// Parents before their children. Neither list changes once people point into it.
    std::vector<Unit> units;
    std::vector<Station> stations;
    std::vector<Person> people;
    /// The ids and names of each kind of code, in the order of their codes. Beside the kinds of employee
    /// attributes there are "CONTRACT_TYPE" and "SWAP_TYPE".
    QHash<QString, QStringList> code_ids;
    QHash<QString, QStringList> code_names;
    QHash<QString, QString> payroll_item_ids;

    QString code_id(const QString& kind, const QString& name) const;
    QDate this_month() const { return {options.today.year(), options.today.month(), 1}; }
    QDate first_month_paid() const { return this_month().addMonths(-options.months_of_runs); }
};

/// The codes of each kind are "01", "02", ...
inline QString item_code(qsizetype place) {
    return QString::number(place).rightJustified(2, '0');
}

/// `head_office_id` is the unit of the base rows, which becomes the top of the group.
void write_company(RowWriter& rows, const SampleOptions& options, const QString& head_office_id);

void write_units(Company& company, const QString& head_office_id);
void write_codes(Company& company);
void write_people(Company& company);
/// Head counts and wage budgets that leave room for a few more people.
void write_unit_limits(Company& company);
void write_movements(Company& company);
void write_photographs(Company& company);
void write_payroll(Company& company);
void write_accounts(Company& company);
void write_assessments(Company& company);
void write_staffing_needs(Company& company);
/// The accounting system's lists and the posting rules of one works and its workshop.
void write_ledger(Company& company);

} // namespace riri::sample
