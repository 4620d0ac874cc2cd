#include "runtime/ui/printer_setup.h"

#include "runtime/ui/internal/bridge.h"
#include "runtime/ui/internal/desktop.h"
#include "runtime/ui/look/theme.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrinterInfo>

namespace riri {
namespace {

struct Paper {
    const char* name;
    int width;
    int height;
};

constexpr std::array papers{Paper{"A4", 210, 297}, Paper{"A3", 297, 420}, Paper{"B4", 257, 364},
                            Paper{"B5", 182, 257}};

struct {
    std::optional<QString> printer;
    int paper = 0;
    bool landscape = false;
} chosen;

} // namespace

bool PrintSetup() {
    const QStringList printers = QPrinterInfo::availablePrinterNames();

    QDialog dialog(Desktop::instance().owner_widget());
    dialog.setWindowTitle("打印机设置");
    dialog.resize(theme::scaled(320), theme::scaled(260));
    auto* list = new QListWidget;
    list->addItems(printers);
    list->addItem("打印到 PDF 文件");
    const qsizetype current = printers.indexOf(current_printer());
    list->setCurrentRow(static_cast<int>(current < 0 ? printers.size() : current));
    auto* paper = new QComboBox;
    for (const Paper& each : papers)
        paper->addItem(QString("%1（%2 × %3 毫米）").arg(each.name).arg(each.width).arg(each.height));
    paper->setCurrentIndex(chosen.paper);
    auto* orientation = new QComboBox;
    orientation->addItems({"纵向", "横向"});
    orientation->setCurrentIndex(chosen.landscape);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto* form = new QFormLayout(&dialog);
    form->addRow(new QLabel(printers.isEmpty() ? "本机没有安装打印机。" : "请选择打印机："));
    form->addRow(list);
    form->addRow("纸张：", paper);
    form->addRow("方向：", orientation);
    form->addRow(buttons);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    if (run_dialog(dialog) != QDialog::Accepted)
        return false;
    chosen = {printers.value(list->currentRow()), paper->currentIndex(), orientation->currentIndex() == 1};
    return true;
}

QString current_printer() {
    return chosen.printer ? *chosen.printer : QPrinterInfo::defaultPrinterName();
}

void choose_printer(const QString& name) {
    chosen.printer = name;
}

dw::PrintSettings with_chosen_paper(dw::PrintSettings settings) {
    using enum dw::PrintSettings::Orientation;
    if (settings.paper_width == papers.front().width && settings.paper_height == papers.front().height) {
        settings.paper_width = papers[chosen.paper].width;
        settings.paper_height = papers[chosen.paper].height;
    }
    if (settings.orientation == Default && chosen.landscape)
        settings.orientation = Landscape;
    return settings;
}

} // namespace riri
