/*
 * Lets the user choose a printer, its paper and, if asked, margins, then stores the choice and
 * applies it to reports. In the dialog, a new printer row refills the papers, and a new paper sets
 * the size boxes; choice then reads the widgets back. ChoosePrinter stores the result and makes it
 * current, and with_chosen_paper later merges the current paper into a report's settings. Papers
 * are measured in tenths of a millimetre, margins in hundredths, and a report's paper in whole
 * millimetres.
 */
#include "runtime/ui/printer_setup.h"

#include "runtime/ui/internal/bridge.h"
#include "runtime/ui/internal/desktop.h"
#include "runtime/ui/look/theme.h"
#include "runtime/ui/window.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>

namespace riri {
namespace {

// The box has no parent yet; the form layout gives it one when the row is added.
QDoubleSpinBox* millimetres(const char* name, int decimals) {
    auto* box = new QDoubleSpinBox;
    box->setObjectName(name);
    box->setDecimals(decimals);
    box->setSuffix(" 毫米");
    // QDoubleSpinBox stops at 99.99 by default, and setValue would silently cut a larger length
    // down to that.
    box->setMaximum(5000);
    return box;
}

/// The printers, the papers of the one in view, its orientation and, for a page setup, the margins.
class PrinterDialog : public QDialog {
public:
    PrinterDialog(QWidget* owner, bool with_margins) : QDialog(owner), printers_(installed_printers()) {
        setWindowTitle(with_margins ? "页面设置" : "打印机设置");
        list_->setObjectName("printers");
        for (const InstalledPrinter& printer : printers_)
            list_->addItem(printer.name);
        // This row follows the printers, so its index equals their number, which printer() takes
        // to mean the PDF file.
        list_->addItem("打印到 PDF 文件");
        paper_->setObjectName("paper");
        orientation_->setObjectName("orientation");
        orientation_->addItems({"纵向", "横向"});
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

        auto* form = new QFormLayout(this);
        form->addRow(new QLabel(printers_.empty() ? "本机没有安装打印机。" : "请选择打印机："));
        form->addRow(list_);
        form->addRow("纸张：", paper_);
        form->addRow("宽度：", width_);
        form->addRow("高度：", length_);
        form->addRow("方向：", orientation_);
        if (with_margins) {
            const char* names[] = {"left", "right", "top", "bottom"};
            const char* labels[] = {"左边距：", "右边距：", "上边距：", "下边距："};
            const Margins start;
            // The order left, right, top, bottom must match the names, the labels and the reading
            // in choice().
            const int hundredths[] = {start.left, start.right, start.top, start.bottom};
            for (int side = 0; side < 4; ++side) {
                margins_[side] = millimetres(names[side], 2);
                margins_[side]->setValue(hundredths[side] / 100.0);
                form->addRow(labels[side], margins_[side]);
            }
        }
        form->addRow(buttons);
        resize(theme::scaled(360), sizeHint().height() + theme::scaled(60));

        // Connected before the first row is selected below, since that selection is what fills the
        // papers and sizes.
        QObject::connect(list_, &QListWidget::currentRowChanged, this, [this] { show_papers(); });
        QObject::connect(paper_, &QComboBox::currentIndexChanged, this, [this] { show_size(); });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        // If the current printer is not in the list, the search gives the end, whose index is the
        // row of the PDF file.
        const auto current = std::ranges::find(printers_, current_printer(), &InstalledPrinter::name);
        list_->setCurrentRow(static_cast<int>(current - printers_.begin()));
        list_->setFocus();
    }

    PrinterChoice choice() const {
        // Orientations count from 1 and the box from 0: the first entry gives 1, the second 2.
        // show_papers() reverses this.
        PrinterChoice chosen{.printer = printer().name,
                             .paper = {.orientation = orientation_->currentIndex() + 1}};
        // An empty box has no data and yields code 0, which leaves the paper unset. Any other code
        // came from this printer's own papers, so the search finds it.
        if (const int code = paper_->currentData().toInt(); code == Paper::custom)
            chosen.paper.paper = Paper{code, tenths(width_), tenths(length_)};
        else if (code > 0)
            chosen.paper.paper = *std::ranges::find(printer().papers, code, &Paper::code);
        // The pointers stay null in a dialog without margins, and the choice then carries none.
        if (margins_.front()) {
            const auto hundredths = [](const QDoubleSpinBox* box) { return qRound(box->value() * 100); };
            chosen.margins = Margins{hundredths(margins_[0]), hundredths(margins_[1]),
                                     hundredths(margins_[2]), hundredths(margins_[3])};
        }
        return chosen;
    }

private:
    // Rounds, because a product such as 215.9 * 10 need not be exactly 2159 and truncation could
    // lose a tenth.
    static int tenths(const QDoubleSpinBox* box) { return qRound(box->value() * 10); }

