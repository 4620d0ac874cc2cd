#pragma once

// All the plain controls.

#include "runtime/ui/controls/buttons.h"
#include "runtime/ui/controls/edits.h"
#include "runtime/ui/controls/lists.h"
#include "runtime/ui/controls/statics.h"
#include "runtime/ui/controls/tab.h"
#include "runtime/ui/controls/tree_view.h"
