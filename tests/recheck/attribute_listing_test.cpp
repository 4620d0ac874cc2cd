/*
 * Compares the property listing of a DataWindow with what the engine itself answers to Describe,
 * once for a control with an object and once for one without. The expected text is put together
 * from those answers, so the test needs no fixed list of properties.
 */
#include "driver/clerk.h"
#include "framework/datawindow/attribute_listing.h"
#include "runtime/ui/datawindow.h"

namespace riri {
namespace {

class w_test_listing : public Window {
public:
    w_test_listing() : Window(WindowKind::Popup) { Resize(1200, 800); }

    Placed<DataWindow> dw_list{this, "dw_list", {20, 20, 1100, 700}, "d_test_listing"};
    Placed<DataWindow> dw_empty{this, "dw_empty", {20, 20, 1100, 700}};
};

TEST(AttributeListing, EachPropertyOfTheWholeTakesTwoLinesInTheEnginesOrder) {
    Clerk clerk;
    const Screen window = clerk.open_window<w_test_listing>();
    auto& list = window.control<DataWindow>("dw_list");
    // Zoom is set to 150 before the listing is taken, so the entry "zoom" has to show the value in
    // force at run time.
    ASSERT_TRUE(list.Modify("datawindow.zoom=150").isEmpty());
    const QString syntax = list.Describe("datawindow.syntax");

    const QString listing = gf_cm_get_dwallattrib(list);
    const QStringList names = list.Describe("datawindow.attributes").split('\t');
    ASSERT_GT(names.size(), 10);
    ASSERT_TRUE(listing.startsWith("attributes: \r\n" + names.join('\t') + "\r\n"));
    // The values are the engine's texts, line breaks and all.
    qsizetype at = 0;
    for (const QString& name : names) {
        const QString entry = name + ": \r\n" + list.Describe("datawindow." + name) + "\r\n";
        ASSERT_EQ(listing.mid(at, entry.size()), entry);
        // The next entry must begin exactly where this one ended, so a gap, a repeated entry or a
        // changed order fails here.
        at += entry.size();
    }
    EXPECT_EQ(at, listing.size());
    EXPECT_THAT(listing.toStdString(), testing::HasSubstr("\r\nzoom: \r\n150\r\n"));
    EXPECT_THAT(listing.toStdString(),
                testing::HasSubstr("\r\nsyntax: \r\n" + syntax.toStdString() + "\r\n"));
    // Listing must leave the control as it was, in syntax and in rows.
    EXPECT_EQ(list.Describe("datawindow.syntax"), syntax);
    EXPECT_EQ(list.RowCount(), 2);

    // Without an object the engine's "!" is listed as one name, and asked for as well.
    EXPECT_EQ(gf_cm_get_dwallattrib(window.control<DataWindow>("dw_empty")), "!: \r\n!\r\n");
}

} // namespace
} // namespace riri
