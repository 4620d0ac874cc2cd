/*
 * Fills a database with a sample company by passing one `Company` through a fixed series of steps.
 * Each step writes through the same `RowWriter`, and later steps use the units, codes and people
 * gathered there. Nothing is returned: a failure shows when the caller finishes the writer.
 */
#include "setup/sample/company.h"

#include "menu/module_menu.h"
#include "setup/base_rows.h"

namespace riri::sample {
namespace {

/// The clerk keeps personnel records and attendance, may delete nothing, and sees no payroll sheet.
void write_clerk(Company& company) {
    const QString group = "CLERK";
    // Matched against the first two digits of a module's code, which grants whole menus; the
    // reports are matched one by one.
    const QStringList menus = {"03", "06"};
    const QStringList reports = {"m_query_emp_beadroll", "m_query_emp_dossier"};

    // Plain rows keep their turn, so the group is written before the privileges that name it.
    company.rows.add_row("sg_group", {{"sgroup_id", group}, {"sgroup_name", "人事专员"}});
    for (const Module& module : modules())
        if (menus.contains(module.code.left(2)) || reports.contains(module.object))
            company.rows.add_row("sg_group_privilege", {{"sgroup_id", group},
                                                        {"smodule_id", module.code},
                                                        {"spriv_delete", "N"},
                                                        {"spriv_audit", "N"}});

    const auto works = std::ranges::find(company.units, Trade::Workshop, &Unit::trade);
    write_user(company.rows, {"clerk", "李文静", "clerk", group, works->id});
}

} // namespace

// The day of the change already counts for the new unit: with a change on 10 June, 9 June gives
// `first_unit` and 10 June `unit`.
const Unit* Person::unit_on(QDate day) const {
    if (day < joined)
        return nullptr;
    return change != Change::None && day < changed ? first_unit : unit;
}

// The kind and name must have been added before, as an unknown name has no valid position.
QString Company::code_id(const QString& kind, const QString& name) const {
    return code_ids[kind].at(code_names[kind].indexOf(name));
}

void write_company(RowWriter& rows, const SampleOptions& options, const QString& head_office_id) {
    Company company{rows, options};
    write_units(company, head_office_id);
    write_clerk(company);
    write_codes(company);
    write_people(company);
    write_unit_limits(company);
    write_movements(company);
    write_photographs(company);
    write_payroll(company);
    write_accounts(company);
    // Needs the people in place: a unit without any gets no assessment, and no error tells of it.
    write_assessments(company);
    write_staffing_needs(company);
    write_ledger(company);
}

} // namespace riri::sample
