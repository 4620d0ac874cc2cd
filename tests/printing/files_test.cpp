/*
 * Exports a small table of people as text, dBASE table, workbook and snapshot, and reads the
 * results back by their bytes, with Python's dbfread and xlrd, or by opening them again. The
 * fixture fills the report with two rows, and the clerk answers the dialogs and message boxes,
 * which are expected before the call that brings them up. Other tests make an export fail or
 * damage a snapshot, and check that what was there before is kept.
 */
#include "base/datawindow/file_exchange.h"
#include "report_desk.h"
#include "runtime/os/files.h"
#include "runtime/value/gbk.h"

#include <QCryptographicHash>
#include <QFile>

#include <csignal>
#include <random>
#include <sys/resource.h>

namespace riri {
namespace {

using testing::ElementsAre;

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops; a process without privileges could not raise a lowered hard
        // limit again in the destructor.
        const rlimit tiny{40, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // A write over the limit raises SIGXFSZ, which by default ends the process; ignored, it leaves
    // the write to fail with an error. As a member's initializer this runs before the
    // constructor's body lowers the limit.
    sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

class Files : public ReportDesk {
protected:
    Files() {
        report.SetDataObject("d_test_people");
        DataStore& units = *report.GetChild("unit");
        units.Reset();
        units.SetItem(units.InsertRow(), "code", "U1");
        units.SetItem(1, "name", "一厂");
        add({"王𠮷", "U1", 1000.25_dec, 50, QDate(1970, 3, 1)});
        add({"李红", {}, -0.05_dec, {}, {}});
    }

    void add(const std::vector<Value>& cells) {
        const Row row = report.InsertRow();
        // Columns count from 1, so the cells are name, unit, basic wage, new wage and birth date,
        // and cells left off the end are not set.
        for (int column = 0; const Value& cell : cells)
            report.SetItem(row, ++column, cell);
    }

    int save_as(const QString& name) {
        // No test expects 99, so it shows up if the call never sets a result.
        int result = 99;
        clerk.expect_file_dialog(folder.filePath(name)).run([&] { result = gf_cm_save_data(report); });
        return result;
    }

    QByteArray contents(const QString& name) const {
        return read_file(folder.filePath(name)).value_or("none");
    }

    QStringList read_with_python(const QString& script, const QString& name) const {
        return output_of("/usr/bin/python3",
                         {"-X", "utf8", "-c", "import sys\n" + script, folder.filePath(name)})
            .split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir folder;
};

TEST_F(Files, TheDisplayedTextHasLabelsAndEveryDecimalInTheOrderShown) {
    const auto exported = [&](Answer headings) {
        clerk.expect_box(testing::HasSubstr("导出标题"), headings).expect_file_dialog(folder.filePath("out"));
        clerk.run([&] { report.uf_export_display_totext(); });
        return contents("out.TXT");
    };
    // A heading broken over two lines on screen stays one field of the heading line.
    report.modify([](Definition& grid) {
        // With the unit moved to the front, the file must follow the order on screen and not that
        // of the definition.
        grid.move_grid_cell(u"unit", 1);
        grid.object(u"basic_wage_new_t")->text = "新\r\n工资";
    });
    EXPECT_EQ(exported(Yes),
              gbk::encode(
                  u"单位\t姓名\t原工资\t新工资\t\r\n一厂\t王𠮷\t1000.25\t50.00\t\r\n\t李红\t-0.05\t\t\r\n"));

    QFile::remove(folder.filePath("out.TXT"));
    report.DeleteRow(2);
    // The name's last four bytes, 95 34 B2 35, are one character in the four-byte form of GB18030.
    EXPECT_EQ(exported(No), "\xd2\xbb\xb3\xa7\t\xcd\xf5\x95\x34\xb2\x35\t1000.25\t50.00\t\r\n");

    QFile::remove(folder.filePath("out.TXT"));
    report.Reset();
    // Without rows even the headings are left out, but the file is still written.
    EXPECT_EQ(exported(Yes), "");
}

/// The dialog offers the name of what is exported with the extension of the type chosen, in small letters,
/// and a name typed without an extension gets that one.
TEST_F(Files, TheFileDialogOffersTheExportsNameWithTheExtensionOfItsType) {
    clerk.expect_box(testing::HasSubstr("导出标题"), No)
        .expect_offered_file("职工名单_一厂.TXT", folder.path());
    clerk.run([&] { report.uf_export_display_totext("职工名单_一厂"); });
    EXPECT_NE(contents("职工名单_一厂.TXT"), "none");

    for (const auto& [type, offered] : {std::pair("PSR", "职工名单.PSR"),
                                        {"dBASE", "职工名单.DBF"},
                                        {"Excel", "职工名单.XLS"},
                                        {"TEXT", "职工名单.TXT"}}) {
        clerk.expect_offered_file(offered, folder.path(), type).expect_box("导出数据成功！");
        clerk.run([&] { EXPECT_EQ(gf_cm_save_data(report, "职工名单"), 1); });
        EXPECT_NE(contents(offered), "none") << type;
    }
    EXPECT_EQ(read_with_python("import xlrd\nprint(xlrd.open_workbook(sys.argv[1]).sheets()[0].nrows)",
                               "职工名单.XLS"),
              QStringList{"3"});

    clerk.expect_file_dialog(folder.filePath("typed")).run([] { gf_cm_saveas_textfile("x", "职工名单"); });
    EXPECT_EQ(contents("typed.TXT"), "x");
}

TEST(ExportFileName, NamesWhatWasChosenOnceAndOnlyWithWhatAFileNameCanHold) {
    // Blanks go, a part already contained in the name is dropped, as 总厂 is, empty parts leave no
    // second underscore, and / and : become dashes, but nothing is left of a ? at the end.
    const std::pair<QStringList, QString> cases[] = {
        {{"员 工 花 名 册", "  一车间"}, "员工花名册_一车间"},
        {{"总厂各单位2011年2月工资收入汇总表", "总厂"}, "总厂各单位2011年2月工资收入汇总表"},
        {{"职工分布情况统计", "", "2026年12月"}, "职工分布情况统计_2026年12月"},
        {{"人员/岗位: 统计?", "一厂"}, "人员-岗位-统计_一厂"},
        {{}, ""},
    };
    for (const auto& [parts, name] : cases)
        EXPECT_EQ(export_file_name(parts), name) << parts.join('|').toStdString();
}

TEST_F(Files, OtherProgramsReadTheTableAndTheWorkbook) {
    clerk.expect_box("导出数据成功！").expect_box("导出数据成功！");
    EXPECT_EQ(save_as("people.dbf"), 1);
    // Field names in a dBASE table hold ten characters, so basic_wage_new cut to BASIC_WAGE would
    // clash and becomes BASIC_WA_2. The unit is its stored code, not the name shown.
    EXPECT_THAT(
        read_with_python("import dbfread\n"
                         "table = dbfread.DBF(sys.argv[1], encoding='gb18030')\n"
                         "print(table.header.dbversion, table.header.language_driver, *table.field_names)\n"
                         "for row in table: print(*row.values(), sep='|')",
                         "people.dbf"),
        ElementsAre("3 77 NAME UNIT BASIC_WAGE BASIC_WA_2 BORN", "王𠮷|U1|1000.25|50.0|1970-03-01",
                    "李红||-0.05|None|None"));

    EXPECT_EQ(save_as("people.Xls"), 1);
    // Cell type 3 is a date, which the workbook holds as a number of days. The name's second
    // character, kept in the dBASE table, comes out as a full-width question mark here.
    EXPECT_THAT(
        read_with_python(
            "import xlrd\n"
            "book = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
            "print(book.biff_version)\n"
            "for row in book.sheet_by_index(0).get_rows():\n"
            "  print(*(xlrd.xldate_as_datetime(c.value, 0) if c.ctype == 3 else c.value for c in row), sep='|')",
            "people.Xls"),
        ElementsAre("50", "姓名|单位|原工资|新工资|born", "王？|U1|1000.25|50.0|1970-03-01 00:00:00",
                    "李红||-0.05||"));
}

TEST_F(Files, ALongWorkbookGoesOnOverFurtherSheets) {
    // More than the 7 MB that the header of its container can account for.
    for (int row = 3; row <= 17000; ++row)
        add({QString(500, 'x'), {}, row});
    // A sheet takes 16384 rows with its headings, so the first ends at person 16383 and the second
    // holds the other 617 under headings of its own, 618 rows.
    ASSERT_EQ(report.SaveAs(folder.filePath("long.xls"), SaveAsType::Excel5, true), 1);
    EXPECT_THAT(read_with_python("import xlrd\n"
                                 "for sheet in xlrd.open_workbook(sys.argv[1]).sheets():\n"
                                 "  print(sheet.nrows, sheet.cell_value(0, 2), sheet.cell_value(-1, 2))",
                                 "long.xls"),
                ElementsAre("16384 原工资 16383.0", "618 原工资 17000.0"));
}

TEST_F(Files, AnOlderFileSurvivesACancelAndAFullDisk) {
    for (const QString name : {"old.txt", "old.dbf", "old.xls", "old.psr"}) {
        ASSERT_TRUE(write_file(folder.filePath(name), "older"));
        clerk.expect_box("文件“" + name + "”已经存在，覆盖该文件吗？", Cancel);
        EXPECT_EQ(save_as(name), 0);
        clerk.expect_box(testing::HasSubstr("已经存在")).expect_box("导出数据出错！");
        // The temporary FullDisk lives to the end of the whole expression, so the limit holds
        // during save_as and is gone before the file is read.
        EXPECT_EQ((FullDisk(), save_as(name)), -1);
        EXPECT_EQ(contents(name), "older");
    }
    clerk.expect_file_dialog(folder.filePath("bank.txt")).expect_box("导出数据出错！");
    clerk.run([] { FullDisk(), gf_cm_saveas_textfile(QString(100, 'x')); });
    EXPECT_EQ(contents("bank.txt"), "none");

    clerk.expect_box("导出数据出错！");
    EXPECT_EQ(save_as("people.xlsx"), -1);
    report.Reset();
    // A single row that was given no values counts as no data.
    report.DataStore::InsertRow();
    clerk.expect_box("无数据！").run([&] { EXPECT_EQ(gf_cm_save_data(report), 2); });
}

TEST_F(Files, ASnapshotOpensBackWithItsListsAndUnsavedChangesButNoSql) {
    // Clears the marks of the rows added by the fixture, so that the change to row 2 is the first
    // that GetNextModified finds.
    report.ResetUpdate();
    report.SetItem(2, "basic_wage_new", 7);
    report.Modify("name_t.text='大名'");
    clerk.expect_box("导出数据成功！");
    ASSERT_EQ(save_as("people"), 1);

    for (const QString present : {"d_test_names", "d_test_people"}) {
        DataStore opened(present);
        clerk.expect_file_dialog(folder.filePath("people.PSR")).expect_box("导入数据成功，请保存！");
        clerk.run([&] { EXPECT_EQ(gf_cm_open_psr(opened), 1); });
        ASSERT_EQ(opened.RowCount(), 2);
        for (const Row row : {1, 2})
            for (int column = 1; column <= 5; ++column)
                EXPECT_EQ(opened.GetItem(row, column), report.GetItem(row, column));
        EXPECT_EQ(opened.display_text(1, "unit"), "一厂");
        EXPECT_EQ(opened.Describe("name_t.text"), "大名");
        EXPECT_EQ(opened.GetNextModified(0), 2);
        // The snapshot does not bring the table to update; it is there only where the store
        // already had the same object.
        EXPECT_EQ(opened.definition().update_table, present == "d_test_people" ? "people" : "");
    }

    fill_composite(3);
    ASSERT_EQ(report.SaveAs(folder.filePath("nested"), SaveAsType::Snapshot, false), 1);
    ASSERT_EQ(report.open_snapshot(folder.filePath("nested")), 1);
    EXPECT_EQ(report.nested_report("rep")->GetItem(3, "name"), "职工3");
}

TEST_F(Files, ADamagedSnapshotIsRefusedAndAForgedOneDoesNoHarm) {
    const QString path = folder.filePath("damaged.psr");
    fill_pay_sheet(4, 2);
    ASSERT_EQ(report.SaveAs(path, SaveAsType::Snapshot, false), 1);
    const QByteArray whole = contents("damaged.psr");
    // Nothing at all, the last byte cut off, and a digit changed, which leaves the length as it
    // was.
    for (const QByteArray& damaged :
         {QByteArray(), whole.chopped(1), QByteArray(whole).replace("3.01", "9.01")}) {
        ASSERT_TRUE(write_file(path, damaged));
        clerk.expect_file_dialog(path).expect_box("导入数据出错！");
        clerk.run([&] { EXPECT_EQ(gf_cm_open_psr(report), -1); });
        EXPECT_EQ(report.DataObject(), "d_test_pay_sheet");
    }

    // With a checksum that fits, so that the damage reaches the loader and the pages.
    const qsizetype body = whole.indexOf('{');
    std::mt19937 random(11);
    int opened = 0;
    for (int attempt = 0; attempt < 300; ++attempt) {
        QByteArray json = whole.sliced(body);
        // Takes out up to two bytes at a random place and puts in up to four copies of one
        // character, chosen among digits and signs that matter in JSON.
        json.replace(random() % json.size(), random() % 3,
                     QByteArray(random() % 5, "0919-x\" ]"[random() % 9]));
        const QByteArray checksum = QCryptographicHash::hash(json, QCryptographicHash::Sha256).toHex();
        // A snapshot is a first line, the SHA-256 of the body in hex on a second, then the JSON;
        // the sum has to be worked out anew after each edit.
        ASSERT_TRUE(write_file(path, whole.first(whole.indexOf('\n') + 1) + checksum + '\n' + json));
        if (report.open_snapshot(path) == 1) {
            ++opened;
            report.Modify("datawindow.print.preview=yes");
            EXPECT_GE(report.page_count(), 1);
            report.paint_now();
        }
    }
    // If every damaged file were refused, the layout and painting above would never have been
    // tried.
    EXPECT_GT(opened, 0);
}

} // namespace
} // namespace riri
