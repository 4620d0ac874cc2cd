/*
 * Reads the installed printers and stores the defaults for printing by numbered commands. Most of
 * the named methods are thin calls of uf_printer(), which finds the printer first and then fills
 * an output or stores a value; read() turns its result code into an optional. A store checks the
 * wanted value against what is allowed before anything is written. Apart from the methods that
 * return data, 1 stands for success and -1 for failure.
 */
#include "common/printer/u_cm_printer.h"

#include "runtime/ui/printer_setup.h"
#include "runtime/value/gbk.h"

namespace riri {
namespace {

// Callers pass these as plain numbers, so the values must stay as they are. Those below 100 read,
// those above store.
enum Command {
    make_and_model = 1,
    queue_name = 2,
    status = 3,
    attributes = 4,
    paper = 5,
    paper_too = 6,
    orientation = 7,
    store_paper = 101,
    store_paper_too = 102,
    store_orientation = 103,
    make_default = 105,
};

// Idle gives 0, which differs from the -1 that uf_getstatus() gives for a printer that is not
// found.
std::int32_t status_of(InstalledPrinter::State state) {
    using enum InstalledPrinter::State;
    switch (state) {
    case printing:
        return 0x400;
    case stopped:
        return 0x1;
    case error:
        return 0x2;
    case idle:
        break;
    }
    return 0;
}

/// What the printer offers under that code, or the size of its own within its limits.
std::optional<Paper> offered(const InstalledPrinter& printer, int code, int width, int length) {
    // Only for a custom paper do the given width and length count, and the printer decides whether
    // it takes them.
    if (code == Paper::custom) {
        const Paper own{code, width, length};
        return printer.offers(own) ? std::optional(own) : std::nullopt;
    }
    // For any other code the printer's own entry is returned, with its own size, and the caller's
    // width and length are ignored.
    const auto found = std::ranges::find(printer.papers, code, &Paper::code);
    return found == printer.papers.end() ? std::nullopt : std::optional(*found);
}

/// The stored defaults with one change. Defaults that cannot be read are not stored again.
int store_changed(const QString& printer, const std::function<void(PaperChoice&)>& change) {
    // The present defaults are read first, so that storing a paper keeps the orientation and the
    // other way round.
    std::optional<PaperChoice> defaults = printer_defaults(printer);
    if (!defaults)
        return -1;
    change(*defaults);
    return store_printer_defaults(printer, *defaults) ? 1 : -1;
}

} // namespace

int u_cm_printer::uf_getprinterlist(std::vector<QString>& printerlist) const {
    const std::vector<InstalledPrinter> printers = installed_printers();
    // The names are written over existing entries, so the list must be long enough first. It never
    // shrinks: with 5 entries and 3 printers it stays at 5, and the returned 3 tells how many are
    // current.
    if (printerlist.size() < printers.size())
        printerlist.resize(printers.size());
    std::ranges::transform(printers, printerlist.begin(), &InstalledPrinter::name);
    return static_cast<int>(printers.size());
}

int u_cm_printer::uf_direct(const QString& /*printername*/, const QString& /*data*/) const {
    return 1;
}

// The references work in both directions: reading commands fill them, while the storing ones take
// the orientation from `outpara` and the paper from the other three.
int u_cm_printer::uf_printer(const QString& printername, int command, Value& outpara, int& papersize,
                             int& paperwidth, int& paperlength) const {
    const std::optional<InstalledPrinter> printer = find_printer(printername);
    if (!printer)
        return -1;
    switch (command) {
    case make_and_model:
        outpara = printer->make_and_model;
        return 1;
    case queue_name:
        outpara = printer->name;
        return 1;
    case status:
        outpara = status_of(printer->state);
        return 1;
    case attributes:
        // Default is a bit of its own, and exactly one of network and local joins it: a local
        // default printer gives 0x4 | 0x40 = 0x44.
        outpara = (printername == default_printer() ? printer_attribute_default : 0) |
                  (printer->remote ? printer_attribute_network : printer_attribute_local);
        return 1;
    case paper:
    case paper_too: {
        const std::optional<PaperChoice> defaults = printer_defaults(printername);
        // Defaults can exist without a paper. The outputs then keep what the caller had in them.
        if (!defaults || !defaults->paper)
            return -1;
        papersize = defaults->paper->code;
        paperwidth = defaults->paper->width;
        paperlength = defaults->paper->length;
        return 1;
    }
    case orientation: {
        const std::optional<PaperChoice> defaults = printer_defaults(printername);
        if (!defaults)
            return -1;
        outpara = defaults->orientation;
        return 1;
    }
    case store_paper:
    case store_paper_too: {
        // A paper that the printer does not offer is refused before the stored defaults are
        // touched.
        const std::optional<Paper> wanted = offered(*printer, papersize, paperwidth, paperlength);
        if (!wanted)
            return -1;
        return store_changed(printername, [&](PaperChoice& defaults) { defaults.paper = wanted; });
    }
    case store_orientation: {
        // Tested at its full 64 bits before it is narrowed to int, so that a huge number cannot
        // wrap round into a valid orientation.
        const std::int64_t wanted = outpara.integer();
        if (!PaperChoice::is_orientation(wanted))
            return -1;
        return store_changed(printername,
                             [&](PaperChoice& defaults) { defaults.orientation = static_cast<int>(wanted); });
    }
    case make_default:
        return store_default_printer(printername) ? 1 : -1;
    // An unknown command on an installed printer changes nothing and still returns 1.
    default:
        return 1;
    }
}

// Gives the make and model as the driver's name, and "" for a printer that is not installed.
QString u_cm_printer::uf_getdrivername(const QString& printername) const {
    return read(printername, make_and_model).value_or(QString()).text();
}

// The queue's name serves as the port.
QString u_cm_printer::uf_getportname(const QString& printername) const {
    return read(printername, queue_name).value_or(QString()).text();
}

// Compare with -1 before testing single bits: -1, for a printer that is not found, has all of them
// set.
int u_cm_printer::uf_getattribute(const QString& printername) const {
    return static_cast<int>(read(printername, attributes).value_or(-1).integer());
}

std::int32_t u_cm_printer::uf_getstatus(const QString& printername) const {
    return static_cast<std::int32_t>(read(printername, status).value_or(-1).integer());
}

int u_cm_printer::uf_getpapersize(const QString& printername, int& papersize, int& paperwidth,
                                  int& paperheight) const {
    Value unused;
    return uf_printer(printername, paper, unused, papersize, paperwidth, paperheight);
}

int u_cm_printer::uf_setpapersize(const QString& printername, int papersize, int paperwidth,
                                  int paperheight) const {
    // Storing a paper reads only the three sizes. They are copies here, so the caller's variables
    // are not involved.
    Value unused;
    return uf_printer(printername, store_paper, unused, papersize, paperwidth, paperheight);
}

int u_cm_printer::uf_setdefault(const QString& printername) const {
    Value unused;
    return uf_printer(printername, make_default, unused);
}

// For commands that do not use the paper arguments; the paper commands need the long form, as
// their sizes would be lost here.
int u_cm_printer::uf_printer(const QString& printername, int command, Value& outpara) const {
    int unused[3] = {};
    return uf_printer(printername, command, outpara, unused[0], unused[1], unused[2]);
}

std::optional<Value> u_cm_printer::read(const QString& printername, int command) const {
    Value value;
    return uf_printer(printername, command, value) == 1 ? std::optional(value) : std::nullopt;
}

QString u_cm_printer::uf_getpbprinter() const {
    return default_printer();
}

// The position counts bytes, not characters, and a Chinese character takes two bytes in GBK. From
// the bytes "AB", zero, "C", offset 2 gives "B". An offset below 1 or past the end gives "".
QString u_cm_printer::uf_getstringfromblob(const QByteArray& source, int offset) const {
    if (offset < 1 || offset > source.size())
        return {};
    const QByteArray rest = source.mid(offset - 1);
    // Cut at the zero byte before decoding, so that whatever follows it is never read as text.
    // Without a zero byte the whole rest is decoded.
    return gbk::decode(rest.left(rest.indexOf('\0') < 0 ? rest.size() : rest.indexOf('\0')));
}

int u_cm_printer::uf_modifyprinter(const QString& printername, str_devmode devmode) const {
    const std::optional<InstalledPrinter> printer = find_printer(printername);
    // Paper and orientation must both be valid, whatever `dmfields` says, because both are stored
    // together.
    if (!printer || !PaperChoice::is_orientation(devmode.dmorientation))
        return -1;
    const std::optional<Paper> wanted =
        offered(*printer, devmode.dmpapersize, devmode.dmpaperwidth, devmode.dmpaperlength);
    if (!wanted)
        return -1;
    // Writes a complete new record, so unlike store_changed() it does not depend on the old
    // defaults being readable.
    return store_printer_defaults(printername, {wanted, devmode.dmorientation}) ? 1 : -1;
}

int u_cm_printer::uf_printsetup(const Window* hwnd) const {
    const std::optional<PrinterChoice> chosen = ChoosePrinter(hwnd, false);
    // A choice that was made but could not be stored counts as a failure, just like a cancelled
    // dialog.
    return chosen && chosen->stored ? 1 : -1;
}

int u_cm_printer::uf_pagesetup(const Window* hwnd, int& left, int& right, int& top, int& bottom) const {
    const std::optional<PrinterChoice> chosen = ChoosePrinter(hwnd, true);
    // The four margins are assigned only after this test, so on -1 the caller's values are
    // unchanged.
    if (!chosen || !chosen->stored)
        return -1;
    left = chosen->margins->left;
    right = chosen->margins->right;
    top = chosen->margins->top;
    bottom = chosen->margins->bottom;
    return 1;
}

} // namespace riri
