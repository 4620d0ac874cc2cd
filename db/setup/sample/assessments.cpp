#include "setup/sample/company.h"

namespace riri::sample {
namespace {

struct AssessedItem {
    const char* name;
    const char* measure;
    /// Recorded by the day, and not just once a month.
    bool is_attendance;
    /// The payroll item that it feeds, if any, at `rate` for each unit measured.
    const char* payroll_item;
    const char* rate;
    /// One employee in so many has a result, between `least` and `most`.
    int rarity, least, most;
};

constexpr AssessedItem assessed_items[] = {
    {"加班", "小时", true, "P0104", "37.5", 3, 2, 8},       {"事假", "天", true, "P0106", "180", 10, 1, 1},
    {"病假", "天", true, "P0106", "60", 12, 1, 1},          {"出差", "天", true, "", "", 15, 1, 1},
    {"绩效评分", "分", false, "P0105", "12.5", 1, 70, 100},
};

struct StoredItem {
    const AssessedItem& item;
    QString id;
    QString payroll_item_id;
    Value rate;
};

std::vector<StoredItem> write_items(Company& company) {
    std::vector<StoredItem> stored;
    for (const AssessedItem& item : assessed_items) {
        const QString payroll_item_id = company.payroll_item_ids.value(item.payroll_item);
        const Value rate = Decimal::parse(std::string_view(item.rate));
        const QString id =
            company.rows.add_record("cd_assess_item", {{"item_cd", item_code(std::ssize(stored) + 1)},
                                                       {"name", item.name},
                                                       {"measure_unit", item.measure},
                                                       {"assess_flag", item.is_attendance ? "0" : "1"},
                                                       {"payroll_item_id", payroll_item_id},
                                                       {"rate", rate}});
        stored.push_back({item, id, payroll_item_id, rate});
    }
    return stored;
}

/// The result's row, as the summation of the daily records or the clerk fills it, and converted.
bool write_result(Company& company, const QString& assessment_id, const Person& person,
                  const StoredItem& stored) {
    if (!company.dice.one_in(stored.item.rarity))
        return false;
    const int result = company.dice.between(stored.item.least, stored.item.most);
    if (stored.item.is_attendance)
        company.rows.add_record(
            "aa_day_assess",
            {{"emp_id", person.id},
             {"assess_item_id", stored.id},
             {"mark_dt", company.dice.day_between(company.this_month(), company.options.today)},
             {"assess_sum", result}});
    company.rows.add_record("aa_review_item", {{"org_assess_id", assessment_id},
                                               {"emp_id", person.id},
                                               {"assess_item_id", stored.id},
                                               {"assess_sum", result},
                                               {"payroll_item_id", stored.payroll_item_id},
                                               {"payroll_value", stored.rate * Value(result)}});
    return true;
}

/// Those whom the sheet assesses: the employees of the unit in service. A unit without any has no assessment,
/// and an employee without results keeps the empty row that the add gave him.
void write_assessment(Company& company, const Unit& unit, const std::vector<StoredItem>& items) {
    const auto assessed = [&](const Person& person) { return person.unit == &unit && !person.is_retired(); };
    if (std::ranges::none_of(company.people, assessed))
        return;
    const QDate month = company.this_month();
    const QString id = company.rows.add_record("aa_org_assess", {{"org_unit_id", unit.id},
                                                                 {"year", month.year()},
                                                                 {"month", month.month()},
                                                                 {"start_dt", month},
                                                                 {"end_dt", month.addMonths(1).addDays(-1)}});
    for (const Person& person : company.people) {
        if (!assessed(person))
            continue;
        company.rows.add_record("aa_review", {{"org_assess_id", id}, {"emp_id", person.id}});
        bool has_results = false;
        for (const StoredItem& stored : items)
            has_results = write_result(company, id, person, stored) || has_results;
        if (!has_results)
            company.rows.add_record("aa_review_item", {{"org_assess_id", id}, {"emp_id", person.id}});
    }
}

} // namespace

void write_assessments(Company& company) {
    const auto items = write_items(company);
    for (const Unit& unit : company.units)
        write_assessment(company, unit, items);
}

} // namespace riri::sample
