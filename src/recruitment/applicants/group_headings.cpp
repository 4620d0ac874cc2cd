/*
 * Replaces the first "集团" in the heading of each of three columns with the company's name; a
 * heading without the word is left alone.
 */
#include "recruitment/applicants/group_headings.h"

#include "base/connection/connection_file.h"
#include "runtime/datawindow/datastore.h"
#include "runtime/expression/quoting.h"

namespace riri {

void name_the_group(DataStore& control) {
    const QString group = company_name();
    for (const char* column : {"qs_flag", "name_qs", "nexus_qs"}) {
        QString text = control.Describe(QString(column) + "_t.text");
        const qsizetype word = text.indexOf("集团");
        // The 2 is the length of the word being replaced.
        if (word >= 0)
            control.Modify(QString(column) + "_t.text=" + quoted(text.replace(word, 2, group)));
    }
}

} // namespace riri
