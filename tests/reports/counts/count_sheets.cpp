/*
 * Runs a count sheet with the controls a clerk would use, and reads back its cross-tab or its
 * exported file.
 */
#include "reports/counts/count_sheets.h"

#include "runtime/ui/datawindow.h"

#include <QFile>

namespace riri {

Screen CountSheets::run(const QString& entry, const QString& unit, int depth) {
    Screen sheet = clerk.open("查询统计", entry);
    sheet.click_item("tv_1", unit).enter("em_1", QString::number(depth)).click("pb_query");
    return sheet;
}

const DataStore& CountSheets::report(const Screen& sheet) {
    const DataStore* rep = sheet.grid("dw_report").control().GetChild("rep");
    if (!rep)
        throw std::runtime_error("the report has no cross-tab");
    return *rep;
}

QByteArray CountSheets::exported(Screen& sheet) {
    QFile file(folder.filePath("export.txt"));
    // Without this, a click that writes nothing would leave an earlier export to be read as the
    // new one.
    file.remove();
    clerk.expect_file_dialog(file.fileName());
    sheet.click("pb_1");
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << "no file was written";
    return file.readAll();
}

} // namespace riri
