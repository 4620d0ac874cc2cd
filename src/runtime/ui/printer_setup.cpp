#include "runtime/ui/printer_setup.h"

#include "runtime/ui/internal/bridge.h"
#include "runtime/ui/internal/desktop.h"
#include "runtime/ui/look/theme.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinterInfo>
#include <QVBoxLayout>

namespace riri {
namespace {

QString chosen_printer;

} // namespace

bool PrintSetup() {
    const QStringList printers = QPrinterInfo::availablePrinterNames();

    QDialog dialog(Desktop::instance().owner_widget());
    dialog.setWindowTitle("打印机设置");
    dialog.resize(theme::scaled(320), theme::scaled(200));
    auto* list = new QListWidget;
    list->addItems(printers);
    list->setCurrentRow(std::max(0, static_cast<int>(printers.indexOf(current_printer()))));
    list->setEnabled(!printers.isEmpty());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(new QLabel(printers.isEmpty() ? "本机没有安装打印机。" : "请选择打印机："));
    column->addWidget(list);
    column->addWidget(buttons);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    if (run_dialog(dialog) != QDialog::Accepted)
        return false;
    chosen_printer = printers.value(list->currentRow());
    return true;
}

QString current_printer() {
    return chosen_printer.isEmpty() ? QPrinterInfo::defaultPrinterName() : chosen_printer;
}

} // namespace riri
