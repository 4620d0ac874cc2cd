#pragma once

#include <QString>

namespace riri {

class DataWindow;

/// Opens `w_cm_dw_print_preview` with a `DataWindow*`. True if that closes with 1: the user printed.
bool gf_cm_dw_printpreview(DataWindow& data);

/// Opens `w_cm_dw_print_options` with an `s_cm_print_object`. False if there is nothing to print, or if that
/// closes with -1: the user cancelled.
bool gf_cm_print_datawindow(DataWindow& data, const QString& document_id);

} // namespace riri
