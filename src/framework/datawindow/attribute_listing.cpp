#include "framework/datawindow/attribute_listing.h"

#include "runtime/ui/datawindow.h"

namespace riri {

QString gf_cm_get_dwallattrib(const DataWindow& adw_data) {
    // Whatever the engine answers is a list of names, so an error answer is listed as a name too.
    const QStringList names = adw_data.Describe("datawindow.attributes").split('\t');
    QString listing;
    for (const QString& name : names)
        listing += name + ": \r\n" + adw_data.Describe("datawindow." + name) + "\r\n";
    return listing;
}

} // namespace riri
