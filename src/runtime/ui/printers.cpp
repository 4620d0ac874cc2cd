/*
 * Answers which printer and which paper a printing uses, by asking three sources in turn: what
 * this session holds, the settings file, then the printers themselves. The shared session state
 * holds a printer chosen without storing, and whatever could not be written to the file. Storing
 * goes to the file first and falls back to the session, so a later read finds the value either
 * way. The empty printer name runs through all of it as printing into a PDF file.
 */
#include "runtime/ui/printers.h"

#include "runtime/os/ini_file.h"

#include <QPageSize>
#include <QPrinterInfo>

#include <map>

namespace riri {
namespace {

constexpr const char* section = "Printing";
constexpr const char* default_key = "Printer";
constexpr const char* records = "Printers";
/// The printers' own names cannot hold a space.
constexpr const char* file_key = "PDF file";
/// No value that the file can hold, so that a missing key and an empty value differ.
const QString missing = "\n";

// Apart from the two functions, it holds overrides that are read before the file.
// `default_printer` and `defaults` are filled only when a write to the file did not succeed, so an
// entry there is newer than what the file says.
struct Session {
    std::function<std::vector<InstalledPrinter>()> printers;
    std::function<QString()> settings_file;
    std::optional<QString> chosen_printer;
    std::optional<QString> default_printer;
    std::map<QString, PaperChoice> defaults;
};

Session& session() {
    static Session kept;
    return kept;
}

// The path is asked for anew on each call. Without a function, or with an empty path, there is no
// file, and the storing functions then keep their values in the session.
std::optional<IniFile> settings() {
    const QString path = session().settings_file ? session().settings_file() : QString();
    return path.isEmpty() ? std::nullopt : std::optional(IniFile(path));
}

QString key_of(const QString& printer) {
    return printer.isEmpty() ? file_key : printer;
}

Paper paper_of(const QPageSize& size) {
    const QSizeF millimetres = size.size(QPageSize::Millimeter);
    const int code = size.windowsId();
    // Codes outside 1 to 255 become `custom`, so the size alone describes such a sheet. A width of
    // 210 mm is kept as 2100.
    return {code > 0 && code < Paper::custom ? code : Paper::custom, qRound(millimetres.width() * 10),
            qRound(millimetres.height() * 10)};
}

QSize tenths(const QPageSize& size) {
    const QSizeF millimetres = size.size(QPageSize::Millimeter);
    return {qRound(millimetres.width() * 10), qRound(millimetres.height() * 10)};
}

InstalledPrinter from_system(const QPrinterInfo& info) {
    InstalledPrinter printer{.name = info.printerName(),
                             .make_and_model = info.makeAndModel(),
                             .remote = info.isRemote(),
                             .is_default = info.isDefault()};
    using enum InstalledPrinter::State;
    constexpr InstalledPrinter::State states[] = {idle, printing, stopped, error};
    // The array follows the order of Qt's printer states, from 0 to 3; the clamp keeps any other
    // value inside it.
    printer.state = states[std::clamp(static_cast<int>(info.state()), 0, 3)];
    if (info.defaultPageSize().isValid())
        printer.default_paper = paper_of(info.defaultPageSize());
    // Sizes without a code of their own are left out: they would all share the code `custom`,
    // which `offers` judges by the size range and not by this list.
    for (const QPageSize& size : info.supportedPageSizes())
        if (const Paper paper = paper_of(size); paper.code != Paper::custom)
            printer.papers.push_back(paper);
    if (info.supportsCustomPageSizes())
        printer.custom_sizes = {tenths(info.minimumPhysicalPageSize()),
                                tenths(info.maximumPhysicalPageSize())};
    return printer;
}

/// "code,width,length,orientation"; the code 0 where the printer gives no paper.
QString record_of(const PaperChoice& choice) {
    // An upright A4 gives "9,2100,2970,1"; landscape without a paper gives "0,0,0,2".
    const Paper paper = choice.paper.value_or(Paper{});
    return QString("%1,%2,%3,%4").arg(paper.code).arg(paper.width).arg(paper.length).arg(choice.orientation);
}

// Reads what `record_of` writes. One bad field rejects the whole record, so "9,2100,2970,3" gives
// nothing, 3 being no orientation.
std::optional<PaperChoice> choice_of(const QString& record) {
    const QStringList parts = record.split(',');
    std::vector<int> numbers;
    for (const QString& part : parts) {
        bool ok = false;
        numbers.push_back(part.trimmed().toInt(&ok));
        if (!ok)
            return std::nullopt;
    }
    if (numbers.size() != 4 || !PaperChoice::is_orientation(numbers[3]))
        return std::nullopt;
    // Must come before the size check, which would refuse the zero sizes written with code 0.
    if (numbers[0] == 0)
        return PaperChoice{.orientation = numbers[3]};
    if (numbers[0] < 0 || numbers[1] <= 0 || numbers[2] <= 0)
        return std::nullopt;
    return PaperChoice{Paper{numbers[0], numbers[1], numbers[2]}, numbers[3]};
}

struct Named {
    int code;
    const char* name;
};

constexpr Named paper_names[] = {{1, "Letter"}, {5, "Legal"}, {8, "A3"},  {9, "A4"},
                                 {11, "A5"},    {12, "B4"},   {13, "B5"}, {66, "A2"}};

} // namespace

QString paper_caption(const Paper& paper) {
    // The names listed above come before Qt's own, which serve only for the remaining codes.
    const auto named = std::ranges::find(paper_names, paper.code, &Named::code);
    const QString name = paper.code == Paper::custom      ? QString("自定义")
                         : named != std::end(paper_names) ? QString(named->name)
                                                          : QPageSize(QPageSize::id(paper.code)).name();
    return QString("%1（%2 × %3 毫米）").arg(name).arg(paper.width / 10.0).arg(paper.length / 10.0);
}

bool InstalledPrinter::offers(const Paper& paper) const {
    // A coded paper matches by its code alone, whatever its size says. A custom one must lie
    // within both limits, ends included, and is not tried turned round.
    if (paper.code != Paper::custom)
        return std::ranges::find(papers, paper.code, &Paper::code) != papers.end();
    return custom_sizes && paper.width >= custom_sizes->first.width() &&
           paper.length >= custom_sizes->first.height() && paper.width <= custom_sizes->second.width() &&
           paper.length <= custom_sizes->second.height();
}

std::vector<InstalledPrinter> installed_printers() {
    if (session().printers)
        return session().printers();
    std::vector<InstalledPrinter> all;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        all.push_back(from_system(info));
    return all;
}

std::optional<InstalledPrinter> find_printer(const QString& name) {
    std::vector<InstalledPrinter> all = installed_printers();
    const auto found = std::ranges::find(all, name, &InstalledPrinter::name);
    return found == all.end() || name.isEmpty() ? std::nullopt : std::optional(std::move(*found));
}

void use_printers(std::function<std::vector<InstalledPrinter>()> list) {
    session().printers = std::move(list);
}

void keep_printing_settings_in(std::function<QString()> file) {
    // The whole session is replaced, so a chosen printer and all unsaved defaults are dropped;
    // only the printer list is carried over.
    session() = {.printers = std::move(session().printers), .settings_file = std::move(file)};
}

QString default_printer() {
    if (session().default_printer)
        return *session().default_printer;
    const std::vector<InstalledPrinter> all = installed_printers();
    // A printer that has gone since it was stored leaves the choice to the system.
    if (const auto file = settings()) {
        const QString stored = file->text(section, default_key, missing);
        // A stored empty name is a valid choice, the PDF file, and needs no match in the list.
        // `missing` is not empty, so an absent key goes on to the system's default.
        if (stored.isEmpty() || std::ranges::find(all, stored, &InstalledPrinter::name) != all.end())
            return stored;
    }
    const auto system = std::ranges::find_if(all, &InstalledPrinter::is_default);
    return system == all.end() ? QString() : system->name;
}

bool store_default_printer(const QString& name) {
    // A printer chosen for the session would otherwise still hide the new default in
    // `current_printer`. This happens even if the write fails.
    session().chosen_printer.reset();
    const auto file = settings();
    const bool stored = file && file->set(section, default_key, name);
    session().default_printer = stored ? std::nullopt : std::optional(name);
    return stored;
}

std::optional<PaperChoice> printer_defaults(const QString& printer) {
    if (const auto kept = session().defaults.find(printer); kept != session().defaults.end())
        return kept->second;
    if (const auto file = settings()) {
        // A record that cannot be read ends the search with nothing, instead of falling back to
        // the printer's own paper.
        if (const QString stored = file->text(records, key_of(printer), missing); stored != missing)
            return choice_of(stored);
    }
    const std::optional<InstalledPrinter> found = printer.isEmpty() ? pdf_file() : find_printer(printer);
    // A printer that is not found still gives a choice: upright, with no paper.
    return PaperChoice{found ? found->default_paper : std::nullopt};
}

bool store_printer_defaults(const QString& printer, const PaperChoice& choice) {
    const auto file = settings();
    const bool stored = file && file->set(records, key_of(printer), record_of(choice));
    if (stored)
        session().defaults.erase(printer);
    else
        session().defaults[printer] = choice;
    return stored;
}

QString current_printer() {
    // Tests whether a choice was made, not whether the name is empty, so choosing the PDF file
    // overrides a default printer.
    return session().chosen_printer ? *session().chosen_printer : default_printer();
}

void choose_printer(const QString& name) {
    session().chosen_printer = name;
}

PaperChoice current_paper() {
    // An unreadable record counts here as upright with no paper.
    return printer_defaults(current_printer()).value_or(PaperChoice{});
}

const InstalledPrinter& pdf_file() {
    // Its name stays empty, as the PDF file is known by the empty name. The codes are those of
    // `paper_names`, and custom sizes run from 10 mm to 5 m each way.
    static const InstalledPrinter file{.default_paper = Paper{Paper::a4, 2100, 2970},
                                       .papers = {{9, 2100, 2970},
                                                  {8, 2970, 4200},
                                                  {12, 2570, 3640},
                                                  {13, 1820, 2570},
                                                  {11, 1480, 2100},
                                                  {66, 4200, 5940},
                                                  {1, 2159, 2794},
                                                  {5, 2159, 3556}},
                                       .custom_sizes = std::pair{QSize(100, 100), QSize(50000, 50000)}};
    return file;
}

} // namespace riri
