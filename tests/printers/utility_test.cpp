/*
 * Runs u_cm_printer's numbered commands and plain calls against the fixture's two made-up
 * printers, and reads back through one call what another has stored. Some tests go on to the
 * connection file, comparing its bytes or reading it after start_again. Tests also change
 * `installed` in place between calls, and the next call answers from the changed list.
 */
#include "test_printers.h"

namespace riri {
namespace {

using PrinterCommands = Printers;

// No paper here has a -7, and a refusal returns -1, so ReadPaper{} stands for a paper that was not
// read.
struct ReadPaper {
    int code = -7;
    int width = -7;
    int length = -7;
    bool operator==(const ReadPaper&) const = default;
};

// Outputs count only when the call returns 1; a refused one gives ReadPaper{}, whatever it wrote
// into them.
ReadPaper paper_of(const u_cm_printer& printers, const QString& name, int command = 5) {
    ReadPaper paper;
    Value unused;
    if (printers.uf_printer(name, command, unused, paper.code, paper.width, paper.length) != 1)
        return {};
    return paper;
}

TEST_F(PrinterCommands, TheListNamesEveryPrinterAndKeepsTheEntriesAfterThem) {
    std::vector<QString> names{"a", "b", "c"};
    EXPECT_EQ(printers.uf_getprinterlist(names), 2);
    // Names overwrite the entries from the front and the vector keeps its length, so a caller must
    // go by the returned 2.
    EXPECT_EQ(names, (std::vector<QString>{"Laser", "Remote", "c"}));

    installed.clear();
    std::vector<QString> none{"a"};
    EXPECT_EQ(printers.uf_getprinterlist(none), 0);
    EXPECT_EQ(none, std::vector<QString>{"a"});
}

TEST_F(PrinterCommands, EachPrinterIsDescribedAndAnUnknownOneGivesMinusOne) {
    EXPECT_EQ(printers.uf_getdrivername("Laser"), "HP LaserJet 4");
    EXPECT_EQ(printers.uf_getportname("Remote"), "Remote");
    // The bits add up: 0x40 local or 0x10 remote, and 0x4 for the default printer, so Laser gives
    // 0x44.
    EXPECT_EQ(printers.uf_getattribute("Laser"), 0x44);
    EXPECT_EQ(printers.uf_getattribute("Remote"), 0x10);
    EXPECT_EQ(printers.uf_getdrivername("Nowhere"), "");
    EXPECT_EQ(printers.uf_getportname("Nowhere"), "");
    EXPECT_EQ(printers.uf_getattribute("Nowhere"), -1);
    EXPECT_EQ(printers.uf_getstatus("Nowhere"), -1);
    EXPECT_EQ(paper_of(printers, "Nowhere"), ReadPaper{});
    EXPECT_EQ(printers.uf_setpapersize("Nowhere", 9, 0, 0), -1);
    EXPECT_EQ(printers.uf_setdefault("Nowhere"), -1);
    Value unknown;
    int sizes[3] = {};
    // For a known printer 0 and 104 return 1 and do nothing, so here the name alone makes them
    // fail.
    for (const int command : {0, 7, 103, 104})
        EXPECT_EQ(printers.uf_printer("Nowhere", command, unknown, sizes[0], sizes[1], sizes[2]), -1)
            << command;

    using enum InstalledPrinter::State;
    for (const auto& [state, bits] : {std::pair{idle, 0}, {printing, 0x400}, {stopped, 0x1}, {error, 0x2}}) {
        installed[1].state = state;
        EXPECT_EQ(printers.uf_getstatus("Remote"), bits);
    }
}

TEST_F(PrinterCommands, ThePaperIsTheStoredOneElseThePrintersOwn) {
    EXPECT_EQ(paper_of(printers, "Laser"), (ReadPaper{9, 2100, 2970}));
    EXPECT_EQ(paper_of(printers, "Remote"), ReadPaper{});
    installed[1].default_paper = Paper{Paper::custom, 1000, 1500};
    EXPECT_EQ(paper_of(printers, "Remote", 6), (ReadPaper{256, 1000, 1500}));

    // A listed paper keeps its own sizes: code 8 with 1 by 1 is read back as 2970 by 4200.
    EXPECT_EQ(printers.uf_setpapersize("Laser", 8, 1, 1), 1);
    EXPECT_EQ(paper_of(printers, "Laser"), (ReadPaper{8, 2970, 4200}));
    Value unused;
    int custom[3] = {256, 800, 3500};
    EXPECT_EQ(printers.uf_printer("Laser", 102, unused, custom[0], custom[1], custom[2]), 1);
    EXPECT_EQ(paper_of(printers, "Laser", 6), (ReadPaper{256, 800, 3500}));

    // Each call breaks one rule: 700 is under Laser's least width of 760, 3600 over its greatest
    // length of 3560, 11 is not among its papers, 8 not among Remote's, and Remote has no custom
    // sizes.
    EXPECT_EQ(printers.uf_setpapersize("Laser", 256, 700, 3500), -1);
    EXPECT_EQ(printers.uf_setpapersize("Laser", 256, 800, 3600), -1);
    EXPECT_EQ(printers.uf_setpapersize("Laser", 11, 0, 0), -1);
    EXPECT_EQ(printers.uf_setpapersize("Remote", 8, 0, 0), -1);
    EXPECT_EQ(printers.uf_setpapersize("Remote", 256, 1000, 1000), -1);
    EXPECT_EQ(paper_of(printers, "Laser"), (ReadPaper{256, 800, 3500}));
}

TEST_F(PrinterCommands, TheOrientationIsUprightUntilAnotherIsStored) {
    Value orientation;
    int sizes[3] = {};
    const auto stored = [&] {
        EXPECT_EQ(printers.uf_printer("Laser", 7, orientation, sizes[0], sizes[1], sizes[2]), 1);
        return orientation.integer();
    };
    EXPECT_EQ(stored(), 1);
    for (const int wrong : {0, 3}) {
        orientation = wrong;
        EXPECT_EQ(printers.uf_printer("Laser", 103, orientation, sizes[0], sizes[1], sizes[2]), -1);
    }
    orientation = 2;
    EXPECT_EQ(printers.uf_printer("Laser", 103, orientation, sizes[0], sizes[1], sizes[2]), 1);
    EXPECT_EQ(stored(), 2);
    EXPECT_EQ(paper_of(printers, "Laser"), (ReadPaper{9, 2100, 2970}));
}

TEST_F(PrinterCommands, TheDefaultPrinterIsTheApplicationsOwnElseTheSystems) {
    EXPECT_EQ(printers.uf_getpbprinter(), "Laser");
    EXPECT_EQ(printers.uf_setdefault("Remote"), 1);
    EXPECT_EQ(printers.uf_getpbprinter(), "Remote");
    EXPECT_EQ(printers.uf_getattribute("Remote"), 0x14);
    EXPECT_EQ(printers.uf_getattribute("Laser"), 0x40);
    EXPECT_EQ(current_printer(), "Remote");

    // Remote is still the stored choice, but is no longer installed, so the system's default
    // stands in; without one the name is empty.
    installed.pop_back();
    EXPECT_EQ(printers.uf_getpbprinter(), "Laser");
    installed[0].is_default = false;
    EXPECT_EQ(printers.uf_getpbprinter(), "");
}

TEST_F(PrinterCommands, OtherCommandsAndTheDirectOneChangeNothing) {
    // Storing a setting first makes sure that the file exists, since read_file's result is
    // dereferenced at once.
    ASSERT_EQ(printers.uf_setpapersize("Laser", 8, 0, 0), 1);
    const QByteArray before = *read_file(gs_ini_file_name);
    Value value = 2;
    int sizes[3] = {256, 1000, 1000};
    for (const int command : {0, 8, 104, 106})
        EXPECT_EQ(printers.uf_printer("Laser", command, value, sizes[0], sizes[1], sizes[2]), 1);
    EXPECT_EQ(printers.uf_direct("Laser", "data"), 1);
    EXPECT_EQ(printers.uf_direct("Nowhere", ""), 1);
    EXPECT_EQ(*read_file(gs_ini_file_name), before);
}

TEST_F(PrinterCommands, TheChoiceIsInTheConnectionFileAtTheNextStart) {
    ASSERT_EQ(printers.uf_setpapersize("Laser", 256, 1000, 1500), 1);
    Value landscape = 2;
    int sizes[3] = {};
    ASSERT_EQ(printers.uf_printer("Laser", 103, landscape, sizes[0], sizes[1], sizes[2]), 1);
    ASSERT_EQ(printers.uf_setdefault("Remote"), 1);
    EXPECT_EQ(connection_file().text("Printing", "Printer"), "Remote");

    installed[1].is_default = true;
    installed[0].is_default = false;
    start_again();
    EXPECT_EQ(printers.uf_getpbprinter(), "Remote");
    EXPECT_EQ(paper_of(printers, "Laser"), (ReadPaper{256, 1000, 1500}));
    EXPECT_EQ(printers.uf_getattribute("Remote"), 0x14);
    // Settings are kept by printer: Remote has none, so the current paper stays empty until Laser
    // is chosen.
    EXPECT_EQ(current_paper(), PaperChoice{});
    choose_printer("Laser");
    EXPECT_EQ(current_paper(), (PaperChoice{Paper{256, 1000, 1500}, PaperChoice::landscape}));
}

TEST_F(PrinterCommands, SettingsThatCannotBeReadAreNotStoredAgain) {
    // The first three fields are Laser's A4, but the word in the fourth spoils the whole entry.
    // Reading then fails instead of falling back on the printer's own paper, and new settings are
    // refused, so that the entry stays as it was.
    ASSERT_TRUE(connection_file().set("Printers", "Laser", "9,2100,2970,横向"));
    const QByteArray before = *read_file(gs_ini_file_name);
    EXPECT_EQ(printers.uf_setpapersize("Laser", 8, 0, 0), -1);
    Value landscape = 2;
    int sizes[3] = {};
    EXPECT_EQ(printers.uf_printer("Laser", 103, landscape, sizes[0], sizes[1], sizes[2]), -1);
    EXPECT_EQ(paper_of(printers, "Laser"), ReadPaper{});
    EXPECT_EQ(*read_file(gs_ini_file_name), before);
}

TEST_F(PrinterCommands, ARecordStoresItsPaperAndOrientation) {
    using Record = u_cm_printer::str_devmode;
    EXPECT_EQ(printers.uf_modifyprinter("Laser", Record{.dmorientation = 2, .dmpapersize = 1}), 1);
    EXPECT_EQ(paper_of(printers, "Laser"), (ReadPaper{1, 2159, 2794}));
    EXPECT_EQ(printers.uf_modifyprinter(
                  "Laser",
                  Record{.dmorientation = 1, .dmpapersize = 256, .dmpaperlength = 2000, .dmpaperwidth = 900}),
              1);
    EXPECT_EQ(paper_of(printers, "Laser"), (ReadPaper{256, 900, 2000}));

    EXPECT_EQ(printers.uf_modifyprinter("Nowhere", Record{.dmorientation = 1, .dmpapersize = 9}), -1);
    EXPECT_EQ(printers.uf_modifyprinter("Remote", Record{.dmorientation = 1, .dmpapersize = 8}), -1);
    // Paper 9 alone would do, but orientation 0 refuses the whole record, so the paper stays 900
    // by 2000.
    EXPECT_EQ(printers.uf_modifyprinter("Laser", Record{.dmorientation = 0, .dmpapersize = 9}), -1);
    EXPECT_EQ(paper_of(printers, "Laser"), (ReadPaper{256, 900, 2000}));
}

TEST_F(PrinterCommands, ATextEndsAtItsZeroByte) {
    const QByteArray bytes("AB\0CD", 5);
    // Offsets count from 1: 4 begins at C and runs to the end, 3 is the zero byte itself, and 0
    // and 6 lie outside the five bytes.
    const std::pair<int, QString> cases[] = {{1, "AB"}, {4, "CD"}, {3, ""}, {6, ""}, {0, ""}};
    for (const auto& [offset, text] : cases)
        EXPECT_EQ(printers.uf_getstringfromblob(bytes, offset), text) << offset;
    // The length is passed because the literal begins with a zero byte; offset 2 steps over it to
    // the GBK bytes.
    EXPECT_EQ(printers.uf_getstringfromblob(QByteArray("\0\xB4\xF2\xD3\xA1\0", 6), 2), "打印");
}

} // namespace
} // namespace riri
