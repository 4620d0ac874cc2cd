/*
 * Sends the pages of a store to a printer or into a PDF file, and answers 1, 0 or -1 for printed,
 * cancelled or failed. print settles the target first, then lays out the pages and picks their
 * numbers; print_on and print_to_file each prepare a device and hand it to draw. A file name in
 * the settings wins over a printer.
 */
#include "runtime/ui/printing/print_job.h"

#include "runtime/os/files.h"
#include "runtime/ui/application.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/printer_setup.h"
#include "runtime/ui/printing/pages.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace riri::printing {
namespace {

enum Outcome { failed = -1, cancelled = 0, printed = 1 };

// Pages 1 2 3 in two copies become 1 2 3 1 2 3 when collated, else 1 1 2 2 3 3. A count below 1
// gives one copy.
std::vector<int> with_copies(const std::vector<int>& pages, const dw::PrintSettings& settings) {
    std::vector<int> all;
    for (int copy = 0; copy < std::max(settings.copies, 1); ++copy)
        all.insert(all.end(), pages.begin(), pages.end());
    if (!settings.collate)
        std::ranges::sort(all);
    return all;
}

bool draw(QPagedPaintDevice& device, const Pages& pages, const std::vector<int>& numbers, bool with_buttons) {
    const QSizeF size = pages.paper_millimetres();
    const bool landscape = size.width() > size.height();
    // The size is given upright and the orientation separately: 297 by 210 millimetres becomes 210
    // by 297 and Landscape. Both are set before begin, which opens the first page.
    device.setPageSize(QPageSize(landscape ? size.transposed() : size, QPageSize::Millimeter));
    device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.scale(device.logicalDpiX() / Pages::resolution, device.logicalDpiY() / Pages::resolution);
    for (bool first = true; const int page : numbers) {
        // A page is already open after begin, so newPage goes only between pages.
        if (!std::exchange(first, false) && !device.newPage())
            return false;
        pages.paint(painter, page, with_buttons);
    }
    return painter.end();
}

bool print_to_file(const QString& path, const Pages& pages, const std::vector<int>& numbers,
                   const dw::PrintSettings& settings) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&bytes);
    writer.setTitle(settings.document_name);
    writer.setPageMargins({});
    // The PDF grows in memory and is written only once draw has ended the painter without failure,
    // so a failed drawing leaves the path untouched.
    return draw(writer, pages, with_copies(numbers, settings), settings.buttons) &&
           write_file(path, bytes.data());
}

bool print_on(const QString& name, const Pages& pages, const std::vector<int>& numbers,
              const dw::PrintSettings& settings) {
    const QPrinterInfo found = QPrinterInfo::printerInfo(name);
    if (found.isNull())
        return false;
    QPrinter printer(found, QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setDocName(settings.document_name);
    // The copies are made either by the printer or by repeating pages, not both: 3 copies would
    // come out as 9.
    const bool copies_itself = printer.supportsMultipleCopies();
    if (copies_itself) {
        printer.setCopyCount(std::max(settings.copies, 1));
        printer.setCollateCopies(settings.collate);
    }
    return draw(printer, pages, copies_itself ? numbers : with_copies(numbers, settings), settings.buttons) &&
           printer.printerState() != QPrinter::Error;
}

} // namespace

int print(const DataStore& store) {
    if (!store.has_object())
        return failed;
    // A copy, so that the printer and file name chosen here do not stay in the store.
    dw::PrintSettings settings = store.definition().print;
    if (settings.printer.isEmpty())
        settings.printer = current_printer();
    if (settings.filename.isEmpty() && settings.printer.isEmpty()) {
        const auto path = GetPrintFileName(settings.document_name);
        if (!path)
            return cancelled;
        settings.filename = *path;
    }

    show_hourglass();
    const Pages pages(store);
    const std::vector<int> numbers = dw::pages_to_print(settings, pages.count());
    if (numbers.empty())
        return failed;
    const bool done = settings.filename.isEmpty()
                          ? print_on(settings.printer, pages, numbers, settings)
                          : print_to_file(settings.filename, pages, numbers, settings);
    return done ? printed : failed;
}

} // namespace riri::printing
