#pragma once

#include <QString>

namespace riri {

/// Creates `gu_share_datastore` and registers the lists that all sheets share. They are read after the login.
void gf_cd_add_datastore();

/// The name that goes with `item_cd` in a list, which is read anew. Where there is none, it tells the clerk
/// what `kind` of code is missing and answers the code itself.
QString gf_er_rec_name(const QString& list, const QString& code, const QString& kind);

} // namespace riri
