#include "setup/sample/structures.h"

namespace riri::sample {
namespace {

constexpr int sequence_step = 10;

const char* flag(bool set) {
    return set ? "Y" : "N";
}

QString code_of(const Item& item) {
    return QString::fromLatin1(item.code.data(), std::ssize(item.code));
}

/// The formula as the editor shows it.
QString with_item_names(QString formula, const Structure& structure) {
    for (const Item& item : structure.items)
        formula.replace(code_of(item), item.name);
    return formula;
}

Amounts amounts_of(const Structure& structure, const Person& person, Dice& dice) {
    Amounts amounts;
    for (const Item& item : structure.items) {
        const Decimal amount = item.standard ? item.standard(person)
                               : item.keyed  ? item.keyed(dice)
                                             : item.calculate(amounts);
        amounts[item.code] = amount.rounded(2);
    }
    return amounts;
}

/// A structure with its items and standards, and its runs.
class Payroll {
public:
    Payroll(Company& company, const Structure& structure) : company_(company), structure_(structure) {
        id_ = company.rows.add_record("cd_payroll_cfg", {{"org_unit_id", company.units.front().id},
                                                         {"current_flg", "Y"},
                                                         {"type_cd", structure.type},
                                                         {"name", structure.name},
                                                         {"start_dt", company.first_month_paid()}});
        for (const Item& item : structure.items)
            write_item(item);
        for (const Unit& unit : company.units)
            if (!structure.for_retirees || unit.keeps_retirees)
                company.rows.add_record("hr_org_payroll_cfg",
                                        {{"org_unit_id", unit.id}, {"payroll_cfg_id", id_}});
        for (const Person& person : company.people)
            if (pays(person))
                write_standards(person);
    }

    /// A unit pays those who belong to it on the month's last day.
    void write_run(const Unit& unit, QDate month) {
        if (!structure_.months.empty() && std::ranges::count(structure_.months, month.month()) == 0)
            return;

        const QDate last_day = month.addMonths(1).addDays(-1);
        std::optional<QString> run_id;
        for (const Person& person : company_.people) {
            if (!pays(person) || person.unit_on(last_day) != &unit)
                continue;
            if (!run_id)
                run_id = write_header(unit, month);
            write_payee(*run_id, person);
        }
    }

private:
    bool pays(const Person& person) const { return person.is_retired() == structure_.for_retirees; }

    void write_item(const Item& item) {
        const auto place = sequence_step * (item_ids_.size() + 1);
        const QString id = company_.rows.add_record("cd_payroll_item", {{"active_flg", "Y"},
                                                                        {"type_cd", structure_.type},
                                                                        {"item_cd", code_of(item)},
                                                                        {"name", item.name},
                                                                        {"seq_num", place},
                                                                        {"flg_1", flag(item.standard)},
                                                                        {"flg_2", flag(!item.paid_by_unit)},
                                                                        {"flg_3", flag(item.paid_by_unit)},
                                                                        {"flg_4", flag(item.is_income)},
                                                                        {"flg_5", "Y"},
                                                                        {"flg_6", "Y"}});
        company_.rows.add_record("cd_payroll_cfg_item",
                                 {{"payroll_cfg_id", id_},
                                  {"payroll_item_id", id},
                                  {"seq_num", place},
                                  {"calc_formula", item.formula},
                                  {"comments", with_item_names(item.formula, structure_)},
                                  {"flg_1", flag(!item.paid_by_unit)}});
        item_ids_[item.code] = id;
        company_.payroll_item_ids[code_of(item)] = id;
    }

    void write_standards(const Person& person) {
        for (const Item& item : structure_.items)
            if (item.standard)
                company_.rows.add_record("hr_payroll_grade", {{"emp_id", person.id},
                                                              {"payroll_item_id", item_ids_[item.code]},
                                                              {"item_num", item.standard(person)}});
    }

    QString write_header(const Unit& unit, QDate month) {
        return company_.rows.add_record("hr_org_payroll", {{"payroll_cfg_id", id_},
                                                           {"org_unit_id", unit.id},
                                                           {"type_cd", structure_.type},
                                                           {"year", month.year()},
                                                           {"month", month.month()},
                                                           {"quarter", 1},
                                                           {"closed_flg", "Y"}});
    }

    void write_payee(const QString& run_id, const Person& person) {
        company_.rows.add_record("hr_emp_payroll", {{"org_payroll_id", run_id},
                                                    {"emp_id", person.id},
                                                    {"attrib_01", person.station->category_id},
                                                    {"attrib_02", person.station->id}});
        for (const auto& [code, amount] : amounts_of(structure_, person, company_.dice))
            company_.rows.add_record("hr_emp_payroll_item", {{"org_payroll_id", run_id},
                                                             {"emp_id", person.id},
                                                             {"payroll_item_id", item_ids_[code]},
                                                             {"item_value", amount}});
    }

    Company& company_;
    const Structure& structure_;
    QString id_;
    std::map<std::string_view, QString> item_ids_;
};

} // namespace

void write_payroll(Company& company) {
    std::vector<Payroll> payrolls;
    for (const Structure& structure : structures())
        payrolls.emplace_back(company, structure);

    for (QDate month = company.first_month_paid(); month < company.this_month(); month = month.addMonths(1))
        for (Payroll& payroll : payrolls)
            for (const Unit& unit : company.units)
                payroll.write_run(unit, month);
}

void write_accounts(Company& company) {
    RowWriter& rows = company.rows;
    const QString bank_id = rows.add_record(
        "cd_accounts_type", {{"item_cd", "01"}, {"name", "工资卡"}, {"levy_unit", "江北商业银行"}});
    const QString insurance_id =
        rows.add_record("cd_accounts_type", {{"item_cd", "02"},
                                             {"name", "养老保险帐户"},
                                             {"levy_unit", "市社会保险中心"},
                                             {"payroll_item_id0", company.payroll_item_ids["P0180"]},
                                             {"payroll_item_id1", company.payroll_item_ids["P0151"]}});

    for (const Person& person : company.people) {
        const auto open_account = [&](const QString& type_id, const QString& number) {
            rows.add_record("hr_emp_accounts",
                            {{"emp_id", person.id},
                             {"org_unit_id", (person.unit ? person.unit : person.first_unit)->id},
                             {"accounts_type_id", type_id},
                             {"accounts_num", number},
                             {"start_dt", person.joined},
                             {"current_flag", "Y"}});
        };
        open_account(bank_id, "990088" + company.dice.digits(7) + person.number);
        if (!person.is_retired())
            open_account(insurance_id, "SB" + person.number);
    }
}

} // namespace riri::sample
