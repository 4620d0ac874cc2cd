#pragma once

namespace riri {
class DataStore;
}

namespace riri::printing {

/// See `DataWindow::Print`.
[[nodiscard]] int print(const DataStore& store);

} // namespace riri::printing
