/*
 * Gives the print tests a sheet with a list to print and a way to read back which pages came out.
 */
#pragma once

#include "driver/printout.h"
#include "runtime/datawindow/definition.h"
#include "session/test_session.h"

namespace riri {

struct w_test_print_desk : Window {
    w_test_print_desk() : Window(WindowKind::Sheet) { Resize(3000, 1800); }

    Placed<DataWindow> dw_list{this, "dw_list", {10, 10, 2900, 1600}};
};

/// A sheet with a list of names, seven to a page.
class PrintDesk : public SessionTest {
protected:
    void fill_list(int count) {
        list.SetDataObject("d_test_print_list");
        for (Row row = 1; row <= count; ++row)
            list.SetItem(list.InsertRow(), "name", QString("职工%1").arg(row));
    }

    /// As each page's footer tells them.
    static QStringList page_numbers(const Printout& paper) {
        // A footer begins with 第 and ends with one more character; without these two, 第3页 gives 3.
        QStringList numbers;
        for (const QString& line : paper.lines())
            if (line.startsWith("第"))
                numbers << line.mid(1).chopped(1);
        return numbers;
    }

    // Has to be declared before list, which refers to a control inside this window.
    Screen sheet = clerk.open_window<w_test_print_desk>();
    DataWindow& list = sheet.control<DataWindow>("dw_list");
};

} // namespace riri
