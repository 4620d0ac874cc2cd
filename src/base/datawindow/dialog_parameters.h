#pragma once

#include <QString>

// What some dialogs are opened with. The stores and controls stay the caller's.
namespace riri {

class DataStore;
class DataWindow;

/// For `w_cm_dwcol_font`: the object whose text and font it changes.
struct st_cm_dwcol_object {
    QString column;
    DataWindow* datawindow = nullptr;
};

/// For `w_cm_multi_select`: the rows it offers, and where it adds those picked. All six columns hold text.
struct st_cm_multiselect_parm {
    DataStore* dw_source = nullptr;
    QString source_idcol;
    QString source_cdcol;
    QString source_namecol;
    DataStore* dw_dest = nullptr;
    QString dest_idcol;
    QString dest_cdcol;
    QString dest_namecol;
};

/// For `w_cm_dw_print_options`: what it prints, and the id under which it logs that.
struct s_cm_print_object {
    QString print_id;
    DataWindow* print_datawindow = nullptr;
};

} // namespace riri
