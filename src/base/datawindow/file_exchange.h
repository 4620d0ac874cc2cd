#pragma once

#include <QString>

// Each asks the clerk for a file, and tells the clerk of a failure. The three that answer give 1 for done,
// 0 for cancelled, -1 for failed, and 2 if there are no rows to save.
namespace riri {

class DataStore;

/// As a snapshot, a dBASE table, a workbook or text, whichever the extension of the chosen name stands for.
int gf_cm_save_data(const DataStore& data);
int gf_cm_save_psr(const DataStore& data);
/// A file that is no whole snapshot leaves `data` as it was.
int gf_cm_open_psr(DataStore& data);

/// Writes the text in GBK, and adds nothing to it.
void gf_cm_saveas_textfile(const QString& text);

} // namespace riri
