#pragma once

#include "framework/dialogs/w_cm_response.h"
#include "runtime/ui/controls.h"

#include <optional>

namespace riri {

enum PrintMode { all_pages = 1, page_range = 2, current_page = 3 };

/// Asks which pages to print, and how often. Closes with "mode&range&copies", such as "2&1,3,5-12&1", or with
/// the number `cancelled`.
class w_cm_print_setup : public w_cm_response {
public:
    static constexpr int cancelled = -1;

    /// What the clerk chose.
    struct Choice {
        PrintMode mode = all_pages;
        /// As typed, for `page_range`.
        QString range;
        int copies = 1;

        /// The pages to print: all of them are "".
        QString pages(int page_in_view) const;
    };
    /// Opens the dialog and reads its answer. Nothing if it was cancelled, by its close box too.
    static std::optional<Choice> ask();

    w_cm_print_setup();

    void ue_ok() override;
    void ue_cancel() override { CloseWithReturn(cancelled); }

private:
    void choose(PrintMode mode);
    bool is_being_left() const;
    bool check_range();
    bool check_copies();

    PrintMode ii_print_mode = all_pages;

    Placed<GroupBox> gb_1{this, "gb_1", {37, 24, 1335, 560}, "页面范围"};
    Placed<RadioButton> rb_all{this, "rb_all", {91, 108, 420, 76}, "全部(&A)", true};
    Placed<RadioButton> rb_curr{this, "rb_curr", {91, 204, 420, 76}, "当前页(&e)"};
    Placed<RadioButton> rb_range{this, "rb_range", {91, 300, 440, 76}, "页码范围(&G)"};
    Placed<SingleLineEdit> sle_page_range{this, "sle_page_range", {549, 292, 768, 92}};
    Placed<StaticText> st_1{this, "st_1", {91, 420, 1230, 64}, "请键入页码和用“－”或“，”分隔的页码范"};
    Placed<StaticText> st_2{this, "st_2", {91, 488, 1230, 64}, "围（例如：1，3，5-12）。"};
    Placed<GroupBox> gb_2{this, "gb_2", {37, 608, 1335, 220}, "副本"};
    Placed<StaticText> st_3{this, "st_3", {91, 704, 420, 64}, "打印份数"};
    Placed<EditMask> em_copy{this, "em_copy", {549, 688, 320, 92}, "###"};
};

} // namespace riri
