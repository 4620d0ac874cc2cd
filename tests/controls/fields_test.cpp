/*
 * Puts the common input controls on one window and checks what they hold, show and report. The
 * constructor ties events to short words, a test acts through `screen` or directly on `window`,
 * and `heard` returns the words since the last call, so each check covers just the steps before
 * it. The window opens with the focus in `sle`, which is why "left" is often the first word.
 * Events that come when a field is left are heard before those of the control that was clicked.
 */
#include "controls/desk.h"
#include "runtime/ui/look/pictures.h"

#include <QBuffer>
#include <QImage>

namespace riri {
namespace {

struct w_fields : NotingWindow {
    w_fields() {
        em_month.SetSpin();
        em_run.SetSpin("1~9");
        // Once its single digit is typed, the focus moves on to `mle`, the next field declared.
        em_run.SetAutoSkip(true);
        mle.SetLimit(6);
        users.SetAllowEdit(true);
        cb_ok.SetDefault(true);
        cb_cancel.SetCancel(true);
        pb_print.SetEnabled(false);
        note(sle.on_modified, "text");
        note(sle.on_losefocus, "left");
        note(em_month.on_modified, "month");
        note(em_run.on_modified, "run");
        note(mle.on_modified, "lines");
        note(zoom.on_selectionchanged, "zoom");
        note(cbx.on_clicked, "check");
        note(rb_bonus.on_clicked, "bonus");
        note(cb_ok.on_clicked, "ok");
        note(cb_cancel.on_clicked, "cancel");
        note(pb_save.on_clicked, "save");
    }

