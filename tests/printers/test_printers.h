#pragma once

#include "base/connection/connection_file.h"
#include "common/printer/u_cm_printer.h"
#include "driver/clerk.h"
#include "runtime/os/files.h"
#include "runtime/os/ini_file.h"
#include "runtime/ui/printers.h"

#include <QTemporaryDir>

namespace riri {

/// A workstation with two printers of the test's own, neither of them real, and a connection file in a
/// folder of its own, which holds nothing to begin with.
class Printers : public testing::Test {
protected:
    Printers() {
        gs_ini_file_name = folder.filePath("dbconnect.INI");
        start_again();
    }
    ~Printers() override {
        use_printers({});
        gs_ini_file_name = "dbconnect.INI";
    }

    /// What the application knows at its next start: only what the connection file holds.
    void start_again() {
        keep_printing_settings_in([] { return gs_ini_file_name; });
        use_printers([this] { return installed; });
    }

    IniFile connection_file() const { return IniFile(gs_ini_file_name); }

    static constexpr Paper a4{9, 2100, 2970};
    static constexpr Paper a3{8, 2970, 4200};
    static constexpr Paper letter{1, 2159, 2794};

    std::vector<InstalledPrinter> installed{
        {.name = "Laser",
         .make_and_model = "HP LaserJet 4",
         .is_default = true,
         .default_paper = a4,
         .papers = {a4, a3, letter},
         .custom_sizes = std::pair{QSize(760, 1270), QSize(2160, 3560)}},
        {.name = "Remote",
         .make_and_model = "Canon iR 2520",
         .state = InstalledPrinter::State::printing,
         .remote = true,
         .papers = {a4}},
    };
    QTemporaryDir folder;
    Clerk clerk;
    u_cm_printer printers;
};

} // namespace riri
