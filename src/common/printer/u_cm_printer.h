#pragma once

#include "runtime/value/value.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace riri {

class Window;

/// Reads the workstation's printers and sets the application's default printer and each printer's default
/// paper and orientation, which its printing starts from. The system's own printer configuration is never
/// written. It keeps nothing between calls.
class u_cm_printer {
public:
    /// The part of a printer's settings that the class reads and writes; sizes in tenths of a millimetre.
    struct str_devmode {
        std::uint32_t dmfields = 0;
        std::uint16_t dmorientation = 0;
        std::uint16_t dmpapersize = 0;
        std::uint16_t dmpaperlength = 0;
        std::uint16_t dmpaperwidth = 0;
    };

    static constexpr std::uint32_t dm_orientation = 0x1;
    static constexpr std::uint32_t dm_papersize = 0x2;
    static constexpr std::uint32_t dm_paperlength = 0x4;
    static constexpr std::uint32_t dm_paperwidth = 0x8;

    static constexpr std::uint32_t dmorient_portrait = 1;
    static constexpr std::uint32_t dmorient_landscape = 2;

    static constexpr std::uint32_t printer_attribute_queued = 0x1;
    static constexpr std::uint32_t printer_attribute_direct = 0x2;
    static constexpr std::uint32_t printer_attribute_default = 0x4;
    static constexpr std::uint32_t printer_attribute_shared = 0x8;
    static constexpr std::uint32_t printer_attribute_network = 0x10;
    static constexpr std::uint32_t printer_attribute_hidden = 0x20;
    static constexpr std::uint32_t printer_attribute_local = 0x40;
    static constexpr std::uint32_t printer_attribute_enable_devq = 0x80;
    static constexpr std::uint32_t printer_attribute_keepprintedjobs = 0x100;
    static constexpr std::uint32_t printer_attribute_do_complete_first = 0x200;
    static constexpr std::uint32_t printer_attribute_work_offline = 0x400;
    static constexpr std::uint32_t printer_attribute_enable_bidi = 0x800;
    static constexpr std::uint32_t printer_attribute_raw_only = 0x1000;