    const InstalledPrinter& printer() const {
        // With no row selected, -1 becomes a huge unsigned number, fails the comparison and also
        // gives the PDF file.
        const auto row = static_cast<size_t>(list_->currentRow());
        return row < printers_.size() ? printers_[row] : pdf_file();
    }

    void show_papers() {
        const InstalledPrinter& shown = printer();
        // What was stored for this printer comes first, then the printer's own default paper.
        const PaperChoice defaults = printer_defaults(shown.name).value_or(PaperChoice{shown.default_paper});
        // Clearing and filling the box would otherwise run show_size() on a half-filled list. With
        // the signals blocked, it has to be called by hand below.
        const QSignalBlocker quiet(paper_);
        paper_->clear();
        for (const Paper& paper : shown.papers)
            paper_->addItem(paper_caption(paper), paper.code);
        if (shown.custom_sizes)
            paper_->addItem("自定义", Paper::custom);
        const Paper paper = defaults.paper.value_or(Paper{});
        // A stored paper that the printer does not offer gives -1, and the first entry is taken
        // instead.
        paper_->setCurrentIndex(std::max(paper_->findData(paper.code), 0));
        // Must come before the values are set, as it sets the ranges to which setValue limits
        // them.
        show_size();
        if (paper_->currentData().toInt() == Paper::custom) {
            width_->setValue(paper.width / 10.0);
            length_->setValue(paper.length / 10.0);
        }
        orientation_->setCurrentIndex(defaults.orientation - 1);
    }

    /// The size of a paper with a code is shown; one of the user's own is typed within the printer's limits.
    void show_size() {
        const int code = paper_->currentData().toInt();
        const bool own = code == Paper::custom;
        width_->setEnabled(own);
        length_->setEnabled(own);
        // The entry for an own size exists only where custom_sizes does, so it can be dereferenced
        // here. Other papers get a range of 0 to 5000 millimetres, wide enough not to be confined
        // by the custom limits.
        const auto [least, most] =
            own ? *printer().custom_sizes : std::pair{QSize(0, 0), QSize(50'000, 50'000)};
        width_->setRange(least.width() / 10.0, most.width() / 10.0);
        length_->setRange(least.height() / 10.0, most.height() / 10.0);
        // An own size starts from what the boxes already show, limited to the new range; after a
        // paper of 210 by 297 the user starts typing from there.
        if (own || code == 0)
            return;
        const Paper paper = *std::ranges::find(printer().papers, code, &Paper::code);
        width_->setValue(paper.width / 10.0);
        length_->setValue(paper.length / 10.0);
    }

    // A copy taken when the dialog opens. printer() returns references into it, so it must not
    // change while the dialog lives.
    std::vector<InstalledPrinter> printers_;
    QListWidget* list_ = new QListWidget;
    QComboBox* paper_ = new QComboBox;
    QDoubleSpinBox* width_ = millimetres("width", 1);
    QDoubleSpinBox* length_ = millimetres("length", 1);
    QComboBox* orientation_ = new QComboBox;
    std::array<QDoubleSpinBox*, 4> margins_{};
};

} // namespace

std::optional<PrinterChoice> ChoosePrinter(const Window* owner, bool with_margins) {
    PrinterDialog dialog(owner ? owner->widget() : Desktop::instance().owner_widget(), with_margins);
    // Cancelling leaves before anything is stored or made current.
    if (run_dialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    PrinterChoice chosen = dialog.choice();
    // Both are tried, so that a failure of the one still leaves the other for the next start.
    const bool paper_stored = store_printer_defaults(chosen.printer, chosen.paper);
    // The call stands to the left of && so that it runs even when storing the paper has failed.
    chosen.stored = store_default_printer(chosen.printer) && paper_stored;
    // Takes effect for this run even if neither could be stored.
    choose_printer(chosen.printer);
    return chosen;
}

bool PrintSetup() {
    return ChoosePrinter(nullptr, false).has_value();
}

dw::PrintSettings with_chosen_paper(dw::PrintSettings settings) {
    using enum dw::PrintSettings::Orientation;
    const PaperChoice current = current_paper();
    // A report whose width and height both equal these defaults counts as naming no paper. If
    // either differs, its own size stays.
    const dw::PrintSettings asks_for_none;
    if (settings.paper_width == asks_for_none.paper_width &&
        settings.paper_height == asks_for_none.paper_height && current.paper) {
        // A width of 2159 tenths becomes 216 millimetres.
        settings.paper_width = qRound(current.paper->width / 10.0);
        settings.paper_height = qRound(current.paper->length / 10.0);
    }
    // An orientation that the report sets itself wins, and a choice other than landscape leaves
    // Default in place.
    if (settings.orientation == Default && current.orientation == PaperChoice::landscape)
        settings.orientation = Landscape;
    return settings;
}

} // namespace riri
