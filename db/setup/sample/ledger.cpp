#include "setup/sample/company.h"

namespace riri::sample {
namespace {

struct Segment {
    const char* column;
    const char* value;
    const char* description;
};

constexpr Segment segments[] = {
    {"SEGMENT1", "01", "青禾集团"},
    {"SEGMENT3", "5101", "生产成本-工资"},
    {"SEGMENT3", "2211", "应付职工薪酬"},
    {"SEGMENT4", "000", "无"},
    {"SEGMENT5", "0", "无"},
};

constexpr const char* wage_items[] = {"P0101", "P0102", "P0103", "P0104", "P0105"};

} // namespace

/// What the accounting system would hold, so that the posting sheets have something to work on: its lists,
/// and rules that post the wages of the first works and its first workshop to their cost centres.
void write_ledger(Company& company) {
    Dice dice;
    RowWriter& rows = company.rows;
    rows.add_row("ei_gl_sets_of_books", {{"set_of_books_id", 1}, {"name", "青禾集团帐套"}});
    rows.add_row("ei_fnd_currencies", {{"currency_code", "CNY"}, {"name", "人民币"}});
    rows.add_row("ei_gl_je_source", {{"user_je_source_name", "人力资源"}});
    rows.add_row("ei_gl_je_categories", {{"user_je_category_name", "工资分配"}});
    for (const Segment& segment : segments)
        rows.add_row("ei_gl_flexfield", {{"application_column_name", segment.column},
                                         {"flex_value", segment.value},
                                         {"description", segment.description}});

    const auto works = std::ranges::find(company.units, QString("青禾机械集团第一机械厂"), &Unit::full_name);
    const std::vector<const Unit*> posted{&*works, &*std::next(works)};
    std::int64_t next_account = 1000 + dice.between(0, 899) * 10;
    const auto add_account = [&](const QString& centre, const char* account) {
        const std::int64_t id = next_account++;
        rows.add_row("ei_gl_code_combinations", {{"code_combination_id", id},
                                                 {"segment1", "01"},
                                                 {"segment2", centre},
                                                 {"segment3", account},
                                                 {"segment4", "000"},
                                                 {"segment5", "0"}});
        return id;
    };
    for (const Unit* unit : posted) {
        const QString centre = QString::number(dice.between(100, 999));
        rows.add_row("ei_gl_flexfield", {{"application_column_name", "SEGMENT2"},
                                         {"flex_value", centre},
                                         {"description", unit->full_name}});
        const std::int64_t cost = add_account(centre, "5101");
        const std::int64_t payable = add_account(centre, "2211");
        for (const QString& type : company.code_ids["STATION_TYPE"])
            for (const char* item : wage_items)
                rows.add_record("ei_payroll_glflex", {{"org_unit_id", unit->id},
                                                      {"emp_type_id", type},
                                                      {"payroll_item_id", company.payroll_item_ids[item]},
                                                      {"dr_code_id", cost},
                                                      {"cr_code_id", payable}});
    }
}

} // namespace riri::sample
