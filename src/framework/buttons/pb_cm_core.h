#pragma once

#include "runtime/ui/controls/buttons.h"

#include <array>

namespace riri {

class Toolbar;

/// The ancestor of the picture buttons of sheets and dialogs. Enter clicks it while it has the focus.
class pb_cm_core : public PictureButton {
public:
    explicit pb_cm_core(const QString& text = {}, const QString& picture = {});

    // A window may leave the switching to the button: it names the right and what the button is in each
    // state ("Enable" or "Disable"), and from then on only the state. Each answers 1, or 0 for a bad
    // argument.

    int uf_set_right(const QString& right_name);
    bool uf_get_owner() const { return ib_owner; }
    /// Without its right the button stays off.
    int uf_set_button_status(const QString& status);
    int uf_define_status(const QString& initial, const QString& browse, const QString& add,
                         const QString& modify);
    /// "0" initial, "1" browse, "2" add, "3" modify. These are not the codes of a sheet's status.
    int uf_set_status(const QString& state);

    /// Its toolbar closes the gap.
    void SetVisible(bool visible) override;
    /// A button that its window moves leaves the toolbar.
    void SetPlace(Place place) override;

    virtual void ue_post_constructor() {}
    virtual int ue_press_enter(Key pressed, KeyFlags flags);
    RIRI_EVENT(pb_cm_core, ue_post_constructor);
    RIRI_EVENT(pb_cm_core, ue_press_enter);

    void constructor() override { on_ue_post_constructor(); }
    int key(Key pressed, KeyFlags flags) override { return on_ue_press_enter(pressed, flags); }

private:
    friend class Toolbar;

    bool ib_owner = false;
    std::array<QString, 4> status_by_state_;
    Toolbar* toolbar_ = nullptr;
};

} // namespace riri
