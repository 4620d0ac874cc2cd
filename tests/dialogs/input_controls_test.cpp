/*
 * Tests the calendar, the keypad and the date functions through a sheet that holds the controls
 * and notes what they report. Clerk opens the sheet and Screen clicks and types in it;
 * drop_down_at unfolds the calendar on a given month, and PaintWatch records what is on show at
 * the moment of painting, which a check after the click would miss.
 */
#include "common/calendar/u_cm_calendar.h"
#include "common/dates/date_functions.h"
#include "common/keypad/u_cm_calc_edit.h"
#include "driver/clerk.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace riri {
namespace {

class w_test_inputs : public Window {
public:
    w_test_inputs() : Window(WindowKind::Sheet) {
        Resize(2000, 1420);
        // Both controls report into the one list, so it also shows the order of events and any
        // event too many.
        uo_date.on_ue_modified.extend([this] { heard << Value(uo_date.get_date().date).text(); });
        uo_edit.on_ue_clicked.extend([this] { heard << uo_edit.is_clicked_text; });
    }

    // Declared before the controls, so it is destroyed after them and their handlers never append
    // to a list that is gone.
    QStringList heard;
    Placed<u_cm_calendar> uo_date{this, "uo_date", {40, 40}};
    Placed<SingleLineEdit> sle_below{
        this, "sle_below", {40, 200, 860, 88}, "日历下面的内容，在它的右边露出来"};
    Placed<u_cm_calc_edit> uo_edit{this, "uo_edit", {980, 20}};
};

/// "x y width height" of an object of the grid, in layout units.
QString place_of(const DataWindow& grid, const QString& object) {
    QStringList values;
    for (const char* property : {"x", "y", "width", "height"})
        values << grid.Describe(object + '.' + property);
    return values.join(' ');
}

/// The month of the date, dropped down.
Grid drop_down_at(Screen& sheet, QDate date) {
    // The date is set first so that the month unfolds on it. Setting it by script adds nothing to
    // heard.
    sheet.window<w_test_inputs>().uo_date.set_date(date);
    sheet.click("pb_dropdown");
    return sheet.grid("dw_cal");
}

/// Notes how the grid looked each time it was painted: the month, an arrow's border, and the pointer.
class PaintWatch : public QObject {
public:
    // A filter on the application sees the events of all widgets; eventFilter picks out the paints
    // of those inside the grid.
    PaintWatch(const Grid& month, const QString& arrow) : month_(month), arrow_(arrow) {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    QStringList seen;

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && month_.control().widget()->isAncestorOf(widget)) {
            // Null as long as no override cursor is set, which counts as the arrow below.
            const QCursor* pointer = QGuiApplication::overrideCursor();
            seen << QStringList{month_.text("st_month"), month_.control().Describe(arrow_ + ".border"),
                                pointer && pointer->shape() == Qt::WaitCursor ? "hourglass" : "arrow"}
                        .join(' ');
        }
        // The event goes on to its widget, so watching does not stop the painting.
        return false;
    }

    Grid month_;
    QString arrow_;
};

TEST(Calendar, ADayIsPickedAcrossMonthsOrTyped) {
    Clerk clerk;
    Screen sheet = clerk.open_window<w_test_inputs>();
    auto& window = sheet.window<w_test_inputs>();
    EXPECT_EQ(window.uo_date.get_date().date, QDate::currentDate());

    Grid month = drop_down_at(sheet, QDate(2023, 12, 31));
    // The month was drawn in pixels, a day 18 across and 15 down, under a navy bar with the title.
    const std::map<QString, QString> designed{{"obj_text", "18 0 494 80"},   {"p_prior", "23 8 73 64"},
                                              {"st_month", "142 16 333 56"}, {"p_next", "521 8 73 64"},
                                              {"cell1", "23 160 78 56"},     {"cell42", "517 460 78 56"}};
    // cell42 ends the sixth row: six steps of 18 pixels are 494 units across, from 23 to 517, and
    // five steps of 15 are 300 down, from 160 to 460.
    for (const auto& [object, place] : designed)
        EXPECT_EQ(place_of(month.control(), object), place) << object.toStdString();
    // Weeks start on Monday. The 1st of December 2023 is a Friday, so cell4 is empty, cell5 shows
    // 1 and cell35 shows 31, which run together as "131".
    EXPECT_EQ(month.text("cell4") + month.text("cell5") + month.text("cell35"), "131");
    month.click("p_next").click("p_next").point_at(1, "cell10");
    EXPECT_EQ(month.text("st_month"), "2024年2月");
    // The 1st of February 2024 is a Thursday in cell4, so the leap day is in cell32 and cell33 is
    // empty.
    EXPECT_EQ(month.text("cell32") + month.text("cell33"), "29");
    sheet.screenshot("calendar_unfolded");

    // cell1 is empty in February and the title is no day, so neither click chooses anything.
    // Turning to January leaves the field alone too.
    month.click("cell1").click("st_month").click("p_prior");
    EXPECT_EQ(sheet.text("sle_date"), "2023-12-31");
    // The 1st of January 2024 is a Monday in cell1, so cell15 is the 15th. Choosing a day folds
    // the month.
    month.click("cell15");
    EXPECT_FALSE(sheet.is_visible("dw_cal"));

    sheet.click("pb_dropdown").click("sle_date");
    EXPECT_FALSE(sheet.is_visible("dw_cal"));
    sheet.enter("sle_date", "2011-03-09");
    EXPECT_EQ(window.heard, (QStringList{"2024-01-15", "2011-03-09"}));
}

