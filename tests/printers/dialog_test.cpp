/*
 * Drives the print setup and page setup dialogs by keyboard and checks what they leave as printer,
 * paper and margins. These dialogs block their caller, so the keys are handed to a hook on the
 * stage beforehand and played when the dialog appears. A test then looks at the choice in the
 * session, and after start_again at what was stored. The last test sets a paper size by a call,
 * without a dialog.
 */
#include "common/external_function/u_cm_external_function_new.h"
#include "driver/stage.h"
#include "runtime/ui/printer_setup.h"
#include "test_printers.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QTest>

namespace riri {
namespace {

/// Owns the printer dialogs.
class w_test_printing : public Window {
public:
    w_test_printing() : Window(WindowKind::Popup) { Resize(1200, 800); }
};

/// The printer dialog as its user works it, with the keyboard only.
class PrinterDialogs : public Printers {
protected:
    /// The next printer dialog gets these keys, and then Enter or Esc.
    void work_next_dialog(std::function<void(QDialog&)> keys, bool ok) {
        // Serves one dialog: the hook is cleared as soon as it runs, so it has to be set again
        // before another dialog is opened.
        Stage::current().improvise = [this, keys, ok](QDialog& dialog) {
            // This closure goes with the hook, so what it holds is taken first.
            const auto work = keys;
            const bool confirm = ok;
            // Taken through this while the closure still exists; after the hook is cleared, the
            // captured this may no longer be used.
            QWidget*& dialogs_owner = owner;
            Stage::current().improvise = {};
            Stage::current().expected_dialogs.push_back({.confirm = false});
            dialogs_owner = dialog.parentWidget();
            work(dialog);
            // The key goes to the widget with the focus, as a real key would, and to the dialog
            // itself if none has it.
            QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog,
                            confirm ? Qt::Key_Return : Qt::Key_Escape);
        };
    }

    static void type(QDialog& dialog, const char* field, const QString& text) {
        auto* box = dialog.findChild<QDoubleSpinBox*>(field);
        box->setFocus();
        // Selects the old number, so that the typed one replaces it and is not added to it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }
    static void press(QDialog& dialog, const char* part, Qt::Key key) {
        auto* widget = dialog.findChild<QWidget*>(part);
        widget->setFocus();
        QTest::keyClick(widget, key);
    }
    static void type_in_list(QDialog& dialog, const char* list, const QString& text) {
        auto* combo = dialog.findChild<QComboBox*>(list);
        combo->setFocus();
        // Typing moves the list to the entry that begins with these letters, so the text has to be
        // the beginning of the paper's name.
        QTest::keyClicks(combo, text);
    }

    /// The results of the print setup and then the page setup, in each of which the first printer and this
    /// paper are chosen and OK or Cancel pressed.
    std::pair<int, int> both_dialogs_after(const QString& paper, bool ok) {
        std::pair results{0, 0};
        for (int* result : {&results.first, &results.second}) {
            // Set up anew in each round because the hook is spent after one dialog. The paper is
            // captured by value, as the keys are played later, inside the run below.
            work_next_dialog(
                [paper](QDialog& dialog) {
                    press(dialog, "printers", Qt::Key_Home);
                    type_in_list(dialog, "paper", paper);
                },
                ok);
            clerk.run([&] {
                *result = result == &results.first ? printers.uf_printsetup(nullptr)
                                                   : printers.uf_pagesetup(nullptr, margins[0], margins[1],
                                                                           margins[2], margins[3]);
            });
        }
        return results;
    }

    Window& owning_window() { return clerk.open_window<w_test_printing>().window(); }

    QWidget* owner = nullptr;
    // Starts at -1, which no margin has, so a test can tell margins that were left alone from
    // margins set to 0.
    int margins[4] = {-1, -1, -1, -1};
};

TEST_F(PrinterDialogs, OkInThePageSetupGivesTheMarginsAndMakesThePrinterAndItsPaperTheDefaults) {
    Window& window = owning_window();
    work_next_dialog(
        [](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "页面设置");
            press(dialog, "printers", Qt::Key_Home);
            // The last entry of the paper list is the one for a size of one's own, so width and
            // length can be typed after it.
            press(dialog, "paper", Qt::Key_End);
            type(dialog, "width", "100");
            type(dialog, "length", "150.5");
            press(dialog, "orientation", Qt::Key_Down);
            type(dialog, "left", "25");
            type(dialog, "right", "25");
            type(dialog, "top", "12.34");
            type(dialog, "bottom", "0");
        },
        true);
    clerk.run([&] {
        EXPECT_EQ(printers.uf_pagesetup(&window, margins[0], margins[1], margins[2], margins[3]), 1);
    });

