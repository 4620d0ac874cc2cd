/*
 * Sets up the window that the layout tests drive and gives them handles to it. The window binds a
 * grid and a form to one set of rows, and handlers on both append a line of text to a shared log.
 * A test acts through the fixture's handles, then takes the log, which empties it, so a call
 * before the action discards earlier events.
 */
#pragma once

#include "driver/clerk.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/datawindow.h"

namespace riri {

/// A grid and a form of the same three employees, and a log of the events that either raises.
class w_test_staff : public Window {
public:
    w_test_staff() : Window(WindowKind::Sheet) {
        SetTitle("职工");
        Resize(3000, 1900);
        cb_save.SetText("保存");
        dw_grid.SetDataObject("d_test_staff_grid");
        dw_form.SetDataObject("d_test_staff_form");
        dw_grid.ShareData(dw_form);
        // Recording starts last, so nothing that the set-up above raises reaches the log through
        // these handlers.
        record_events(dw_grid);
        record_events(dw_form);
    }

    Placed<DataWindow> dw_grid{this, "dw_grid", {20, 20, 2920, 860}};
    Placed<DataWindow> dw_form{this, "dw_form", {20, 900, 2920, 740}};
    Placed<CommandButton> cb_save{this, "cb_save", {20, 1660, 320, 96}};
    QStringList log;

private:
    void record_events(DataWindow& dw) {
        const auto note = [this](const QString& event) {
            // The copy capture keeps the event's name after this call returns; a click on a
            // heading logs "clicked 1 wage_t".
            return [=, this](Row row, const QString& name) {
                log << QString("%1 %2 %3").arg(event).arg(row).arg(name);
            };
        };
        const auto note_data = [this](const QString& event) {
            return [=, this](Row row, const QString& name, const QString& data) {
                // Name and data go in together, so a "%4" inside the name is not taken for a
                // placeholder.
                log << QString("%1 %2 %3=%4").arg(event).arg(row).arg(name, data);
            };
        };
        dw.on_clicked.extend(note("clicked"));
        dw.on_doubleclicked.extend(note("doubleclicked"));
        dw.on_rbuttondown.extend(note("rbuttondown"));
        dw.on_buttonclicked.extend(note("buttonclicked"));
        dw.on_itemfocuschanged.extend(note("focus"));
        dw.on_itemchanged.extend(note_data("changed"));
        dw.on_itemerror.extend(note_data("error"));
        dw.on_rowfocuschanged.extend([this](Row row) { log << QString("row %1").arg(row); });
    }
};

class StaffSheet : public testing::Test {
protected:
    /// The events since the last call.
    QStringList events() { return std::exchange(staff.log, {}); }

    // Members initialise in this order, each from those above it, so they cannot be rearranged.
    Clerk clerk;
    Screen sheet = clerk.open_window<w_test_staff>();
    w_test_staff& staff = sheet.window<w_test_staff>();
    Grid grid = sheet.grid("dw_grid");
    Grid form = sheet.form("dw_form");
};

} // namespace riri
