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
    /// What tells the reported run from others of its number: a wage run and a bonus run may both be the
    /// first.
    virtual RunKind run_kind() const = 0;

    void pb_print_clicked() override;

private:
    void warn_of_missing_approval() const;
};

} // namespace riri
