// The shared dialogs are laid out as designed: where each control stands, how
// large the window is, and the order in which Tab visits the controls.

#include "catalogue/opening.h"

namespace riri {
namespace {

/// A width and height of 0 leave the control the size of its class.
struct PlacedControl {
    QString name;
    Place place;
};

struct Layout {
    QString window;
    Size size;
    std::vector<PlacedControl> controls;
    /// All that Tab visits, in its order; none given for a window whose order was
    /// never designed.
    QStringList tab_order;
};

std::ostream& operator<<(std::ostream& out, const Layout& layout) {
    return out << layout.window.toStdString();
}

std::string text(const QString& name, const Place& place) {
    return QString("%1 at %2, %3, %4 x %5")
        .arg(name)
        .arg(place.x)
        .arg(place.y)
        .arg(place.width)
        .arg(place.height)
        .toStdString();
}

/// Tab goes round, so the cycle is read from the control that should come
/// first.
QStringList from(QStringList cycle, const QString& first) {
    if (const qsizetype start = cycle.indexOf(first); start > 0)
        cycle = cycle.mid(start) + cycle.first(start);
    return cycle;
}

const std::vector<Layout> layouts = {
    {"w_cm_fastfind",
     {2158, 1640},
     {{"dw_data", {18, 16, 2112, 1332}},
      {"uo_edit", {32, 1388}},
      {"pb_ok", {1399, 1396}},
      {"pb_cancel", {1792, 1396}}},
     {"uo_edit", "dw_data", "pb_cancel", "pb_ok"}},
    {"w_cm_attribute_datawindow",
     {1362, 1648},
     {{"dw_1", {27, 28, 1271, 1196}},
      {"uo_1", {14, 1252}},
      {"pb_ok", {631, 1432}},
      {"pb_cancel", {987, 1432}}},
     {"pb_cancel", "uo_1", "dw_1", "pb_ok"}},
    {"w_cm_multi_select",
     {1486, 1776},
     {{"dw_data", {14, 20, 1435, 1344}},
      {"uo_edit", {32, 1388}},
      {"pb_ok", {754, 1560}},
      {"pb_cancel", {1111, 1560}}},
     {"dw_data", "uo_edit", "pb_cancel", "pb_ok"}},
};

class Placement : public AppTest, public testing::WithParamInterface<Layout> {};

TEST_P(Placement, ControlsStandWhereTheyAreDesigned) {
    const Layout& layout = GetParam();
    open_window(clerk, db, layout.window);
    const Screen screen = clerk.window(layout.window);

    const Window& window = screen.window();
    EXPECT_EQ(text("window", {.width = window.Width(), .height = window.Height()}),
              text("window", {.width = layout.size.width, .height = layout.size.height}));
    for (const auto& [name, designed] : layout.controls) {
        const Place actual = screen.control(name).place();
        Place expected = designed;
        expected.width = expected.width ? expected.width : actual.width;
        expected.height = expected.height ? expected.height : actual.height;
        EXPECT_EQ(text(name, actual), text(name, expected));
    }
    if (!layout.tab_order.isEmpty()) {
        EXPECT_EQ(from(screen.tab_order(), layout.tab_order.front()), layout.tab_order);
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, Placement, testing::ValuesIn(layouts),
                         [](const auto& each) { return each.param.window.toStdString(); });

} // namespace
} // namespace riri
