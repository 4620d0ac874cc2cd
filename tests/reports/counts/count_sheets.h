#pragma once

#include "app/app_test.h"
#include "reports/counts/expected_counts.h"

#include <QTemporaryDir>

namespace riri {

/// The count sheets on the sample company, run as the clerk runs them.
class CountSheets : public AppTest {
protected:
    /// The sheet of the entry in 查询统计, run for the unit at the tree's path.
    Screen run(const QString& entry, const QString& unit, int depth);

    /// The nested cross-tab that the sheet shows.
    static const DataStore& report(const Screen& sheet);
    /// Saves the export under a name of the test's own and answers the file's bytes.
    QByteArray exported(Screen& sheet);

    QTemporaryDir folder;
};

} // namespace riri
