#pragma once

#include "runtime/ui/controls/edits.h"
#include "runtime/ui/datawindow.h"

namespace riri {

/// A one-line search in one text column of a DataWindow: as the clerk types, it goes to the first row whose
/// value holds the text in any case and highlights it, and Up and Down go to the previous or next such row.
/// It never changes the rows.
///
///     Placed<u_cm_find_sle> sle_find{this, "sle_find", {40, 20}};
///     sle_find.initdw(dw_list, "name");
class u_cm_find_sle : public SingleLineEdit {
public:
    u_cm_find_sle();

    /// False, and no change, for an empty name. A column that holds no text is kept but gives false, and
    /// then leaves the edit as it was, searching or not.
    bool initdw(DataWindow& adw_search, const QString& as_colname);
    /// The row to go to from `ai_startrow`, forwards for 1 and backwards for -1. With a text, the nearest
    /// match that way, or else the row last found; without one, the neighbour, going round. It becomes the
    /// row last found.
    int uf_find(int ai_startrow, int ai_direction);

    /// Raises `ue_enchange`, as typing does.
    void SetText(const QString& text) override;

    /// Up and Down go to the previous or next match, and Enter is swallowed.
    virtual int key_press(Key key, KeyFlags keyflags);
    /// The text has changed.
    virtual void ue_enchange();
    /// Posted by `constructor`, so it follows the window's `open`.
    virtual void ue_postopen() {}
    RIRI_EVENT(u_cm_find_sle, key_press);
    RIRI_EVENT(u_cm_find_sle, ue_enchange);
    RIRI_EVENT(u_cm_find_sle, ue_postopen);

    void constructor() override { on_ue_postopen.post(); }

protected:
    Ref<DataWindow> idw_search;
    QString is_colname;
    bool ib_init = false;
    /// The row last found or stood on; 0 for none.
    int ii_lastrow = 0;

private:
    void move_highlight(int row);

    /// The row that this edit highlighted, which may differ from the row last found after Up or Down.
    int highlighted_row_ = 0;
};

} // namespace riri