    static constexpr std::uint16_t dmpaper_letter = 1;
    static constexpr std::uint16_t dmpaper_lettersmall = 2;
    static constexpr std::uint16_t dmpaper_tabloid = 3;
    static constexpr std::uint16_t dmpaper_ledger = 4;
    static constexpr std::uint16_t dmpaper_legal = 5;
    static constexpr std::uint16_t dmpaper_statement = 6;
    static constexpr std::uint16_t dmpaper_executive = 7;
    static constexpr std::uint16_t dmpaper_a3 = 8;
    static constexpr std::uint16_t dmpaper_a4 = 9;
    static constexpr std::uint16_t dmpaper_a4small = 10;
    static constexpr std::uint16_t dmpaper_a5 = 11;
    static constexpr std::uint16_t dmpaper_b4 = 12;
    static constexpr std::uint16_t dmpaper_b5 = 13;
    static constexpr std::uint16_t dmpaper_folio = 14;
    static constexpr std::uint16_t dmpaper_quarto = 15;
    static constexpr std::uint16_t dmpaper_10x14 = 16;
    static constexpr std::uint16_t dmpaper_11x17 = 17;
    static constexpr std::uint16_t dmpaper_note = 18;
    static constexpr std::uint16_t dmpaper_env_9 = 19;
    static constexpr std::uint16_t dmpaper_env_10 = 20;
    static constexpr std::uint16_t dmpaper_env_11 = 21;
    static constexpr std::uint16_t dmpaper_env_12 = 22;
    static constexpr std::uint16_t dmpaper_env_14 = 23;
    static constexpr std::uint16_t dmpaper_csheet = 24;
    static constexpr std::uint16_t dmpaper_dsheet = 25;
    static constexpr std::uint16_t dmpaper_esheet = 26;
    static constexpr std::uint16_t dmpaper_env_dl = 27;
    static constexpr std::uint16_t dmpaper_env_c5 = 28;
    static constexpr std::uint16_t dmpaper_env_c3 = 29;
    static constexpr std::uint16_t dmpaper_env_c4 = 30;
    static constexpr std::uint16_t dmpaper_env_c6 = 31;
    static constexpr std::uint16_t dmpaper_env_c65 = 32;
    static constexpr std::uint16_t dmpaper_env_b4 = 33;
    static constexpr std::uint16_t dmpaper_env_b5 = 34;
    static constexpr std::uint16_t dmpaper_env_b6 = 35;
    static constexpr std::uint16_t dmpaper_env_italy = 36;
    static constexpr std::uint16_t dmpaper_env_monarch = 37;
    static constexpr std::uint16_t dmpaper_env_personal = 38;
    static constexpr std::uint16_t dmpaper_fanfold_us = 39;
    static constexpr std::uint16_t dmpaper_fanfold_std_german = 40;
    static constexpr std::uint16_t dmpaper_fanfold_lgl_german = 41;
    static constexpr std::uint16_t dmpaper_iso_b4 = 42;
    static constexpr std::uint16_t dmpaper_japanese_postcard = 43;
    static constexpr std::uint16_t dmpaper_9x11 = 44;
    static constexpr std::uint16_t dmpaper_10x11 = 45;
    static constexpr std::uint16_t dmpaper_15x11 = 46;
    static constexpr std::uint16_t dmpaper_env_invite = 47;
    static constexpr std::uint16_t dmpaper_reserved_48 = 48;
    static constexpr std::uint16_t dmpaper_reserved_49 = 49;
    static constexpr std::uint16_t dmpaper_letter_extra = 50;
    static constexpr std::uint16_t dmpaper_legal_extra = 51;
    static constexpr std::uint16_t dmpaper_tabloid_extra = 52;
    static constexpr std::uint16_t dmpaper_a4_extra = 53;
    static constexpr std::uint16_t dmpaper_letter_transverse = 54;
    static constexpr std::uint16_t dmpaper_a4_transverse = 55;
    static constexpr std::uint16_t dmpaper_letter_extra_transverse = 56;
    static constexpr std::uint16_t dmpaper_a_plus = 57;
    static constexpr std::uint16_t dmpaper_b_plus = 58;
    static constexpr std::uint16_t dmpaper_letter_plus = 59;
    static constexpr std::uint16_t dmpaper_a4_plus = 60;
    static constexpr std::uint16_t dmpaper_a5_transverse = 61;
    static constexpr std::uint16_t dmpaper_b5_transverse = 62;
    static constexpr std::uint16_t dmpaper_a3_extra = 63;
    static constexpr std::uint16_t dmpaper_a5_extra = 64;
    static constexpr std::uint16_t dmpaper_b5_extra = 65;
    static constexpr std::uint16_t dmpaper_a2 = 66;
    static constexpr std::uint16_t dmpaper_a3_transverse = 67;
    static constexpr std::uint16_t dmpaper_a3_extra_transverse = 68;
    static constexpr std::uint16_t dmpaper_user = 256;

    /// Writes the names into the first entries, keeps those after them, and gives their number.
    int uf_getprinterlist(std::vector<QString>& printerlist) const;
    /// Sends nothing.
    int uf_direct(const QString& printername, const QString& data) const;
    /// One command on the printer: reads into `outpara` or the paper, or stores a default. -1 for a printer
    /// that is not installed.
    int uf_printer(const QString& printername, int command, Value& outpara, int& papersize, int& paperwidth,
                   int& paperlength) const;

    QString uf_getdrivername(const QString& printername) const;
    QString uf_getportname(const QString& printername) const;
    int uf_getattribute(const QString& printername) const;
    std::int32_t uf_getstatus(const QString& printername) const;
    int uf_getpapersize(const QString& printername, int& papersize, int& paperwidth, int& paperheight) const;
    int uf_setpapersize(const QString& printername, int papersize, int paperwidth, int paperheight) const;
    int uf_setdefault(const QString& printername) const;

    /// The application's default printer, else the system's; "" when there is none.
    QString uf_getpbprinter() const;
    /// The text from the 1-based position up to the first zero byte.
    QString uf_getstringfromblob(const QByteArray& source, int offset) const;
    /// Stores the record's paper and orientation as the printer's defaults.
    int uf_modifyprinter(const QString& printername, str_devmode devmode) const;

    /// The printer dialog over `hwnd`: the printer chosen becomes the default, its paper and orientation its
    /// defaults. -1 when cancelled or when they could not be stored.
    int uf_printsetup(const Window* hwnd) const;
    /// The same with the margins, which it gives back in hundredths of a millimetre.
    int uf_pagesetup(const Window* hwnd, int& left, int& right, int& top, int& bottom) const;

private:
    int uf_printer(const QString& printername, int command, Value& outpara) const;
    /// What a command reads, if it succeeds.
    std::optional<Value> read(const QString& printername, int command) const;
};

} // namespace riri
