#pragma once

#include "framework/datawindow/u_cm_dw.h"
#include "runtime/datawindow/definition.h"

namespace riri {

/// Gives a picker's grid the object and rows of `source`, to search without touching the caller's.
inline void show_read_only_copy(u_cm_dw& grid, const DataStore& source) {
    grid.SetFullState(source.GetFullState());
    grid.uf_initcolumninfo();
    grid.modify([](Definition& copy) { copy.read_only = true; });
}

} // namespace riri