    EXPECT_EQ(owner, window.widget());
    // Margins come in hundredths of a millimetre, so 12.34 gives 1234. Top is the third and bottom
    // the fourth.
    EXPECT_THAT(margins, testing::ElementsAre(2500, 2500, 1234, 0));
    EXPECT_EQ(printers.uf_getpbprinter(), "Laser");
    EXPECT_EQ(current_printer(), "Laser");
    // From here on the printer and the paper have to come from what was stored, not from the
    // running session.
    start_again();
    EXPECT_EQ(current_printer(), "Laser");
    // The paper is kept in tenths of a millimetre: 100 becomes 1000 and 150.5 becomes 1505. The
    // print settings below have whole millimetres, again 100.
    EXPECT_EQ(current_paper(), (PaperChoice{Paper{256, 1000, 1505}, PaperChoice::landscape}));
    EXPECT_EQ(with_chosen_paper({}).paper_width, 100);
}

TEST_F(PrinterDialogs, TheChoiceOfThePrintSetupIsWhatPrintingThenUses) {
    work_next_dialog(
        [](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "打印机设置");
            EXPECT_FALSE(dialog.findChild<QDoubleSpinBox*>("left"));
            press(dialog, "printers", Qt::Key_Home);
            type_in_list(dialog, "paper", "A3");
            EXPECT_EQ(dialog.findChild<QDoubleSpinBox*>("width")->value(), 297);
            EXPECT_EQ(dialog.findChild<QDoubleSpinBox*>("length")->value(), 420);
            // Turning the paper changes the orientation alone; width and height stay 297 and 420
            // and are not exchanged.
            press(dialog, "orientation", Qt::Key_Down);
        },
        true);
    clerk.run([&] { EXPECT_EQ(printers.uf_printsetup(nullptr), 1); });

    EXPECT_EQ(current_printer(), "Laser");
    const dw::PrintSettings settings = with_chosen_paper({});
    EXPECT_EQ(QSize(settings.paper_width, settings.paper_height), QSize(297, 420));
    EXPECT_EQ(settings.orientation, dw::PrintSettings::Orientation::Landscape);
    // Settings that bring their own paper and orientation must come back unchanged, so the chosen
    // A3 fills in where a report asks for nothing.
    dw::PrintSettings own_paper;
    own_paper.paper_width = 182;
    own_paper.orientation = dw::PrintSettings::Orientation::Portrait;
    EXPECT_EQ(with_chosen_paper(own_paper), own_paper);
}

TEST_F(PrinterDialogs, CancelChangesNothingAndLeavesTheMargins) {
    // Remote is made the default because the keys choose the first printer, Laser; a choice that
    // slipped through Cancel would show.
    ASSERT_EQ(printers.uf_setdefault("Remote"), 1);
    const QByteArray before = *read_file(gs_ini_file_name);
    EXPECT_EQ(both_dialogs_after("A3", false), (std::pair{-1, -1}));
    EXPECT_THAT(margins, testing::Each(-1));
    EXPECT_EQ(*read_file(gs_ini_file_name), before);
    EXPECT_EQ(current_printer(), "Remote");
}

TEST_F(PrinterDialogs, AChoiceThatCannotBeStoredGivesMinusOneButServesTheSession) {
    // The folder does not exist, so the choice cannot be written. The result is then -1 as for
    // Cancel, yet the session goes on with the new printer and paper.
    gs_ini_file_name = folder.filePath("no such folder/dbconnect.INI");
    EXPECT_EQ(both_dialogs_after("Letter", true), (std::pair{-1, -1}));
    EXPECT_EQ(current_printer(), "Laser");
    // Letter is 215.9 by 279.4 mm, here in tenths.
    EXPECT_EQ(current_paper().paper, (Paper{1, 2159, 2794}));
}

TEST_F(PrinterDialogs, TheApplicationsPaperTakesASizeInTenthsOfAMillimetre) {
    const u_cm_external_function_new functions;
    choose_printer({});
    struct Case {
        int width;
        int height;
        int orientation;
        bool taken;
    };
    // The cases stand on either side of the limits: a width of 100 is taken and 99 is not, a
    // height of 50,000 is taken and 50,001 is not, and of the orientations 0 to 3 just 1 and 2
    // pass.
    const Case cases[] = {{2100, 2970, 1, true},    {100, 50'000, 2, true}, {99, 2970, 1, false},
                          {2100, 50'001, 1, false}, {2100, 2970, 0, false}, {2100, 2970, 3, false}};
    for (const Case& each : cases) {
        const PaperChoice before = current_paper();
        EXPECT_EQ(functions.uf_printer_setpapersize(static_cast<std::uint16_t>(each.width),
                                                    static_cast<std::uint16_t>(each.height),
                                                    static_cast<std::uint16_t>(each.orientation)),
                  each.taken)
            << each.width << " " << each.height << " " << each.orientation;
        const PaperChoice taken{Paper{256, each.width, each.height}, each.orientation};
        // A refused call must leave the paper of the previous case in place, which is why it is
        // read anew in each round.
        EXPECT_EQ(current_paper(), each.taken ? taken : before);
    }
    const dw::PrintSettings settings = with_chosen_paper({});
    // The second case was the last one taken, so its 100 by 50,000 tenths are in force, 10 by 5000
    // mm.
    EXPECT_EQ(QSize(settings.paper_width, settings.paper_height), QSize(10, 5000));
    EXPECT_EQ(settings.orientation, dw::PrintSettings::Orientation::Landscape);

    // The size set by the call is also stored, and is found again after a new start.
    start_again();
    choose_printer({});
    EXPECT_EQ(current_paper(), (PaperChoice{Paper{256, 100, 50'000}, PaperChoice::landscape}));
}

} // namespace
} // namespace riri
