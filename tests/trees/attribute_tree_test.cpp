/*
 * Opens the tree that offers the values of a shared list and checks the name it leaves in the
 * message. The fixture stores two nations and shares their list; open() starts the dialog with the
 * list's name as parameter. The tests cover choosing, expanding, cancelling and a list that is
 * unknown.
 */
#include "session/test_session.h"

namespace riri {
namespace {

class AttributeTree : public SessionTest {
protected:
    AttributeTree() {
        add_nation("n1", "01", "汉族");
        add_nation("n2", "02", "回族");
        share({"dddw_emp_nation"});
    }

    void add_nation(const QString& id, const QString& code, const QString& name) {
        db.execute(
            "INSERT INTO cd_emp_lov (row_id, type_cd, item_cd, name) VALUES (:id, 'NATION', :code, :name)",
            {{"id", id}, {"code", code}, {"name", name}});
    }
    Screen open(const QString& list) {
        // The call to open the dialog is still waiting when the screen is returned; a test ends it
        // with one of the buttons.
        clerk.run([=] { OpenWithParm("w_cm_attribute_tree", list); });
        return clerk.dialog();
    }
};

TEST_F(AttributeTree, GivesTheNameOfTheChosenValueOrNone) {
    // The list's closing choice, which empties a field, has no name.
    Screen dialog = open("dddw_emp_nation");
    EXPECT_EQ(dialog.items("tv_1"), (QStringList{"集团", "汉族", "回族", ""}));
    dialog.inspect().click_item("tv_1", "回族").click("pb_ok");
    EXPECT_EQ(message.text, "回族");

    // Choosing nothing and choosing the root both give an empty name.
    for (const QString item : {"", "集团"}) {
        dialog = open("dddw_emp_nation");
        if (!item.isEmpty())
            dialog.click_item("tv_1", item);
        dialog.click("pb_ok");
        EXPECT_EQ(message.text, "") << item.toStdString();
    }
}

TEST_F(AttributeTree, KeepsItsValuesWhenExpandedAndShowsNothingBelowThem) {
    Screen dialog = open("dddw_emp_nation");
    // A value shows an arrow until it is expanded and found to have nothing below it.
    EXPECT_TRUE(dialog.shows_arrow("tv_1", "汉族"));
    dialog.expand("tv_1", "汉族");
    EXPECT_FALSE(dialog.shows_arrow("tv_1", "汉族"));
    // Left and Right close and reopen the root, which must not add the values a second time.
    dialog.click_item("tv_1", "集团").press(Key::Left).press(Key::Right);
    EXPECT_EQ(dialog.items("tv_1"), (QStringList{"集团", "汉族", "回族", ""}));
    dialog.click("pb_cancel");
    // Cancelling leaves the parameter in the message, so a caller gets the list's name back.
    EXPECT_EQ(message.text, "dddw_emp_nation");
}

TEST_F(AttributeTree, ReadsTheSharedListAgainForEveryoneEvenWhenCancelled) {
    add_nation("n3", "03", "满族");
    open("dddw_emp_nation").click("pb_cancel");
    // The new nation was added after the list was shared, so four rows, three nations and the
    // empty choice, show that it was read again.
    EXPECT_EQ(gu_share_datastore->uf_find_datastore("dddw_emp_nation")->RowCount(), 4);

    // An unknown list brings this message first and then a tree without even a root.
    clerk.expect_box("此树中的值在cd_emp_lov表中还没维护!");
    Screen dialog = open("dddw_unknown");
    EXPECT_EQ(clerk.boxes().back().title, "注意!");
    EXPECT_TRUE(dialog.items("tv_1").isEmpty());
    dialog.click("pb_ok");
    EXPECT_EQ(message.text, "");
}

} // namespace
} // namespace riri
