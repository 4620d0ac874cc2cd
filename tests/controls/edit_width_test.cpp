/*
 * Checks that a field without horizontal scrolling accepts only as much typing as fits its width,
 * while code may still set longer text.
 */
#include "controls/desk.h"

namespace riri {
namespace {

struct w_widths : NotingWindow {
    w_widths() { sle_fixed.SetAutoHScroll(false); }

    Placed<SingleLineEdit> sle_scrolling{this, "sle_scrolling", {40, 40, 300, 84}};
    Placed<SingleLineEdit> sle_fixed{this, "sle_fixed", {40, 160, 300, 84}};
};

using EditWidth = Desk<w_widths>;

TEST_F(EditWidth, AFieldThatDoesNotScrollTakesNoMoreThanItShows) {
    const QString typed = "一二三四五六七八九十";
    screen.type("sle_scrolling", typed).type("sle_fixed", typed);
    EXPECT_EQ(screen.text("sle_scrolling"), typed);
    const QString kept = screen.text("sle_fixed");
    // How many characters fit depends on the font, so the test asks only for at least 3 and fewer
    // than 10.
    EXPECT_TRUE(typed.startsWith(kept) && kept.size() >= 3 && kept.size() < typed.size())
        << kept.toStdString();

    // Only the clerk is held back.
    clerk.run([&] { window.sle_fixed.SetText(typed); });
    EXPECT_EQ(screen.text("sle_fixed"), typed);
    window.sle_fixed.SetAutoHScroll(true);
    // Typing replaces the 10 characters already there, so 20 remain.
    screen.type("sle_fixed", typed + typed);
    EXPECT_EQ(screen.text("sle_fixed"), typed + typed);
}

} // namespace
} // namespace riri
