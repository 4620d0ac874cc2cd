#include "common/dates/date_functions.h"
#include "common/getdate/w_cm_getdate.h"
#include "driver/clerk.h"
#include "runtime/value/format.h"

namespace riri {
namespace {

/// How a day cell looks: "chosen", "pointer" or "plain".
QString look(const Grid& month, int cell) {
    const dw::Object& shown = *month.control().definition().object(QString("cell%1").arg(cell));
    if (shown.border == dw::Border::Underline)
        return "pointer";
    return shown.opaque && shown.background == dw::color::window ? "chosen" : "plain";
}

/// The cells that look other than plain, as "19 chosen".
QStringList marked(const Grid& month) {
    QStringList cells;
    for (int cell = 1; cell <= month_grid::cell_count; ++cell)
        if (const QString shown = look(month, cell); shown != "plain")
            cells << QString("%1 %2").arg(cell).arg(shown);
    return cells;
}

QString days(const Grid& month, int first, int last) {
    QStringList shown;
    for (int cell = first; cell <= last; ++cell)
        shown << month.text(1, QString("cell%1").arg(cell));
    return shown.join(',');
}

class DateDialog : public testing::Test {
protected:
    Screen open_at(const Value& start) {
        picked.reset();
        clerk.run([this, start] { picked = gf_cm_getdate(start); });
        return clerk.dialog();
    }

