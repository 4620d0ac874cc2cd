/*
 * Turns the typed text into a search condition and moves the DataWindow to a row that meets it.
 * Typing and SetText both raise on_ue_enchange, which searches from the top and highlights the
 * row; the arrow keys search from the current row and only scroll. Both paths go through uf_find
 * and share ii_lastrow with it, the answer when a text has no match. Typing starts no search until
 * initdw has accepted a column.
 */
#include "common/search_bar/u_cm_find_sle.h"

#include "base/datawindow/column_info.h"
#include "runtime/expression/quoting.h"
#include "runtime/ui/application.h"

namespace riri {
namespace {

/// Holds the text anywhere in the value, in any case.
QString search_condition(const QString& column, const QString& text) {
    return "pos(lower(" + column + "), lower(" + quoted(text) + "), 1) > 0";
}

/// The text without its last character, a pair of surrogates counting as one.
QString without_last(QString text) {
    // The size test also keeps back() from being called on an empty text, from which chop(1)
    // removes nothing.
    text.chop(text.size() > 1 && text.back().isLowSurrogate() ? 2 : 1);
    return text;
}

} // namespace

u_cm_find_sle::u_cm_find_sle() {
    Resize(411, 84);
    SetTabOrder(1);
    SetBorder(Border::Lowered);
    SetAutoHScroll(false);
    SetTextColor(33554432);
    SetBackColor(15793151);
    SetFont(8, 400, "MS Sans Serif");
    on_enchange.extend([this] { on_ue_enchange(); });
    on_key.extend([this](Key key, KeyFlags keyflags) { return on_key_press(key, keyflags); });
}

bool u_cm_find_sle::initdw(DataWindow& adw_search, const QString& as_colname) {
    if (as_colname.isEmpty())
        return false;
    idw_search = &adw_search;
    is_colname = as_colname;
    if (short_column_type(adw_search, as_colname).toLower() != "char")
        return false;
    ib_init = true;
    return true;
}

int u_cm_find_sle::uf_find(int ai_startrow, int ai_direction) {
    const Row rows = idw_search ? idw_search->RowCount() : 0;
    const QString text = Text();
    int found = 0;
    if (!text.isEmpty()) {
        const QString condition = search_condition(is_colname, text);
        // With 10 rows and a start at 4, direction 1 searches rows 5 to 10 and direction -1
        // searches 3 down to 1.
        Row match = 0;
        // The search stops at either end rather than going round.
        if (ai_direction == 1 && ai_startrow < rows)
            match = idw_search->Find(condition, ai_startrow + 1, rows);
        else if (ai_direction == -1 && ai_startrow > 1)
            match = idw_search->Find(condition, ai_startrow - 1, 1);
        if (ai_direction == 1 || ai_direction == -1)
            found = match < 1 ? ii_lastrow : match;
    } else if (ai_direction == 1) {
        found = ai_startrow + 1 > rows ? 1 : ai_startrow + 1;
    } else if (ai_direction == -1) {
        found = ai_startrow - 1 < 1 ? rows : ai_startrow - 1;
    }
    ii_lastrow = found;
    return found;
}

void u_cm_find_sle::SetText(const QString& text) {
    SingleLineEdit::SetText(text);
    on_ue_enchange();
}

int u_cm_find_sle::key_press(Key, KeyFlags) {
    const bool up = KeyDown(Key::Up);
    if ((up || KeyDown(Key::Down)) && idw_search) {
        // Selects the whole text, so that the next character typed replaces it.
        SelectText(1, int(Text().size()));
        ii_lastrow = idw_search->GetRow();
        idw_search->ScrollToRow(uf_find(ii_lastrow, up ? -1 : 1));
    } else if (KeyDown(Key::Enter)) {
        return 1;
    }
    return 0;
}

void u_cm_find_sle::ue_enchange() {
    if (!ib_init)
        return;
    const QString text = Text();
    int found = 0;
    if (!text.isEmpty()) {
        // Starting at 0 makes row 1 the first one tested. A text without a match yields
        // ii_lastrow, so the branch that beeps is reached only while that is 0.
        found = uf_find(0, 1);
        if (found > 0) {
            idw_search->ScrollToRow(found);
            idw_search->SetRedraw(false);
            move_highlight(found);
            idw_search->SetRedraw(true);
        } else {
            Beep();
            SetText(without_last(text));
            SelectText(int(text.size()), 1);
        }
    } else {
        move_highlight(0);
        idw_search->ScrollToRow(1);
    }
    ii_lastrow = found;
}

void u_cm_find_sle::move_highlight(int row) {
    // Only the row highlighted from here is deselected; rows selected by other means stay
    // selected.
    if (highlighted_row_ > 0)
        idw_search->SelectRow(highlighted_row_, false);
    if (row > 0)
        idw_search->SelectRow(row, true);
    highlighted_row_ = row;
}

} // namespace riri
