#pragma once

#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The workstation's printers, and the application's own choice among them, which it keeps between starts.
namespace riri {

/// A sheet of paper by the code that printer drivers give it, and its upright size in tenths of a millimetre.
struct Paper {
    static constexpr int a4 = 9;
    /// A size of the caller's own, which has no other code.
    static constexpr int custom = 256;

    int code = 0;
    int width = 0;
    int length = 0;

    bool operator==(const Paper&) const = default;
};

/// "A4（210 × 297 毫米）".
QString paper_caption(const Paper& paper);

struct InstalledPrinter {
    enum class State { idle, printing, stopped, error };

    QString name;
    QString make_and_model;
    State state = State::idle;
    bool remote = false;
    /// The system's default printer.
    bool is_default = false;
    std::optional<Paper> default_paper;
    std::vector<Paper> papers;
    /// The least and the largest paper of a size of its own that it takes, in tenths of a millimetre.
    std::optional<std::pair<QSize, QSize>> custom_sizes;

    bool offers(const Paper& paper) const;
};

/// The system's printers, or those that `use_printers` gave.
std::vector<InstalledPrinter> installed_printers();
std::optional<InstalledPrinter> find_printer(const QString& name);
/// Replaces the system's list, for tests; an empty function gives it back.
void use_printers(std::function<std::vector<InstalledPrinter>()> list);

/// What a printing starts from when the object asks for no paper or orientation of its own.
struct PaperChoice {
    enum Orientation { upright = 1, landscape = 2 };
    static bool is_orientation(std::int64_t code) { return code == upright || code == landscape; }

    std::optional<Paper> paper;
    int orientation = upright;

    bool operator==(const PaperChoice&) const = default;
};

/// The settings file, of sections and keys, in which the choice is kept. Without one it lasts the session.
void keep_printing_settings_in(std::function<QString()> file);

/// The printer that the application prints on by default: the one stored, else the system's default. Empty
/// for a PDF file.
QString default_printer();
[[nodiscard]] bool store_default_printer(const QString& name);

/// A printer's defaults as stored, else as the printer gives them; empty when the stored ones cannot be read.
/// The empty name stands for printing into a PDF file.
std::optional<PaperChoice> printer_defaults(const QString& printer);
/// They also serve the rest of the session when they cannot be stored.
[[nodiscard]] bool store_printer_defaults(const QString& printer, const PaperChoice& choice);

/// The printer of whatever names none: the one chosen, else the default one. Empty for a PDF file.
QString current_printer();
/// Prints on this one for the rest of the session, without storing it.
void choose_printer(const QString& name);
/// The paper and orientation of the current printer.
PaperChoice current_paper();

/// The papers of a PDF file, and the sizes of its own that it takes.
const InstalledPrinter& pdf_file();

} // namespace riri
