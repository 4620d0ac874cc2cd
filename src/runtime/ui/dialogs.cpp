#include "runtime/ui/dialogs.h"

#include "runtime/ui/internal/bridge.h"
#include "runtime/ui/internal/desktop.h"
#include "runtime/ui/internal/scheduler.h"
#include "runtime/ui/look/theme.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>

namespace riri {
namespace {

struct BoxButton {
    Answer answer;
    QMessageBox::StandardButton button;
};

std::vector<BoxButton> buttons_of(Buttons buttons) {
    constexpr BoxButton ok{Answer::Ok, QMessageBox::Ok};
    constexpr BoxButton cancel{Answer::Cancel, QMessageBox::Cancel};
    constexpr BoxButton yes{Answer::Yes, QMessageBox::Yes};
    constexpr BoxButton no{Answer::No, QMessageBox::No};
    constexpr BoxButton retry{Answer::Retry, QMessageBox::Retry};
    switch (buttons) {
    case Buttons::OkCancel:
        return {ok, cancel};
    case Buttons::YesNo:
        return {yes, no};
    case Buttons::YesNoCancel:
        return {yes, no, cancel};
    case Buttons::RetryCancel:
        return {retry, cancel};
    default:
        return {ok};
    }
}

QMessageBox::Icon icon_of(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::StopSign:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

/// Qt leaves a box little wider than its title, but the system's title bar also holds an icon and up to three
/// buttons, in up to this many pixels whatever our own scale, and may set the title in bold: a short message
/// lost its title to an ellipsis.
constexpr int title_bar_buttons = 160;

void make_room_for_title(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont font = box.font();
    font.setBold(true);
    const QMargins margins = grid->contentsMargins();
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + title_bar_buttons -
                      margins.left() - margins.right();
    // A row of no height, which adds no spacing, and which Qt's own sizing of the box heeds.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

/// Qt wants "label (patterns)". Patterns match in any case, as files from other systems need.
QStringList name_filters(const QString& filter) {
    static const QRegularExpression patterns_in_label(R"(\s*[(（][^)）]*\*[^)）]*[)）]\s*$)");
    const QStringList parts = filter.split(',');
    QStringList filters;
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2) {
        const QString label = parts[index].trimmed().remove(patterns_in_label);
        const QString patterns = parts[index + 1].trimmed().replace(';', ' ').replace("*.*", "*");
        filters << QString("%1 (%2)").arg(label, patterns);
    }
    return filters;
}

/// Qt sizes its own file dialog for smaller text, and cuts off the places at its left.
void make_roomy(QFileDialog& dialog) {
    dialog.resize(theme::scaled(640), theme::scaled(400));
    if (auto* splitter = dialog.findChild<QSplitter*>())
        splitter->setSizes({theme::scaled(110), theme::scaled(510)});
}

std::optional<QString> ask_for_file(const FileRequest& request, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(Desktop::instance().owner_widget(), request.title);
    make_roomy(dialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirm_overwrite);
    dialog.setNameFilters(name_filters(request.filter));
    const QString extension = request.extension;
    dialog.setDefaultSuffix(extension);
    if (!request.suggestion.isEmpty())
        dialog.selectFile(QFileInfo(request.suggestion).suffix().isEmpty() && !extension.isEmpty()
                              ? request.suggestion + '.' + extension
                              : request.suggestion);
    QObject::connect(&dialog, &QFileDialog::filterSelected, [&](const QString& filter) {
        static const QRegularExpression first_extension(R"(\(\*\.(\w+))");
        const auto match = first_extension.match(filter);
        const QString before = dialog.defaultSuffix();
        const QString now = match.hasMatch() ? match.captured(1) : extension;
        dialog.setDefaultSuffix(now);
        // The name in the box, offered or typed, follows the type chosen; Qt's own dialog may have given it
        // the extension as the filter writes it already.
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        if (!name || now.isEmpty())
            return;
        for (const QString& old : {before, now})
            if (!old.isEmpty() && name->text().endsWith('.' + old, Qt::CaseInsensitive))
                return name->setText(name->text().chopped(old.size()) + now);
    });
    if (run_dialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

int run_dialog(QDialog& dialog) {
    Scheduler& scheduler = Scheduler::instance();
    if (scheduler.is_halted())
        throw Halting{};
    const Ref<Window> active = Desktop::instance().active_window();
    bool finished = false;
    const QObject listener;
    QObject::connect(&dialog, &QDialog::finished, &listener, [&] { finished = true; });
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    scheduler.wait(&dialog, Scheduler::Posted::Wait, [&] { return finished; });
    if (active)
        active->widget()->activateWindow();
    return dialog.result();
}

Answer MessageBox(const QString& title, const QString& text, Icon icon, Buttons buttons, int default_button) {
    QMessageBox box(icon_of(icon), title, text, QMessageBox::NoButton, Desktop::instance().owner_widget());
    // Messages quote what users typed, which must not be taken for markup.
    box.setTextFormat(Qt::PlainText);
    const std::vector<BoxButton> offered = buttons_of(buttons);
    for (const BoxButton& each : offered)
        box.addButton(each.button);
    box.setDefaultButton(offered[std::clamp<size_t>(default_button, 1, offered.size()) - 1].button);
    box.setEscapeButton(offered.back().button);
    make_room_for_title(box);
    run_dialog(box);
    const auto chosen =
        std::ranges::find(offered, box.standardButton(box.clickedButton()), &BoxButton::button);
    return chosen == offered.end() ? offered.back().answer : chosen->answer;
}

bool confirm(const QString& title, const QString& text, Answer preset) {
    return MessageBox(title, text, Icon::Question, Buttons::YesNo, preset == Answer::Yes ? 1 : 2) ==
           Answer::Yes;
}

std::optional<QString> GetFileOpenName(const FileRequest& request) {
    return ask_for_file(request, QFileDialog::AcceptOpen);
}

std::optional<QString> GetFileSaveName(const FileRequest& request) {
    return ask_for_file(request, QFileDialog::AcceptSave);
}

std::optional<QString> GetPrintFileName(const QString& document_name) {
    return GetFileSaveName({"打印到文件", "pdf", "PDF 文件 (*.pdf),*.pdf", document_name});
}

} // namespace riri
