/*
 * Drives a window through its screen to check two limits of width: a field that does not scroll
 * stops taking typed text, and a list column of width 0 is not drawn.
 */
#include "controls/desk.h"

namespace riri {
namespace {

struct w_widths : NotingWindow {
    w_widths() {
        sle_fixed.SetAutoHScroll(false);
        for (const auto& [heading, width] : {std::pair{"标识", 0}, {"名称", 300}, {"代码", 200}})
            list.AddColumn(heading, Alignment::Left, width);
        // The tabs part the text into the three columns, so E0001 falls under 标识, whose width is
        // 0.
        list.AddItem({"E0001\t王明\t01"});
    }

    Placed<SingleLineEdit> sle_scrolling{this, "sle_scrolling", {40, 40, 300, 84}};
    Placed<SingleLineEdit> sle_fixed{this, "sle_fixed", {40, 160, 300, 84}};
    Placed<ListView> list{this, "list", {40, 300, 1200, 600}};
};

using Widths = Desk<w_widths>;

TEST_F(Widths, AFieldThatDoesNotScrollTakesNoMoreThanItShows) {
    const QString typed = "一二三四五六七八九十";
    screen.type("sle_scrolling", typed).type("sle_fixed", typed);
    EXPECT_EQ(screen.text("sle_scrolling"), typed);
    // How many characters fit depends on the font, so any true beginning of at least 3 of the 10
    // will do.
    const QString kept = screen.text("sle_fixed");
    EXPECT_TRUE(typed.startsWith(kept) && kept.size() >= 3 && kept.size() < typed.size())
        << kept.toStdString();

    // Only the clerk is held back.
    clerk.run([&] { window.sle_fixed.SetText(typed); });
    EXPECT_EQ(screen.text("sle_fixed"), typed);
    window.sle_fixed.SetAutoHScroll(true);
    screen.type("sle_fixed", typed + typed);
    EXPECT_EQ(screen.text("sle_fixed"), typed + typed);
}

TEST_F(Widths, AListColumnAddedWithoutWidthIsNotSeen) {
    EXPECT_EQ(drawn_texts(*window.list.widget()), (QStringList{"王明", "01", "名称", "代码"}));
}

} // namespace
} // namespace riri
