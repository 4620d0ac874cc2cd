#pragma once

#include <QString>

namespace riri {

/// A record as a tree holds it and a picker returns it. An empty id stands for none.
struct st_cm_id_name {
    QString id;
    QString code;
    QString name;

    bool operator==(const st_cm_id_name&) const = default;
};

} // namespace riri
