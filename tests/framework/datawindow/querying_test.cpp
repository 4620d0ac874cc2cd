/*
 * Checks how a control's SELECT is narrowed, counted and run, and how the average head count is
 * worked out from rows. Small windows take the place of the query dialog and the progress popup,
 * and read from static members what they should do, so a test sets those before it starts the
 * query. A query first counts its rows and asks in a box, whose answer is queued beforehand with
 * `expect_box`, and only then fetches.
 */
#include "base/datawindow/add_where.h"
#include "framework/datawindow/retrieve_progress.h"
#include "members.h"

namespace riri {
namespace {

/// Stands where the dialog would, and answers with the control's SELECT and this condition.
struct w_cm_query : Window {
    // Empty means that the clerk cancels the dialog. `query` sets it anew before each opening, so
    // no value is left over from an earlier test.
    static inline std::optional<QString> condition;

    w_cm_query() : Window(WindowKind::Response) {}
    void open() override {
        const u_cm_dw* control = *message.get<u_cm_dw*>();
        CloseWithReturn(condition ? gf_cm_addwhere(control->is_sqlselect, *condition)
                                  : u_cm_dw::dialog_cancelled);
    }
};
RIRI_WINDOW(w_cm_query);

struct w_cm_message : Window {
    w_cm_message() : Window(WindowKind::Popup) {}
};
RIRI_WINDOW(w_cm_message);

struct w_cm_queryprogress : Window, RetrieveProgress {
    /// What the clerk does as soon as input is let through.
    static inline std::function<void(w_cm_queryprogress&)> meanwhile;

    w_cm_queryprogress() : Window(WindowKind::Popup) {}
    void open() override {
        // Posted, so that the action runs during the retrieve and not while the popup is still
        // opening. The exchange empties `meanwhile` before the call, so the action runs once and
        // does not leak into the next query.
        if (meanwhile)
            Post([this] { std::exchange(meanwhile, {})(*this); });
    }
    void wf_setstatus(const QString&) override {}
};
RIRI_WINDOW(w_cm_queryprogress);

struct DwQuerying : Members {
    void query(std::optional<QString> condition) {
        w_cm_query::condition = std::move(condition);
        clerk.run([&] { list.uf_query(); });
    }
};

TEST_F(DwQuerying, RowsAreCountedWithinTheLastArgumentsAndFetchedOnlyIfTheClerkAgrees) {
    query(std::nullopt);
    // Only the member of U2 earns more than 45. That no record is found shows that the count keeps
    // the argument U1 of the last Retrieve.
    clerk.expect_box("对不起，无满足条件的记录!");
    query("pay > 45");
    clerk.expect_box(testing::StartsWith("数据库操作失败。"));
    query("no_such_column = 1");
    clerk.expect_box("共有2条记录满足条件，是否继续查询？", No);
    query("pay > 25");
    EXPECT_EQ(shown("code"), "01 02 03 04");
    EXPECT_EQ(list.il_querycount, 0);

    clerk.expect_box("共有3条记录满足条件，是否继续查询？", Yes);
    query("pay > 15");
    EXPECT_EQ(shown("code"), "01 03 04");
    EXPECT_FALSE(clerk.is_open("w_cm_queryprogress"));
    EXPECT_EQ(sheet.focused(), "dw_grid");

    // The count must be of the result's rows: five members fall into two groups, so the box says
    // 2. The nested SELECT has a FROM of its own, which must not be mistaken for the outer one.
    list.SetSQLSelect("select team, (select count(*) from team) from member group by team order by team");
    clerk.expect_box("共有2条记录满足条件，是否继续查询？", No).run([&] { list.on_ue_query(); });
}

TEST_F(DwQuerying, ACountedRetrieveStopsOnCancelAndSurvivesTheSheetBeingClosed) {
    // The flag is noticed after the first row, so one of the four counted rows stays in the grid.
    w_cm_queryprogress::meanwhile = [](auto& progress) { progress.ib_cancel = true; };
    clerk.expect_box("共有4条记录满足条件，是否继续查询？", Yes);
    query("pay > 0");
    EXPECT_EQ(shown("code"), "01");
    EXPECT_FALSE(clerk.is_open("w_cm_queryprogress"));

    // `list` and `grid` belong to the sheet that closes here, so the checks after it ask only
    // `sheet` and `clerk`.
    w_cm_queryprogress::meanwhile = [&](auto&) { sheet.window().Close(); };
    clerk.expect_box("共有4条记录满足条件，是否继续查询？", Yes);
    query("pay > 0");
    EXPECT_FALSE(sheet.is_open());
    EXPECT_FALSE(clerk.is_open("w_cm_queryprogress"));
}

TEST_F(DwQuerying, AConditionAddedInCodeKeepsEveryOldOneWhole) {
    const auto add_where = [&](const QString& condition, bool from_designed, bool keep) {
        clerk.expect_box(testing::HasSubstr("FROM member")).run([&] {
            list.uf_addwhere(condition, from_designed, keep);
            list.Retrieve("U1");
        });
        return clerk.boxes().back().title;
    };
    const QString designed = list.is_sqlselect;
    EXPECT_EQ(add_where("member.pay > 25", true, true), "is_sqlselect");
    EXPECT_EQ(shown("code"), "01 03");
    EXPECT_NE(list.is_sqlselect, designed);

    // The old condition now contains an OR. Were the new one appended without brackets, AND would
    // bind tighter and all of U1 would come back; with the old one kept whole, only 01, 03 and 05
    // earn more than 25.
    list.SetSQLSelect(
        QString(designed).replace("member.unit = :as_unit", "member.unit = :as_unit or member.code = '05'"));
    EXPECT_EQ(add_where("member.pay > 25", false, false), "GetSqlSelect");
    EXPECT_EQ(shown("code"), "01 03 05");

    // A blank condition adds nothing. The result still lacks 02 and 04 because the first call kept
    // its condition in is_sqlselect, while the second did not.
    add_where(" ", true, false);
    EXPECT_EQ(shown("code"), "01 03");
}

TEST_F(DwQuerying, TheAverageHeadCountWeighsEachMovementByItsDays) {
    const QDate today = gf_cm_get_sysdate().date;
    const QDate new_year(today.year(), 1, 1);
    db.execute("INSERT INTO hr_emp_swap_record (row_id, org_unit_id, variation_dt, flag, emp_count) "
               "VALUES ('1', 'U1', :day, 'A', 20)",
               {{"day", new_year}});
    list.SetDataObject("d_test_head_changes");
    // The change on New Year counts for the whole period, today's for one day. On day 100 that is
    // 20 - 3 + 200 * 1/100 = 19, and the factor dayOfYear() makes the result the same on every
    // date.
    for (const auto& [day, change] : {std::pair{new_year, -3}, {today, 2 * today.dayOfYear()}}) {
        const Row row = list.InsertRow();
        list.SetItem(row, "swap_dt", day);
        list.SetItem(row, "emp_count", change);
    }
    EXPECT_EQ(list.uf_get_swap_empcount("U1"), 19);
    EXPECT_EQ(list.uf_get_swap_empcount("U2"), -1);
    // The new row has neither date nor count, and one such row makes the whole average null.
    list.InsertRow();
    EXPECT_TRUE(list.uf_get_swap_empcount("U1").is_null());
}

} // namespace
} // namespace riri
