#pragma once

namespace riri {

class DataWindow;

/// Prints as the DataWindow's print settings ask, and tells the clerk when that failed. Answers as `Print`:
/// 1 printed, 0 no file was chosen, -1 failed.
int print_telling_failure(DataWindow& data);

} // namespace riri