    Placed<Picture> banner{this, "banner", {5, 16, 1650, 304}, "res\\LOGIN_pic.jpg"};
    Placed<StaticText> st{this, "st", {40, 372, 330, 64}, "用户编码(&U)", Alignment::Right};
    Placed<SingleLineEdit> sle{this, "sle", {400, 360, 500, 88}};
    Placed<EditMask> em_month{this, "em_month", {940, 364, 389, 76}, "yyyy年mm月"};
    Placed<EditMask> em_run{this, "em_run", {1370, 360, 215, 84}, "#"};
    Placed<MultiLineEdit> mle{this, "mle", {40, 500, 860, 240}};
    Placed<DropDownListBox> zoom{this, "zoom", {940, 500, 320, 320}, QStringList{"200%", "100%", "50%"}};
    Placed<DropDownListBox> users{this, "users", {1300, 500, 350, 256}, QStringList{"admin", "lisi"}};
    Placed<CheckBox> cbx{this, "cbx", {940, 640, 400, 76}, "包含下级"};
    Placed<RadioButton> rb_wages{this, "rb_wages", {80, 860, 247, 76}, "工资", true};
    Placed<RadioButton> rb_bonus{this, "rb_bonus", {380, 860, 247, 76}, "奖金"};
    // The box spans 40 to 900 across, so it holds `rb_wages` and `rb_bonus` but not `rb_left` at
    // 940. That decides which buttons switch each other off.
    Placed<GroupBox> gb{this, "gb", {40, 780, 860, 200}, "类别"};
    Placed<RadioButton> rb_left{this, "rb_left", {940, 860, 247, 76}, "左对齐", true};
    Placed<Line> line{this, "line", {40, 1040, 1610, 4}};
    Placed<CommandButton> cb_ok{this, "cb_ok", {40, 1100}, "确定"};
    Placed<CommandButton> cb_cancel{this, "cb_cancel", {400, 1100}, "取消"};
    Placed<PictureButton> pb_save{this, "pb_save", {760, 1100}, "保存 ", "res\\save.bmp"};
    Placed<PictureButton> pb_print{this,    "pb_print",       {1120, 1100},
                                   "打印 ", "res\\print.bmp", "res\\unprint.bmp"};
};

using Fields = Desk<w_fields>;

TEST_F(Fields, ModifiedComesOnceAndBeforeWhateverActs) {
    // The first click takes the focus from `sle` and so brings "text" and "left"; the second finds
    // nothing modified.
    screen.type("sle", "张三a").click("pb_save").click("pb_save");
    EXPECT_EQ(heard(), "text, left, save, save");
    EXPECT_EQ(screen.text("sle"), "张三a");

    // Enter triggers the default button without moving the focus, yet the typed month must be
    // reported first. A month without a day is read as its first day.
    screen.type("em_month", "201103").press(Key::Enter);
    EXPECT_EQ(heard(), "month, ok");
    EXPECT_EQ(window.em_month.GetData(), QDate(2011, 3, 1));

    // Escape triggers the cancel button, and the line break comes back as "\r\n".
    screen.type("mle", "a\nb").press(Key::Escape);
    EXPECT_EQ(heard(), "lines, cancel");
    EXPECT_EQ(screen.text("mle"), "a\r\nb");
    screen.inspect();
}

TEST_F(Fields, AClickSurvivesABoxFromModifiedButNotBeingSwitchedOff) {
    // The box opens while the click is still on its way to the button, and the click must arrive
    // all the same.
    window.em_month.on_modified.extend([] { MessageBox("提示", "换月"); });
    clerk.expect_box("换月");
    screen.type("em_month", "201103").click("pb_save");
    EXPECT_EQ(heard(), "left, month, save");

    // A check box and a radio button must also change their state after the box.
    clerk.expect_box("换月").expect_box("换月");
    screen.type("em_month", "201105").click("cbx").type("em_month", "201106").click("rb_bonus");
    EXPECT_EQ(heard(), "month, check, month, bonus");
    EXPECT_TRUE(screen.is_checked("cbx") && screen.is_checked("rb_bonus"));

    // `replace` drops the noting handler along with the box, so "month" is no longer heard. The
    // button is off by the time the click reaches it, so "save" is missing too.
    window.em_month.on_modified.replace([this] { window.pb_save.SetEnabled(false); });
    screen.type("em_month", "201104").click("pb_save");
    EXPECT_EQ(heard(), "");
}

TEST_F(Fields, ChangesFromCodeRaiseNothing) {
    screen.type("sle", "x");
    clerk.run([this] {
        // Setting the text also settles the typed "x": leaving the field then brings "left" but no
        // "text".
        window.sle.SetText("y");
        window.em_month.SetText("2011年03月");
        window.mle.SetText("z");
        window.cbx.SetChecked(true);
        window.rb_bonus.SetChecked(true);
        window.zoom.SelectItem(2);
    });
    screen.click("em_month").click("mle").click("pb_save");
    EXPECT_EQ(heard(), "left, save");
    EXPECT_EQ(window.em_month.GetData().date(), QDate(2011, 3, 1));
    // Checking one radio button from code still clears the other in its box.
    EXPECT_FALSE(screen.is_checked("rb_wages"));
}

TEST_F(Fields, AMaskStartsEmptySpinsAndDropsWhatIsNoValue) {
    EXPECT_EQ(screen.text("em_month"), "");
    EXPECT_EQ(window.em_month.GetData().date(), no_date());

    // One step up from December carries into the next year.
    screen.enter("em_month", "2011年12月").spin("em_month", 1);
    EXPECT_EQ(screen.text("em_month"), "2012年01月");
    // There is no month 13, so the field is emptied when it is left.
    screen.enter("em_month", "201113");
    EXPECT_EQ(screen.text("em_month"), "");
    screen.type("em_run", "8");
    EXPECT_EQ(screen.focused(), "mle");
    // 8 and 2 steps would make 10, but the range ends at 9.
    screen.spin("em_run", 2);
    EXPECT_EQ(window.em_run.GetData(), 9);
    // A spin counts as a modification: the month was entered, spun and entered again, the run
    // typed and spun.
    EXPECT_EQ(heard(), "left, month, month, month, run, run");
}

TEST_F(Fields, ATypedValueBeyondTheSpinsRangeBecomesItsBound) {
    // 0 fills the mask and so leaves the field, which raises it to the lower bound 1.
    screen.type("em_run", "0");
    EXPECT_EQ(screen.focused(), "mle");
    EXPECT_EQ(screen.text("em_run"), "1");
    EXPECT_EQ(window.em_run.GetData(), 1);
}

TEST_F(Fields, TheLimitRefusesNewTextAndKeepsTheOld) {
    // Five of six characters are taken, so only "a" fits; "b" and "c" are refused and the "5" at
    // the end is not pushed out.
    screen.type("mle", "12345").press(Key::Home).type_keys("abc");
    EXPECT_EQ(screen.text("mle"), "a12345");
    // Positions count from 1, so "12" is selected. Without it four characters remain, which leaves
    // room for "xy".
    window.mle.SelectText(2, 2);
    window.mle.ReplaceText("xyz");
    EXPECT_EQ(screen.text("mle"), "axy345");
}

TEST_F(Fields, RadioButtonsAreGroupedByTheirBox) {
    // A second click on a checked radio button is reported again but does not clear it.
    screen.click("rb_bonus").click("rb_bonus").click("cbx");
    EXPECT_TRUE(screen.is_checked("rb_bonus"));
    EXPECT_FALSE(screen.is_checked("rb_wages"));
    EXPECT_TRUE(screen.is_checked("rb_left"));
    EXPECT_EQ(heard(), "left, bonus, bonus, check");
}

TEST_F(Fields, ADropDownListStartsUnchosenAndTakesTypedText) {
    EXPECT_EQ(screen.text("zoom"), "");
    screen.pick("zoom", "50%");
    // The event carries the entry's place, counted from 1.
    EXPECT_EQ(heard(), "left, zoom 3");
    window.zoom.SetText("66%");
    EXPECT_EQ(screen.text("zoom"), "66%");
    // Text that is not in the list is shown, but no entry counts as selected.
    EXPECT_EQ(window.zoom.SelectedIndex(), -1);

    // Typed text stays as it is and is not completed to "lisi".
    screen.type("users", "li").press(Key::Enter);
    EXPECT_EQ(screen.text("users"), "li");
    EXPECT_EQ(heard(), "ok");
    // The search compares the beginnings of entries without regard to case, so "AD" finds "admin".
    EXPECT_EQ(window.users.FindItem("AD", 1), 1);
    EXPECT_EQ(screen.pick("users", "lisi").text("users"), "lisi");
}

TEST_F(Fields, AnEntryKeepsItsDataWhereverSortingPutsIt) {
    DropDownListBox& list = window.zoom;
    list.Reset();
    list.AddItem("b", "first b");
    list.AddItem("a");
    // Sorting moves "b" behind "a" together with its data. The second "b" then goes in after its
    // equal, which gives nothing, "first b" and 2 as the data. Place 4 is past the end and yields
    // an empty value.
    list.SetSorted(true);
    list.AddItem("b", 2);
    EXPECT_EQ(screen.items("zoom"), (QStringList{"a", "b", "b"}));
    EXPECT_EQ(list.ItemData(1), Value());
    EXPECT_EQ(list.ItemData(2), Value("first b"));
    EXPECT_EQ(list.ItemData(3), Value(2));
    EXPECT_EQ(list.ItemData(4), Value());
}

TEST_F(Fields, PicturesComeByNameInAnyCaseOrFromBytes) {
    // The folder may be left out, either slash will do, and names ending in "!" need no file
    // ending.
    for (const char* name : {"RES\\arrowt.bmp", "Custom081!", "res/UNSAVE.BMP", "Emp.ico"})
        EXPECT_FALSE(pictures::icon(name).pixmap(16).isNull()) << name;
    EXPECT_FALSE(pictures::exists("res\\nothing.bmp"));
    // `save.bmp` is known under `res`, but another folder in front of it is not ignored.
    EXPECT_FALSE(pictures::exists("photos/save.bmp"));

    QBuffer file;
    QImage photograph(30, 40, QImage::Format_RGB32);
    photograph.fill(Qt::red);
    photograph.save(&file, "BMP");
    EXPECT_TRUE(window.banner.SetPicture(file.data()));
    EXPECT_FALSE(window.banner.SetPicture(" "));
}

} // namespace
} // namespace riri