    Clerk clerk;
    /// What `gf_cm_getdate` answered, once it has.
    std::optional<Value> picked;
};

TEST_F(DateDialog, OpensOnTheMonthOfItsDateWithTheDayChosen) {
    Screen dialog = open_at(QDate(2024, 3, 15)).inspect("getdate_march");
    Grid month = dialog.grid("dw_cal");
    EXPECT_EQ(dialog.title(), "取得日期");
    EXPECT_EQ(month.text(1, "st_month"), "2024年3月");
    // The 1st of March 2024 was a Friday.
    EXPECT_EQ(days(month, 1, 5), ",,,,1");
    EXPECT_EQ(days(month, 33, 36), "29,30,31,");
    EXPECT_EQ(marked(month), QStringList{"19 chosen"});
    EXPECT_EQ(dialog.text("sle_date"), "2024-03-15");
    EXPECT_EQ(dialog.text("st_today"), format_value(QDate::currentDate(), u"yyyy年mm月dd日"));
    EXPECT_EQ(dialog.focused(), "sle_date");
    EXPECT_EQ(dialog.tab_order(), (QStringList{"sle_date", "cb_ok", "dw_cal", "cb_today", "cb_cancel"}));

    dialog.press(Key::Enter);
    EXPECT_EQ(picked, Value(QDate(2024, 3, 15)));
}

TEST_F(DateDialog, TheArrowsStepMonthsWithTheDayCutToTheMonthAndLeaveTheField) {
    Screen dialog = open_at(QDate(2024, 1, 31));
    Grid month = dialog.grid("dw_cal");
    month.click(1, "p_next");
    EXPECT_EQ(month.text(1, "st_month"), "2024年2月");
    // The 1st of February 2024 was a Thursday: the 29th lies in cell 32, and the cells after it are empty.
    EXPECT_EQ(days(month, 31, 34), "28,29,,");
    EXPECT_EQ(marked(month), QStringList{"32 chosen"});
    EXPECT_EQ(dialog.text("sle_date"), "2024-01-31");

    // The 29th stays the chosen day in the longer months.
    month.click(1, "p_next");
    EXPECT_EQ(month.text(1, "st_month") + ' ' + marked(month).join(' '), "2024年3月 33 chosen");
    month.click(1, "p_prior").click(1, "p_prior").click(1, "p_prior");
    EXPECT_EQ(month.text(1, "st_month") + ' ' + marked(month).join(' '), "2023年12月 33 chosen");
    EXPECT_EQ(month.control().Describe("p_prior.border"), "6");
    for (int step = 0; step < 2; ++step)
        month.click(1, "p_next");
    EXPECT_EQ(month.text(1, "st_month"), "2024年2月");
    EXPECT_EQ(dialog.text("sle_date"), "2024-01-31");

    dialog.press(Key::Escape);
    EXPECT_EQ(picked, Value());
}

TEST_F(DateDialog, EveryWayButOkCancels) {
    open_at(QDate(2024, 3, 15)).close();
    EXPECT_EQ(picked, Value());
    // Tab reaches the button that lies out of sight, and Enter on it cancels too.
    Screen dialog = open_at(QDate(2024, 3, 15));
    for (int tabs = 0; tabs < 4; ++tabs)
        dialog.press(Key::Tab);
    EXPECT_EQ(dialog.focused(), "cb_cancel");
    dialog.press(Key::Enter);
    EXPECT_EQ(picked, Value());
    // The field's own text is handed back; neither typing nor its arrows move the month.
    dialog = open_at(QDate(2024, 3, 15));
    dialog.spin("sle_date", 1);
    EXPECT_EQ(dialog.text("sle_date"), "2024-03-16");
    dialog.type("sle_date", "2011-03-09");
    EXPECT_EQ(dialog.grid("dw_cal").text(1, "st_month") + ' ' + marked(dialog.grid("dw_cal")).join(' '),
              "2024年3月 19 chosen");
    dialog.click("cb_ok");
    EXPECT_EQ(picked, Value(QDate(2011, 3, 9)));
}

TEST_F(DateDialog, APickedDayGoesIntoTheFieldAndADoubleClickConfirms) {
    Screen dialog = open_at(QDate(2024, 3, 15));
    Grid month = dialog.grid("dw_cal");
    month.click(1, "cell8");
    EXPECT_EQ(dialog.text("sle_date"), "2024-03-04");
    EXPECT_THAT(marked(month), testing::Contains("8 chosen"));
    EXPECT_THAT(marked(month), testing::Not(testing::Contains("19 chosen")));
    // The chosen day picked again loses its mark, and stays chosen.
    month.click(1, "cell8");
    EXPECT_EQ(look(month, 8), "plain");
    EXPECT_EQ(dialog.text("sle_date"), "2024-03-04");
    month.point_at(1, "cell9");
    EXPECT_EQ(marked(month), QStringList{"9 pointer"});
    month.click(1, "cell2").click(1, "st_month");
    EXPECT_EQ(dialog.text("sle_date"), "2024-03-04");
    // The 1st of April 2024 was a Monday.
    month.click(1, "p_next");
    EXPECT_THAT(marked(month), testing::Contains("4 chosen"));

    month.double_click(1, "cell12");
    EXPECT_EQ(picked, Value(QDate(2024, 4, 12)));
    // An empty cell confirms the field as it is.
    open_at(QDate(2024, 3, 15)).grid("dw_cal").double_click(1, "cell2");
    EXPECT_EQ(picked, Value(QDate(2024, 3, 15)));
}

TEST_F(DateDialog, ThePointerMarksTheLastDayItCrossedAndTheMarkStays) {
    Grid month = open_at(QDate(2024, 3, 15)).grid("dw_cal");
    month.point_at(1, "cell10").point_at(1, "cell11");
    EXPECT_EQ(marked(month), (QStringList{"11 pointer", "19 chosen"}));
    month.point_at(1, "cell2").point_at(1, "st_month").point_at(1, "p_next");
    EXPECT_EQ(marked(month), (QStringList{"11 pointer", "19 chosen"}));
    // The chosen day keeps the pointer's mark once it had it.
    month.point_at(1, "cell19").point_at(1, "cell20");
    EXPECT_EQ(marked(month), (QStringList{"19 pointer", "20 pointer"}));
    month.click(1, "p_next");
    EXPECT_THAT(marked(month), testing::Contains("20 pointer"));
}

TEST_F(DateDialog, TodayIsShownAndChosenAndSoIsAStartThatIsNoDate) {
    const QDate today = QDate::currentDate();
    const QString title = format_value(today, u"yyyy年m月");
    const int today_cell = QDate(today.year(), today.month(), 1).dayOfWeek() + today.day() - 1;
    const QString chosen = QString("%1 chosen").arg(today_cell);

    // A day other than today's, for the day kept from the month before is chosen first.
    Screen dialog = open_at(QDate(2020, 2, today.day() % 28 + 1));
    Grid month = dialog.grid("dw_cal");
    dialog.click("cb_today");
    EXPECT_EQ(dialog.text("sle_date"), format_value(today, u"yyyy-mm-dd"));
    EXPECT_EQ(month.text(1, "st_month"), title);
    EXPECT_EQ(marked(month), QStringList{chosen});
    dialog.press(Key::Escape);

    clerk.run([] { OpenWithParm("w_cm_getdate", QString("no date")); });
    dialog = clerk.dialog();
    EXPECT_EQ(dialog.text("sle_date"), "");
    EXPECT_EQ(dialog.grid("dw_cal").text(1, "st_month"), title);
    EXPECT_EQ(marked(dialog.grid("dw_cal")), QStringList{chosen});
    dialog.press(Key::Enter);
    EXPECT_EQ(message.text, "");
}

TEST(DateDialogFunctions, MonthNamesAndLengthsAndTheFormatOfAPickedDay) {
    for (const auto& [abbreviation, number] :
         {std::pair{"Jan", 1}, {"Sep", 9}, {"Dec", 12}, {"jan", 0}, {"June", 0}, {"", 0}})
        EXPECT_EQ(w_cm_getdate::get_month_number(abbreviation), number) << abbreviation;
    for (const auto& [number, name] : {std::pair{1, "January"}, {12, "December"}, {0, ""}, {13, ""}})
        EXPECT_EQ(w_cm_getdate::get_month_string(number), name) << number;
    EXPECT_EQ(w_cm_getdate::days_in_month(2, 2024), 29);

    Clerk clerk;
    clerk.run([] { OpenWithParm("w_cm_getdate", QString("2024-03-15")); });
    Screen dialog = clerk.dialog();
    auto& window = dialog.window<w_cm_getdate>();
    // The field holds a picked date as its mask has it, whatever the format.
    window.set_date_format("yyyy年mm月dd日");
    dialog.grid("dw_cal").click(1, "cell5");
    EXPECT_EQ(dialog.text("sle_date"), "2024-03-01");
    EXPECT_EQ(window.return_sel_date(), Value(QDate(2024, 3, 1)));
    dialog.press(Key::Escape);
}

} // namespace
} // namespace riri
