/*
 * Sums a month's wages by account in the export window, posts the ticked sums to ei_gl_interface
 * and compares them with sums worked out separately. The constructor keeps the wages in a list
 * that feeds both the database and expected_cents(), so the two sides share their input but not
 * their arithmetic. A test usually calls open_march(), fill_header() and export_rows() in that
 * order, then reads the result through journal().
 */
#include "ledger/ledger_firm.h"

namespace riri {
namespace {

/// The wage run 1 of March 2011 of the works and its workshop, with twenty amounts of 0.10 on each side of
/// most accounts and a few near 99,999,999.99. Its cadres' wages have no rule in the works, nor the
/// workshop's allowances, and other runs, types and units do not count.
class LedgerPosting : public LedgerFirm {
protected:
    // One wage item of one employee in one run. Whole cents keep the expected sums exact:
    // 9'999'999'999 stands for 99,999,999.99.
    struct Amount {
        QString run;
        QString employee;
        QString item;
        std::int64_t cents;
    };

    LedgerPosting() {
        // The query for March, run 1, must find 'works 3' and 'one 3', although one is closed and
        // the other is not. Each further run of the workshop differs from 'one 3' in one respect:
        // the month, the type or the quarter column, which tells the second run from the first.
        db.execute(R"(
            INSERT INTO ei_gl_sets_of_books (set_of_books_id, name) VALUES (7, '青禾帐套');
            INSERT INTO ei_fnd_currencies (currency_code, name) VALUES ('CNY', '人民币');
            INSERT INTO ei_gl_je_source (user_je_source_name) VALUES ('工资');
            INSERT INTO ei_gl_je_categories (user_je_category_name) VALUES ('工资分配');
            INSERT INTO ei_payroll_glflex (row_id, org_unit_id, emp_type_id, payroll_item_id, dr_code_id, cr_code_id)
            VALUES ('r1', 'works', 'worker', 'post', 1001, 1002), ('r2', 'works', 'worker', 'extra', 1001, 1002),
                   ('r3', 'one', 'worker', 'post', 1003, 1002), ('r4', 'one', 'cadre', 'post', 1003, 1002);
            INSERT INTO hr_org_payroll (row_id, org_unit_id, type_cd, year, month, quarter, closed_flg) VALUES
                ('works 3', 'works', 'A1', 2011, 3, 1, 'N'), ('one 3', 'one', 'A1', 2011, 3, 1, 'Y'),
                ('one 4', 'one', 'A1', 2011, 4, 1, 'Y'), ('one 3 bonus', 'one', 'A2', 2011, 3, 1, 'Y'),
                ('one 3 again', 'one', 'A1', 2011, 3, 2, 'Y'), ('other 3', 'other', 'A1', 2011, 3, 1, 'Y'))");

        for (int n = 1; n <= 20; ++n) {
            add_employee(QString("w%1").arg(n), "works", "worker");
            // Account 1001 gets 99,999,999.99 once, 0.10 nineteen times from this item and twenty
            // times from the next, which makes 100,000,003.89.
            amounts.push_back({"works 3", QString("w%1").arg(n), "post", n == 1 ? 9'999'999'999 : 10});
            amounts.push_back({"works 3", QString("w%1").arg(n), "extra", 10});
            add_employee(QString("o%1").arg(n), "one", "worker");
            // The negative amount lowers the debit of 1003 instead of moving to the credit side:
            // nineteen times 0.10 less 0.10 is 1.80.
            amounts.push_back({"one 3", QString("o%1").arg(n), "post", n == 3 ? -10 : 10});
        }
        add_employee("wc", "works", "cadre");
        add_employee("oc", "one", "cadre");
        // No rule covers this amount, so it must be missing from both sides. The same holds for
        // the 7.00 of o1 below.
        amounts.push_back({"works 3", "wc", "post", 500'000});
        // With the 1.80 of the workers this brings account 1003 to 100,000,001.77.
        amounts.push_back({"one 3", "oc", "post", 9'999'999'997});
        amounts.push_back({"one 3", "o1", "extra", 700});
        // These amounts do have a rule, so they would show up in the sums if the query let a wrong
        // run through.
        for (const char* other : {"one 4", "one 3 bonus", "one 3 again"})
            amounts.push_back({other, "o2", "post", 100'000});
        add_employee("x", "other", "worker");
        amounts.push_back({"other 3", "x", "post", 100'000});

        // The condition is never true, so this copies the columns without a row. The amounts wait
        // here until the row per employee and run has been derived from them.
        db.execute(
            "CREATE TEMPORARY TABLE paid AS SELECT row_id, org_payroll_id, emp_id, payroll_item_id, item_value "
            "FROM hr_emp_payroll_item WHERE 1 = 0");
        int id = 0;
        for (const Amount& amount : amounts) {
            db.execute("INSERT INTO paid (row_id, org_payroll_id, emp_id, payroll_item_id, item_value) "
                       "VALUES (:id, :run, :emp, :item, :value)",
                       {{"id", QString::number(++id)},
                        {"run", amount.run},
                        {"emp", amount.employee},
                        {"item", amount.item},
                        {"value", Decimal::scaled(amount.cents, 2)}});
        }
        // An employee has one row per run however many items were paid. The smallest item id
        // serves as its key and is unique, since an item belongs to one run and one employee. The
        // minimum of attrib_01 merely satisfies the grouping, as a group has a single employee.
        db.execute(R"(
            INSERT INTO hr_emp_payroll (row_id, org_payroll_id, emp_id, attrib_01)
            SELECT min(i.row_id), i.org_payroll_id, i.emp_id, min(e.attrib_01)
            FROM paid i JOIN hr_emp e ON e.row_id = i.emp_id GROUP BY i.org_payroll_id, i.emp_id;
            INSERT INTO hr_emp_payroll_item (row_id, org_payroll_id, emp_id, payroll_item_id, item_value)
            SELECT row_id, org_payroll_id, emp_id, payroll_item_id, item_value FROM paid;
            DROP TABLE paid)");
    }

    // The id doubles as number and name, and attrib_01 holds the employee type that the rules are
    // matched by.
    void add_employee(const QString& id, const QString& unit, const QString& type) {
        db.execute("INSERT INTO hr_emp (row_id, emp_num, name, org_unit_id, attrib_01) "
                   "VALUES (:id, :id, :id, :unit, :type)",
                   {{"id", id}, {"unit", unit}, {"type", type}});
    }

    /// What the rules make of March's amounts, worked out here: by account, the debits and the credits.
    std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> expected_cents() const {
        // Repeats the rules r1 to r4 of the constructor and has to change together with them.
        const std::map<std::tuple<QString, QString, QString>, std::pair<std::int64_t, std::int64_t>> rules{
            {{"works", "worker", "post"}, {1001, 1002}},
            {{"works", "worker", "extra"}, {1001, 1002}},
            {{"one", "worker", "post"}, {1003, 1002}},
            {{"one", "cadre", "post"}, {1003, 1002}},
        };
        std::map<std::int64_t, std::pair<std::int64_t, std::int64_t>> cents;
        for (const Amount& amount : amounts) {
            if (amount.run != "works 3" && amount.run != "one 3")
                continue;
            const QString unit = amount.run == "works 3" ? "works" : "one";
            // The ids of the two cadres, wc and oc, end in c, while those of the workers in these
            // runs end in a digit. A new employee's id must keep to this.
            const QString type = amount.employee.endsWith('c') ? "cadre" : "worker";
            const auto rule = rules.find({unit, type, amount.item});
            if (rule == rules.end())
                continue;
            // An amount enters both sides of its rule, so total debits equal total credits. The 10
            // cents of w2's post, for example, go to the debit of 1001 and the credit of 1002.
            cents[rule->second.first].first += amount.cents;
            cents[rule->second.second].second += amount.cents;
        }
        return cents;
    }

    // Choosing the works also brings in its workshop, so both March runs are in the summary. The
    // window has no menu entry and is opened directly.
    Screen open_march() {
        EXPECT_FALSE(clerk.can_choose("管理", "工资数据导入财务"));
        Screen sheet = open_hidden("ue_ei_payroll_to_erp");
        sheet.click_item("tv_1", "总厂").enter("em_1", "2011年03月").enter("em_2", "1").click("pb_query");
        return sheet;
    }

    // Finds the row of an account on one side, told by whether its debit differs from zero. Rows
    // count from 1, so 0 means that there is none.
    static Row row_of(const Grid& summary, std::int64_t account, bool debit) {
        const DataWindow& rows = summary.control();
        for (Row row = 1; row <= rows.RowCount(); ++row)
            if (rows.GetItem(row, "code_combination_id").integer() == account &&
                (rows.GetItem(row, "accounted_dr").decimal() != Decimal()) == debit)
                return row;
        return 0;
    }

    // Currency and accounting date are left alone, because the window fills them in itself.
    static void fill_header(Screen& sheet) {
        sheet.form("dw_mform")
            .pick("set_of_books_id", "青禾帐套")
            .pick("user_je_category_name", "工资分配")
            .pick("user_je_source_name", "工资");
    }

    /// Answers the question, and expects the further box of a success or of the database's error.
    void export_rows(Screen& sheet, const testing::Matcher<std::string>& then = kSuccess) {
        // Both boxes have to be announced before the click, in the order in which they appear.
        clerk.expect_box("确定要导出数据到ERP总帐接口表中吗？", Yes).expect_box(then);
        sheet.click("pb_1");
    }
    // May stand below its use as a default argument, since those are resolved once the class is
    // complete.
    static inline const testing::Matcher<std::string> kSuccess =
        testing::Eq("数据已成功导至ERP总帐接口表中！");

    /// Each journal line: group, account segments, debit, credit.
    QStringList journal() {
        QStringList lines;
        // Sorted by segments, the credit to 100.2211 comes before the debits to 100.5101 and
        // 200.5101. Normalizing drops trailing zeros, so an empty side reads 0 whatever its stored
        // scale.
        for (const SqlRow& row : db.rows("SELECT group_id, segment2, segment3, entered_dr, entered_cr FROM "
                                         "ei_gl_interface ORDER BY segment2, segment3, entered_dr"))
            lines << QString("%1|%2.%3|%4|%5")
                         .arg(row[0].integer())
                         .arg(row[1].text(), row[2].text(), row[3].decimal().normalized().to_string(),
                              row[4].decimal().normalized().to_string());
        return lines;
    }

    // Complete once the constructor has run; expected_cents() relies on its order of neither runs
    // nor employees.
    std::vector<Amount> amounts;
};

TEST_F(LedgerPosting, TheTickedRowsArePostedToTheCentUnderOneGroup) {
    Screen sheet = open_march();
    Grid summary = sheet.grid("dw_data");
    EXPECT_TRUE(sheet.is_checked("rb_1"));
    // Debits of 1001 and 1003, and one credit of 1002 for both units.
    ASSERT_EQ(summary.row_count(), 3);

    std::int64_t debits = 0;
    std::int64_t credits = 0;
    const auto expect_side = [&](std::int64_t account, std::int64_t cents, bool debit) {
        // A side without amounts has no row in the summary, such as the credit of 1001.
        if (cents == 0)
            return;
        const Row row = row_of(summary, account, debit);
        EXPECT_GT(row, 0) << account;
        EXPECT_EQ(summary.control().GetItem(row, debit ? "accounted_dr" : "accounted_cr").decimal(),
                  Decimal::scaled(cents, 2))
            << account;
        (debit ? debits : credits) += cents;
    };
    for (const auto& [account, sides] : expected_cents()) {
        expect_side(account, sides.first, true);
        expect_side(account, sides.second, false);
    }
    // In cents, 10,000,000,389 of account 1001 and 10,000,000,177 of account 1003.
    EXPECT_EQ(debits, 20'000'000'566);
    EXPECT_EQ(credits, debits);
    EXPECT_EQ(summary.text(1, "c_sum_dr"), "200000005.66");
    EXPECT_EQ(summary.text(1, "c_sum_cr"), "200000005.66");

    // Rows start ticked, so this click takes the workshop's debit out of the posting. The totals
    // still count it.
    summary.click(row_of(summary, 1003, true), "use_flg");
    EXPECT_EQ(summary.text(1, "c_sum_dr"), "200000005.66");
    fill_header(sheet);
    export_rows(sheet);

    // The credit is posted in full although one of its debits was left out: rows are posted as
    // they stand, and the two sides need not agree.
    EXPECT_EQ(journal(), (QStringList{"1|100.2211|0|200000005.66", "1|100.5101|100000003.89|0"}));
    // One distinct row means that the lines agree in these columns. The empty field before the
    // last shows that both accounted amounts and the account id are left null.
    EXPECT_EQ(
        db.lines(
            "SELECT DISTINCT set_of_books_id, user_je_category_name, user_je_source_name, "
            "currency_code, status, actual_flag, segment1, segment4, segment5, "
            "coalesce(accounted_dr, accounted_cr, code_combination_id), created_by FROM ei_gl_interface"),
        QStringList{"7|工资分配|工资|CNY|NEW|A|01|00|0||0"});
    EXPECT_EQ(summary.row_count(), 0);
}

TEST_F(LedgerPosting, AFailedInsertLeavesNoLineAndTheRetryWritesEachOnceUnderANewGroup) {
    // The second line of a posting is refused, after the first has gone in.
    if (TestDatabase::dbms() == Dbms::SQLite) {
        // The count is still 0 when the first line arrives, so that one passes and the next is
        // stopped.
        db.execute(
            "CREATE TRIGGER refuse_second BEFORE INSERT ON ei_gl_interface "
            "WHEN (SELECT count(*) FROM ei_gl_interface) > 0 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        ASSERT_TRUE(db.connection().execute(
            "CREATE FUNCTION refuse_second() RETURNS trigger AS $$ BEGIN IF (SELECT count(*) FROM "
            "ei_gl_interface) > 0 THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql"));
        db.execute("CREATE TRIGGER refuse_second BEFORE INSERT ON ei_gl_interface "
                   "FOR EACH ROW EXECUTE FUNCTION refuse_second()");
    }
    Screen sheet = open_march();
    fill_header(sheet);
    export_rows(sheet, testing::HasSubstr("refused"));
    // The first line had been accepted, so finding none proves that the posting was undone as a
    // whole.
    EXPECT_EQ(db.count("ei_gl_interface"), 0);
    EXPECT_EQ(sheet.grid("dw_data").row_count(), 3);
    EXPECT_EQ(sheet.grid("dw_mgrid").row_count(), 3);

    // PostgreSQL needs the table's name to drop a trigger, and SQLite does not accept it.
    db.execute(TestDatabase::dbms() == Dbms::SQLite ? "DROP TRIGGER refuse_second"
                                                    : "DROP TRIGGER refuse_second ON ei_gl_interface");
    export_rows(sheet);
    // The failed attempt used up group 1. No row was unticked here, so the workshop's debit is
    // posted as well.
    EXPECT_EQ(journal(), (QStringList{"2|100.2211|0|200000005.66", "2|100.5101|100000003.89|0",
                                      "2|200.5101|100000001.77|0"}));
}

TEST_F(LedgerPosting, WithNothingTickedNothingIsSaidAndTheSummaryAndTheGroupIdsStay) {
    Screen sheet = open_march();
    Grid summary = sheet.grid("dw_data");
    for (Row row = 1; row <= 3; ++row)
        summary.click(row, "use_flg");
    fill_header(sheet);
    // Written out instead of calling export_rows(), which would also expect a box after the
    // question.
    clerk.expect_box("确定要导出数据到ERP总帐接口表中吗？", Yes);
    sheet.click("pb_1");
    EXPECT_EQ(summary.row_count(), 3);

    summary.click(1, "use_flg");
    export_rows(sheet);
    // Group 1 is still free: a posting without rows takes no number, unlike one that fails while
    // writing.
    EXPECT_EQ(db.value("SELECT DISTINCT group_id FROM ei_gl_interface").integer(), 1);
}

TEST_F(LedgerPosting, TheDateBeingTypedIsPostedAndAMissingHeaderValueIsNamed) {
    Screen sheet = open_march();
    Grid header = sheet.form("dw_mform");
    EXPECT_EQ(header.text(1, "currency_code"), "CNY");
    header.pick("set_of_books_id", "青禾帐套").pick("user_je_category_name", "工资分配");
    clerk.expect_box("确定要导出数据到ERP总帐接口表中吗？", Yes).expect_box("请选择日记帐来源");
    sheet.click("pb_1");

    header.pick("user_je_source_name", "工资").type("accounting_date", "");
    export_rows(sheet, testing::Eq("请选择会计日期"));
    EXPECT_EQ(db.count("ei_gl_interface"), 0);

    // type() leaves the cursor in the field, so the export itself has to take over the unfinished
    // entry.
    header.type("accounting_date", "2011.03.31");
    export_rows(sheet);
    EXPECT_EQ(db.lines("SELECT DISTINCT accounting_date FROM ei_gl_interface"),
              QStringList{"2011-03-31 00:00:00"});
}

// The sample's set of books has a name of six characters. The header keeps its place above the summary.
TEST_F(LedgerPosting, TheHeaderShowsTheWholeNameOfTheChosenSetOfBooks) {
    db.execute("INSERT INTO ei_gl_sets_of_books (set_of_books_id, name) VALUES (8, '青禾集团帐套')");
    Screen sheet = open_march();
    Grid header = sheet.form("dw_mform");
    header.pick("set_of_books_id", "青禾集团帐套").pick("user_je_category_name", "工资分配");
    EXPECT_THAT(drawn_texts(*header.control().widget()), testing::Contains("青禾集团帐套"));
    const Place place = header.control().place();
    // Position and size stay fixed, so the longer name has to fit within the header as it is.
    EXPECT_EQ(std::vector({place.x, place.y, place.width, place.height}), std::vector({750, 216, 2414, 284}));
}

// The longest values of the sample beside the longest labels.
TEST_F(LedgerPosting, EveryLabelAndEveryOtherValueOfTheHeaderIsDrawnWhole) {
    db.execute("INSERT INTO ei_gl_je_source (user_je_source_name) VALUES ('人力资源')");
    Screen sheet = open_march();
    Grid header = sheet.form("dw_mform");
    header.pick("user_je_category_name", "工资分配").pick("user_je_source_name", "人力资源");
    header.enter("accounting_date", "2011.12.28");
    const QStringList drawn = drawn_texts(*header.control().widget());
    for (const char* whole : {"帐套:", "日记帐分类:", "日记帐来源:", "会计日期:", "币种:", "工资分配",
                              "人力资源", "2011.12.28", "CNY"})
        EXPECT_THAT(drawn, testing::Contains(whole));
}

TEST_F(LedgerPosting, ARefusedDateIsNamedWhetherItIsExportedOrLeftWithTab) {
    Screen sheet = open_march();
    fill_header(sheet);
    Grid header = sheet.form("dw_mform");
    const std::string refused = "《会计日期》输入有误, 请重新输入《会计日期》!";
    // February 2005 has no 30th. The text is still being edited when the export starts, so the
    // refusal follows the question.
    header.type("accounting_date", "2005.02.30");
    clerk.expect_box("确定要导出数据到ERP总帐接口表中吗？", Yes).expect_box(refused);
    sheet.click("pb_1");
    EXPECT_EQ(db.count("ei_gl_interface"), 0);

    clerk.expect_box(refused);
    // enter() leaves the field as well, which brings the same refusal without an export. Focus and
    // text stay for correction.
    header.enter("accounting_date", "2005.02.30");
    EXPECT_EQ(sheet.focused(), "dw_mform");
    EXPECT_EQ(header.text("accounting_date"), "2005.02.30");
}

TEST_F(LedgerPosting, WithoutAGroupIdTheDatabasesErrorIsShownAndNothingIsWritten) {
    Screen sheet = open_march();
    fill_header(sheet);
    // The group number comes from this table. It is renamed after the window has been filled, so
    // that the export is the step that fails.
    db.execute("ALTER TABLE sc_sequence RENAME TO gone");
    export_rows(sheet, testing::HasSubstr("sc_sequence"));
    db.execute("ALTER TABLE gone RENAME TO sc_sequence");
    EXPECT_EQ(db.count("ei_gl_interface"), 0);
    EXPECT_EQ(sheet.grid("dw_data").row_count(), 3);
}

TEST_F(LedgerPosting, AnEmptiedMonthOrRunNumberFindsNothingAndTheBonusRunIsItsOwn) {
    Screen sheet = open_march();
    for (const char* field : {"em_1", "em_2"}) {
        // Both fields are filled again on each pass, and the three rows prove that the search
        // works before one field is emptied.
        sheet.enter("em_1", "2011年03月").enter("em_2", "1").click("pb_query");
        ASSERT_EQ(sheet.grid("dw_data").row_count(), 3);
        sheet.enter(field, "").click("pb_query");
        EXPECT_EQ(sheet.grid("dw_data").row_count(), 0) << field;
    }
    // The last pass left the run number empty. The second button selects the A2 run, whose one
    // amount of 100,000 cents gives a debit and a credit row.
    sheet.enter("em_2", "1").enter("em_1", "2011年03月").click("rb_2").click("pb_query");
    const Grid bonus = sheet.grid("dw_data");
    ASSERT_EQ(bonus.row_count(), 2);
    EXPECT_EQ(bonus.text(row_of(bonus, 1003, true), "accounted_dr"), "1000.00");
}

TEST_F(LedgerPosting, CtrlAOffersTheSetsOfBooksAndMovesOnToTheCategory) {
    Screen sheet = open_march();
    Grid header = sheet.form("dw_mform");
    header.click(1, "set_of_books_id");
    sheet.press(Key::Escape).press(Key('A'), {.control = true});
    Grid offered = clerk.dialog().grid("dw_data");
    offered.double_click(offered.row_of("name", "青禾帐套"), "name");
    EXPECT_EQ(header.text(1, "set_of_books_id"), "青禾帐套");
    EXPECT_EQ(header.current_column(), "user_je_category_name");
}

} // namespace
} // namespace riri
