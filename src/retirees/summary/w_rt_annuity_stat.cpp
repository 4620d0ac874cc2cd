#include "framework/buttons/button_block.h"
#include "payroll/summary/summary_sheet.h"

namespace riri {

/// The retirees' pensions or other subsidies, summed by unit and item over some months of a year.
class w_rt_annuity_stat : public summary_sheet {
public:
    w_rt_annuity_stat() : summary_sheet("离退休人员养老金汇总", 2) {
        offer_types({rb_1, "B1", "养老金"}, {rb_2, "B2", "其它补助"});
        rb_2.SetText("其它费");
        arrange_fields();
    }

    void ue_query() override { summarise(no_filter, no_filter, no_filter); }

protected:
    QString title_ending() const override { return is_payroll_name; }

private:
    /// The type buttons follow the months, the title box the depth. With the buttons beside the fields there
    /// is no row of buttons above them, so the fields and the report rise to the top.
    void arrange_fields() {
        rb_1.Move(1940, field_line(0));
        rb_2.Move(2190, field_line(0));
        st_5.Move(1650, field_line(1) + label_drop);
        em_4.SetPlace({2010, field_line(1), 490, 92});
        for (EditMask* field : {&em_1, &em_3, &em_2, &em_level})
            field->SetAutoSkip(true);

        constexpr int top = 16;
        const Place fields = gb_1.place();
        const int rise = fields.y - top;
        for (Control* field : std::initializer_list<Control*>{&st_3, &em_1, &st_4, &em_3, &rb_1, &rb_2, &st_1,
                                                              &em_2, &st_2, &em_level, &st_5, &em_4})
            field->Move(field->X(), field->Y() - rise);
        const Place report = dw_edit.place();
        dw_edit.SetPlace({report.x, report.y - rise, report.width, report.height + rise, report.anchors});

        // "汇总 ", "选项 " and "退出 " right of the conditions, "导出 " and "打印 " under the last two.
        const BlockCell buttons[] = {
            {&pb_query, 0, 0}, {&pb_2, 1, 0}, {&pb_exit, 2, 0}, {&pb_1, 1, 1}, {&pb_print, 2, 1}};
        const int buttons_left = fields_right - block_width(buttons);
        gb_1.SetPlace({fields.x, top, buttons_left - 30 - fields.x, fields.height, anchor::wide});
        place_block(buttons_left, top + 8, buttons, anchor::right);
    }

    /// Where the report ends on the right.
    static constexpr int fields_right = 3556;
};

RIRI_WINDOW(w_rt_annuity_stat);

} // namespace riri
