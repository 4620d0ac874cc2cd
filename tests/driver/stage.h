#pragma once

#include "driver/clerk.h"
#include "driver/fiber.h"

#include <QPointer>
#include <QWidget>

#include <deque>

class QDialog;
class QFileDialog;
class QMessageBox;

namespace riri {

/// Stands in for the event loops of a running program. Each action runs on a fiber; one that has to wait in
/// a dialog pauses, and is resumed when the dialog has closed, innermost first, just as nested loops return.
class Stage {
public:
    struct ExpectedBox {
        testing::Matcher<std::string> text;
        Answer answer;
    };
    struct ExpectedDialog {
        bool confirm;
        QString path;
        QString type;
        /// Entries to pick from the drop-down lists of a dialog that is no file dialog.
        QStringList choices;
        /// The name that a file dialog offers, which is taken in the folder `path`.
        QString offered;
    };

    Stage();
    ~Stage();
    static Stage& current();

    void perform(std::function<void()> action);
    /// The dialog or pop-up menu that holds the user, or null.
    QWidget* modal() const;
    /// The test knows of the dialog in front, and may leave it open.
    void acknowledge(const Window& window);

    std::deque<ExpectedBox> expected_boxes;
    std::deque<ExpectedDialog> expected_dialogs;
    std::vector<Clerk::Box> boxes;
    /// Sees each box or dialog of Qt's in time to add it to the expected ones.
    std::function<void(QDialog&)> improvise;

private:
    struct Waiting {
        std::unique_ptr<Fiber> fiber;
        QPointer<QWidget> modal;
        std::function<bool()> done;
        bool acknowledged = false;
    };

    void resume(std::unique_ptr<Fiber> fiber);
    void settle();
    void wait(QWidget* modal, const std::function<bool()>& done);
    void answer(QMessageBox& box);
    void answer(QDialog& dialog);
    void report_leftovers() const;

    std::vector<Waiting> waiting_;
};

} // namespace riri
