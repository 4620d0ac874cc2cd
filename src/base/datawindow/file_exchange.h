#pragma once

#include <QStringList>

// Each asks the clerk for a file, and tells the clerk of a failure. The three that answer give 1 for done,
// 0 for cancelled, -1 for failed, and 2 if there are no rows to save.
namespace riri {

class DataStore;

/// As a snapshot, a dBASE table, a workbook or text, whichever the extension of the chosen name stands for.
/// `name` is offered, as `export_file_name` makes it.
int gf_cm_save_data(const DataStore& data, const QString& name = {});
int gf_cm_save_psr(const DataStore& data);
/// A file that is no whole snapshot leaves `data` as it was.
int gf_cm_open_psr(DataStore& data);

/// Writes the text in GBK, and adds nothing to it. `name` is offered, as `export_file_name` makes it.
void gf_cm_saveas_textfile(const QString& text, const QString& name = {});

/// The name to offer for the file of an export, without its extension: what it shows, such as the report or
/// sheet and the unit and month chosen, joined by "_". A part that an earlier one holds already is left out,
/// and so are blanks; a run of characters that a file name cannot hold becomes "-".
QString export_file_name(const QStringList& parts);

} // namespace riri
