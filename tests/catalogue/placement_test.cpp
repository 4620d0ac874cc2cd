// The shared dialogs are laid out as designed: where each control stands, how large the window is, and the
// order in which Tab visits the controls.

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
    /// All that Tab visits, in its order; none given for a window whose order was never designed.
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

/// Tab goes round, so the cycle is read from the control that should come first.
QStringList from(QStringList cycle, const QString& first) {
    if (const qsizetype start = cycle.indexOf(first); start > 0)
        cycle = cycle.mid(start) + cycle.first(start);
    return cycle;
}

/// The controls, and a column of the four buttons that move items between two lists for each prefix.
std::vector<PlacedControl> with_moving_buttons(std::vector<PlacedControl> controls,
                                               const QStringList& prefixes, int x) {
    for (const QString& prefix : prefixes)
        for (int y = 188; const char* name : {"grant_single", "grant_all", "revoke_single", "revoke_all"}) {
            controls.push_back({prefix + name, {x, y, 233, 88}});
            y += 180;
        }
    return controls;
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
    {"w_cm_sort",
     {1719, 1316},
     {{"lv_1", {14, 8, 727, 1048}},
      {"dw_filter", {763, 8, 914, 1048}},
      {"pb_ok", {987, 1096}},
      {"pb_cancel", {1339, 1096}}},
     {"lv_1", "dw_filter", "pb_ok", "pb_cancel"}},
    {"w_cm_query",
     {3218, 1332},
     {{"lv_1", {41, 8, 699, 1048}},
      {"dw_filter", {763, 8, 2405, 1048}},
      {"pb_ok", {2455, 1108}},
      {"pb_cancel", {2807, 1108}}},
     {"lv_1", "dw_filter", "pb_ok", "pb_cancel"}},
    {"w_cm_col_select",
     {1998, 1488},
     {{"lv_1", {32, 20, 741, 1172}},
      {"lv_2", {1184, 28, 741, 1172}},
      {"cb_grant_single", {873, 188, 233, 88}},
      {"cb_grant_all", {873, 368, 233, 88}},
      {"cb_revoke_single", {873, 548, 233, 88}},
      {"cb_revoke_all", {873, 728, 233, 88}},
      {"pb_ok", {1257, 1248}},
      {"pb_cancel", {1609, 1252}}},
     {"pb_ok", "lv_1", "lv_2", "pb_cancel", "cb_grant_single", "cb_grant_all", "cb_revoke_single",
      "cb_revoke_all"}},
    // A drop-down list is as high as its closed box; its list opens below it.
    {"w_cm_dwcol_font",
     {1669, 788},
     {{"sle_1", {46, 24, 1563, 96}},
      {"ddlb_1", {50, 184, 302, 92}},
      {"ddlb_2", {443, 184, 187, 92}},
      {"cbx_1", {731, 192, 247, 76}},
      {"cbx_2", {1024, 192, 247, 76}},
      {"cbx_3", {1303, 192, 247, 76}},
      {"gb_1", {699, 296, 901, 164}},
      {"rb_1", {727, 364, 247, 76}},
      {"rb_2", {1019, 364, 247, 76}},
      {"rb_3", {1307, 364, 247, 76}},
      {"pb_ok", {919, 544}},
      {"pb_cancel", {1275, 544}}},
     {}},
    {"w_cm_queryprogress",
     {1888, 384},
     {{"sle_1", {23, 44, 1312, 68}},
      {"st_1", {14, 148, 398, 68}},
      {"st_status", {416, 148, 411, 68}},
      {"st_count", {841, 148, 507, 68}},
      {"pb_cancel", {1463, 136}}},
     {}},
    // The lists that its pickers offer, which are never shown.
    {"w_cd_payroll_cfg",
     {4534, 1940},
     {{"dw_unit", {718, 460, 768, 360}}, {"dw_item", {425, 900, 768, 360}}},
     {}},
    // The toolbar lies over the tab's lower band. Two captions are 64 high and the rights forms 1555 wide, so
    // that their texts are whole.
    {"w_sg_rights_manager",
     {3749, 2432},
     with_moving_buttons({{"tab_privilege", {146, 132, 3355, 2004}},
                          {"pb_add", {251, 1840, 320, 112}},
                          {"pb_modify", {608, 1840, 320, 112}},
                          {"pb_delete", {969, 1840, 320, 112}},
                          {"pb_exit", {3013, 1840, 320, 112}},
                          {"st_1", {18, 16, 384, 64}},
                          {"tv_group", {23, 80, 1262, 1344}},
                          {"st_2", {1609, 20, 293, 60}},
                          {"tv_module", {1609, 80, 1609, 1024}},
                          {"gb_1", {1609, 1136, 1609, 288}},
                          {"dw_priv", {1636, 1188, 1555, 212}},
                          {"st_3", {27, 20, 293, 52}},
                          {"tv_user", {18, 80, 1262, 1344}},
                          {"st_4", {1609, 20, 293, 64}},
                          {"tv_user_module", {1609, 80, 1609, 1024}},
                          {"gb_2", {1609, 1136, 1609, 288}},
                          {"dw_user_priv", {1636, 1188, 1555, 212}}},
                         {"cb_", "cb_user_"}, 1326),
     {}},
    // Folded, the date line alone; the button lies over the end of the field.
    {"w_test_calendar",
     {1200, 1000},
     {{"uo_date", {40, 40, 421, 88}},
      {"uo_date.st_1", {0, 0, 416, 84}},
      {"uo_date.sle_date", {32, 16, 297, 48}},
      {"uo_date.pb_dropdown", {325, 8, 82, 72}}},
     {"uo_date"}},
    {"w_test_calendar_unfolded",
     {1200, 1000},
     {{"uo_date", {40, 40, 640, 720}},
      {"uo_date.dw_cal", {0, 88, 631, 544}},
      {"uo_date.st_2", {14, 656, 165, 56}},
      {"uo_date.st_3", {183, 636, 448, 80}},
      {"uo_date.st_today", {192, 652, 421, 56}}},
     {}},
};

class Placement : public AppTest, public testing::WithParamInterface<Layout> {};

TEST_P(Placement, ControlsStandWhereTheyAreDesigned) {
    const Layout& layout = GetParam();
    open_window(clerk, db, layout.window);
    const Screen screen = clerk.window(layout.window);

    // Not the size on the screen, which a sheet larger than the frame gives up.
    const Place designed = screen.window().Control::place();
    EXPECT_EQ(designed.width, layout.size.width);
    EXPECT_EQ(designed.height, layout.size.height);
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
