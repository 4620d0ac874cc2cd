#pragma once

#include "runtime/ui/controls.h"

namespace riri {

/// The keypad of a formula editor, 937 × 1256: digits, operators, and templates of `if` and `case`. It only
/// tells its window which key was clicked.
class u_cm_calc_edit : public UserObject {
public:
    u_cm_calc_edit();

    /// The caption of the key clicked last.
    QString is_clicked_text;

    virtual void ue_clicked() {}
    RIRI_EVENT(u_cm_calc_edit, ue_clicked);

private:
    CommandButton& add_key(const QString& name, const QString& caption, Place place);

    Placed<GroupBox> gb_1{this, "gb_1", {14, 0, 909, 1204}};
    std::vector<std::unique_ptr<CommandButton>> keys_;
};

} // namespace riri
