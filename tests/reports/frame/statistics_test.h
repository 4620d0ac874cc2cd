#pragma once

#include "app/app_test.h"
#include "driver/printout.h"
#include "runtime/value/gbk.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace riri {

/// A statistics sheet, read as the clerk's tables and files.
class StatisticsTest : public AppTest {
protected:
    explicit StatisticsTest(const DatabaseTemplate& contents = sample_company()) : AppTest(contents) {}

    /// The cross-tab of the report: each row's cells by number, "-" for none, and its total.
    static QStringList cells(const Screen& sheet) {
        const DataStore& rep = *sheet.grid("dw_report").control().GetChild("rep");
        QStringList lines;
        for (Row row = 1; row <= rep.RowCount(); ++row) {
            QStringList line;
            for (int column = 1; column <= rep.column_count(); ++column) {
                const Value cell = rep.GetItem(row, column);
                line << (cell.is_null() ? "-" : cell.text());
            }
            lines << line.join('|') + " = " + rep.GetItem(row, "c_sum").text();
        }
        return lines;
    }

    /// The headings over the built columns, their lines parted by "/".
    static QStringList headings(const Screen& sheet) {
        const DataStore& rep = *sheet.grid("dw_report").control().GetChild("rep");
        QStringList texts;
        for (int column = 3; column <= rep.column_count(); ++column)
            texts
                << rep.Describe(rep.column_name(column) + "_t.text").replace("\r\n", "/").replace('\r', '/');
        return texts;
    }

    /// Exports the report, and answers the file's bytes as text, which they must be in GBK.
    QString exported(Screen& sheet) {
        const QString path = folder.filePath("export.txt");
        clerk.expect_file_dialog(path);
        sheet.click("pb_1");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(gbk::encode(gbk::decode(bytes)), bytes);
        return gbk::decode(bytes);
    }

    /// Prints the report from its preview, whose title it checks, and answers the first page's lines from the
    /// unit's line on. The page is kept as a picture.
    QStringList printed_from_unit(Screen& sheet, const QString& document_name) {
        sheet.click("pb_print");
        EXPECT_EQ(clerk.dialog().title(), document_name + "  预览");
        const Printout printout = Printout::from_preview(clerk);
        printout.save_pictures(document_name);
        const QStringList lines = printout.lines(1);
        const auto unit_line = lines.indexOf(QRegularExpression("^统计单位: .*"));
        EXPECT_GE(unit_line, 0) << lines.join('\n').toStdString();
        return lines.mid(unit_line);
    }

    QTemporaryDir folder;
};

/// A works of four units below a unit of another works, with in-service employees and one retiree.
///
///     unit (code)      employee  category  trade  grade  age
///     总厂 (A)         e1        干部      车工   初级   20
///                      e9        -         车工   高级   none; 36 years old tomorrow
///                      e10       -         钳工   高级   none; no birthday either
///                      e11       -         车工   -      30
///       一车间 (A1)    e2        工人      车工   高级   21
///                      e7        干部      钳工   初级   51, and no employee number
///         一班 (A11)   e3        工人      车工   初级   35
///                      e4        干部      钳工   初级   36
///       二车间 (A2)    e5        工人      钳工   高级   50
///                      e6        学徒      车工   初级   40, retired
///     外厂 (B)         e8        干部      车工   初级   40
class SmallWorks : public StatisticsTest {
protected:
    SmallWorks() : StatisticsTest(empty_company()) {
        add_units(db, R"(
            works A 总厂
              one A1 一车间
                team A11 一班
              two A2 二车间
            other B 外厂)");
        db.execute(R"(
            INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name, lov_flg) VALUES
                ('on', 'EMP_STATUS', '1', '在职', 'A'), ('off', 'EMP_STATUS', '2', '退休', 'B'),
                ('cadre', 'STATION_TYPE', '01', '干部', NULL), ('worker', 'STATION_TYPE', '02', '工人', NULL),
                ('pupil', 'STATION_TYPE', '03', '学徒', NULL),
                ('turner', 'STATION', 'G1', '车工', NULL), ('fitter', 'STATION', 'G2', '钳工', NULL),
                ('low', 'SKILL', '1', '初级', NULL), ('high', 'SKILL', '2', '高级', NULL);
            INSERT INTO hr_emp (row_id, emp_num, name, org_unit_id, emp_status_id, emp_type_id, station_id,
                                skill_id, age) VALUES
                ('e1', '001', '甲', 'works', 'on', 'cadre', 'turner', 'low', 20),
                ('e9', '009', '壬', 'works', 'on', NULL, 'turner', 'high', NULL),
                ('e10', '010', '癸', 'works', 'on', NULL, 'fitter', 'high', NULL),
                ('e11', '011', '子', 'works', 'on', NULL, 'turner', NULL, 30),
                ('e2', '002', '乙', 'one', 'on', 'worker', 'turner', 'high', 21),
                ('e7', NULL, '庚', 'one', 'on', 'cadre', 'fitter', 'low', 51),
                ('e3', '003', '丙', 'team', 'on', 'worker', 'turner', 'low', 35),
                ('e4', '004', '丁', 'team', 'on', 'cadre', 'fitter', 'low', 36),
                ('e5', '005', '戊', 'two', 'on', 'worker', 'fitter', 'high', 50),
                ('e6', '006', '己', 'two', 'off', 'pupil', 'turner', 'low', 40),
                ('e8', '008', '辛', 'other', 'on', 'cadre', 'turner', 'low', 40))");
        db.execute("UPDATE hr_emp SET birth_dt = :born WHERE row_id = 'e9'",
                   {{"born", DateTime{QDate::currentDate().addYears(-36).addDays(1)}}});
    }
};

} // namespace riri