TEST(Calendar, AnArrowLooksPressedWhileItsMonthIsDrawn) {
    Clerk clerk;
    Screen sheet = clerk.open_window<w_test_inputs>();
    Grid month = drop_down_at(sheet, QDate(2024, 1, 31));
    for (const auto& [arrow, shown] : {std::pair{"p_next", "2024年2月"}, {"p_prior", "2024年1月"}}) {
        // A new watch for each arrow, removed at the end of its pass, so one arrow's paints are
        // not taken for the other's.
        const PaintWatch watch(month, arrow);
        month.click(arrow);
        // How often the grid is painted is left open; one paint with the new month, border 5 and
        // the hourglass is enough. Afterwards the border must be back at 6.
        EXPECT_THAT(watch.seen, testing::Contains(QString(shown) + " 5 hourglass")) << arrow;
        EXPECT_EQ(month.control().Describe(QString(arrow) + ".border"), "6") << arrow;
    }
}

TEST(Calendar, TheChosenDayTurnsNormalOnceTheFieldHasTheFocusAndStaysSo) {
    Clerk clerk;
    Screen sheet = clerk.open_window<w_test_inputs>();
    Grid month = drop_down_at(sheet, QDate(2024, 4, 1));
    const auto weights = [&] {
        return month.control().Describe("cell1.font.weight") + ' ' +
               month.control().Describe("cell3.font.weight");
    };
    EXPECT_EQ(weights(), "700 700");
    // The 1st of May, a Wednesday, is chosen when the field takes the focus and folds the month.
    month.click("p_next");
    sheet.click("sle_date");
    EXPECT_FALSE(sheet.is_visible("dw_cal"));
    sheet.click("pb_dropdown");
    // In May cell3 was the chosen day and was set to 400. It keeps that weight when the month
    // unfolds on April again, where it shows the 3rd, while cell1 is still 700.
    EXPECT_EQ(month.text("st_month") + ' ' + month.text("cell3") + ' ' + weights(), "2024年4月 3 700 400");
    sheet.screenshot("calendar_normal_weight");
}

TEST(Calendar, TheFieldFoldsTheMonthAsItLosesTheFocus) {
    Clerk clerk;
    Screen sheet = clerk.open_window<w_test_inputs>();
    // The button takes the focus from the field before it drops the month down.
    sheet.click("sle_date").click("pb_dropdown");
    EXPECT_TRUE(sheet.is_visible("dw_cal"));
    EXPECT_EQ(sheet.focused(), "dw_cal");
    // A script that drops it down while the field has the focus moves the focus, and the field folds it.
    sheet.click("sle_date");
    clerk.run([&] { sheet.window<w_test_inputs>().uo_date.max_me(); });
    EXPECT_FALSE(sheet.is_visible("dw_cal"));
}

TEST(Calendar, AFieldLeftEmptyOrWithNoValidDateShowsItsLastDateAgainAndTellsNobody) {
    Clerk clerk;
    Screen sheet = clerk.open_window<w_test_inputs>();
    auto& window = sheet.window<w_test_inputs>();
    window.uo_date.set_date(QDate(2024, 3, 1));
    for (const char* typed : {"", "2024-02-30"}) {
        sheet.enter("sle_date", typed);
        EXPECT_EQ(sheet.text("sle_date"), "2024-03-01") << typed;
    }
    // An emptied field goes back to the last valid date typed, not to the one set by the script.
    // Refused input is not reported, so heard has a single entry.
    sheet.enter("sle_date", "2024-02-29").enter("sle_date", "");
    EXPECT_EQ(sheet.text("sle_date"), "2024-02-29");
    EXPECT_EQ(window.heard, QStringList{"2024-02-29"});
}

TEST(Keypad, EachClickHandsItsCaptionOver) {
    Clerk clerk;
    Screen sheet = clerk.open_window<w_test_inputs>().inspect();
    // The same key twice has to be heard twice, so a repeated caption is not swallowed as
    // unchanged.
    sheet.click("cb_23").click("cb_23").click("cb_30").click("cb_31").click("pb_1");
    EXPECT_EQ(
        sheet.window<w_test_inputs>().heard,
        (QStringList{"7", "7", "<>", "if( b, t, f )", "case( x when a then b when c then d... else e)"}));
}

TEST(DateFunctions, MonthsHaveTheirLengthsAndTheirNamesInExpressionsToo) {
    // 2000 is divisible by 400 and has a leap day; 2100 is divisible by 100 but not by 400 and has
    // none. A month outside 1 to 12 gets 31 days.
    EXPECT_EQ(gf_cm_days_in_month(2000, 2), 29);
    EXPECT_EQ(gf_cm_days_in_month(2100, 2), 28);
    EXPECT_EQ(gf_cm_days_in_month(2003, 13), 31);

    const DataStore data("dddw_test_nations");
    // The function is called by name inside an expression. Months 0 and 13 and a null give an
    // empty name instead of an error.
    for (const auto& [month, name] :
         {std::pair{"1", "一月"}, {"12", "十二月"}, {"0", ""}, {"13", ""}, {"null", ""}})
        EXPECT_EQ(data.evaluate(QString("gf_cm_get_monthname(%1)").arg(month), 1), name) << month;
}

TEST(DateFunctions, TheDateDialogIsOpenedByNameAndMayBeCancelled) {
    Clerk clerk;
    for (const auto& [key, answer] :
         {std::pair{Key::Enter, Value(QDate(2004, 3, 15))}, {Key::Escape, Value()}}) {
        // A text that no answer can equal, so a cancelled dialog, which gives an empty Value,
        // differs from one that never returned.
        Value picked = QString("unanswered");
        // The call returns its date when the key is pressed below, so picked has to live until
        // then.
        clerk.run([&picked] { picked = gf_cm_getdate(QDate(2004, 3, 15)); });
        clerk.dialog().press(key);
        EXPECT_EQ(picked, answer);
    }
}

} // namespace
} // namespace riri
