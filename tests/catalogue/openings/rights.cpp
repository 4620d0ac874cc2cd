/*
 * Opens two dialogs on strings: the word Add, and the group and name of user clerk joined by &.
 */
#include "catalogue/opening.h"

namespace riri {

OPENING(w_sg_group_dm) {
    open_with(clerk, "w_sg_group_dm", QString("Add"));
}

OPENING(w_sg_user_dm) {
    const Value group = db.value("SELECT sgroup_id FROM sg_user WHERE suser_id = 'clerk'");
    open_with(clerk, "w_sg_user_dm", QString(group.text() + "&clerk"));
}

} // namespace riri
