#include "recruitment/applicants/group_headings.h"

#include "base/connection/connection_file.h"
#include "runtime/datawindow/datastore.h"
#include "runtime/expression/quoting.h"

namespace riri {

void name_the_group(DataStore& control) {
    const QString group = company_name();
    for (const char* column : {"qs_flag", "name_qs", "nexus_qs"}) {
        const QString text = control.Describe(QString(column) + "_t.text");
        if (text.startsWith("集团"))
            control.Modify(QString(column) + "_t.text=" + quoted(group + text.mid(2)));
    }
}

} // namespace riri
