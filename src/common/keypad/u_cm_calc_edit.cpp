/*
 * Builds the keypad from a table of rows and reports its clicks. The constructor lays out the
 * small keys through `add_key` and then two wide template keys below them. A click stores the
 * key's caption in `is_clicked_text` before it raises the event, so a handler finds the text
 * there.
 */
#include "common/keypad/u_cm_calc_edit.h"

namespace riri {
namespace {

struct SmallKey {
    const char* name;
    const char* caption;
    bool bold = false;
};

struct KeyRow {
    int y;
    SmallKey keys[4];
};

constexpr KeyRow key_rows[] = {
    {60, {{"cb_23", "7"}, {"cb_25", "8"}, {"cb_26", "9"}, {"cb_1", "+"}}},
    {164, {{"cb_20", "4"}, {"cb_21", "5"}, {"cb_22", "6"}, {"cb_2", "-"}}},
    {268, {{"cb_17", "1"}, {"cb_18", "2"}, {"cb_19", "3"}, {"cb_3", "*"}}},
    {372, {{"cb_16", "0"}, {"cb_14", ",", true}, {"cb_15", ".", true}, {"cb_4", "/"}}},
    {500, {{"cb_5", "("}, {"cb_6", ")"}, {"cb_12", "<"}, {"cb_11", ">"}}},
    {604, {{"cb_7", "<="}, {"cb_8", ">="}, {"cb_13", "="}, {"cb_30", "<>"}}},
    {708, {{"cb_9", "is"}, {"cb_10", "to"}, {"cb_24", "when"}, {"cb_28", "then"}}},
    {812, {{"cb_27", "else"}, {"cb_29", "case"}, {"cb_32", "and"}, {"cb_33", "or"}}},
};

constexpr int left = 44;
constexpr int pitch = 217;
constexpr Size key_size{198, 88};
// Reaches from the left edge of the first key to the right edge of the fourth: 3 * 217 + 198 =
// 849.
constexpr int row_width = 3 * pitch + key_size.width;

} // namespace

u_cm_calc_edit::u_cm_calc_edit() {
    Resize(937, 1256);
    for (const KeyRow& row : key_rows) {
        int x = left;
        for (const auto& [name, caption, bold] : row.keys) {
            CommandButton& button = add_key(name, caption, {x, row.y, key_size.width, key_size.height});
            if (bold)
                button.SetFont(9, 700);
            x += pitch;
        }
    }
    add_key("cb_31", "if( b, t, f )", {left, 924, row_width, key_size.height});
    // The line break is for display; a click hands on the caption with a space in its place.
    add_key("pb_1", "case( x when a then b\nwhen c then d... else e)", {left, 1028, row_width, 148});
}

CommandButton& u_cm_calc_edit::add_key(const QString& name, const QString& caption, Place place) {
    // Each button is allocated on its own, so its address stays the same when `keys_` grows. The
    // reference returned and the one captured by the click handler rely on that.
    CommandButton& button =
        *keys_.emplace_back(std::make_unique<Placed<CommandButton>>(this, name, place, caption));
    button.on_clicked.extend([this, &button] {
        // A caption is broken into lines only to fit its key.
        is_clicked_text = button.Text().replace('\n', ' ');
        on_ue_clicked();
    });
    return button;
}

} // namespace riri
