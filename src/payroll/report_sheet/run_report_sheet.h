#pragma once

#include "payroll/report_sheet/report_sheet.h"

namespace riri {

/// A report on one month's runs. Before printing, it warns if the chosen unit's own run is missing or has
/// failed its audit.
class run_report_sheet : public report_sheet {
protected:
    /// A column of `hr_org_payroll` and its value.
    struct RunKind {
        QString column;
        QString value;
    };

    using report_sheet::report_sheet;

    /// Otherwise tells the clerk which is missing.
    [[nodiscard]] bool has_unit_and_month() const;
    /// Replaces the report, and keeps for the name of its export what it was made of: the unit, the month and
    /// the run, and then `kinds`, which tell its file from the others of that run.
    bool build_run_report(Arguments arguments, const QStringList& kinds);
    /// What tells the reported run from others of its number: a wage run and a bonus run may both be the
    /// first.
    virtual RunKind run_kind() const = 0;

    void pb_print_clicked() override;
    /// The name offered says what the report was made of, not what has been chosen since: a file handed on
    /// every month must not invite the clerk to overwrite last month's.
    void ue_export() override;

private:
    void warn_of_missing_approval() const;

    QStringList export_parts_;
};

} // namespace riri
