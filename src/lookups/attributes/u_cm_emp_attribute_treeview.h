#pragma once

#include "common/tree/u_cm_treeview.h"

namespace riri {

/// The tree of the attribute picker, which inserts the items itself.
class u_cm_emp_attribute_treeview : public u_cm_treeview {};

} // namespace riri
