#pragma once

#include "runtime/db/transaction.h"
#include "runtime/ui/dialogs.h"

// A box keeps its caller waiting, so end any open transaction first. A rollback keeps the error.
namespace riri {

/// The title of the system's ordinary boxes, for those that also ask something.
inline const QString notice_title = "系统提示";

void show_notice(const QString& text, Icon icon = Icon::Information);

/// Tells the clerk why the last statement failed: a short sentence, with the server's text below it.
void show_database_error(const Transaction& transaction = sqlca);
/// The same for a failure that was noted earlier.
void show_database_error(SqlError kind, const QString& server_text);
/// What those two show, for a box with a title or an opening of its own.
QString database_error_text(SqlError kind, const QString& server_text);

} // namespace riri
