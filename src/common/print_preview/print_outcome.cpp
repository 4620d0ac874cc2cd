/*
 * Runs a print and shows a notice only for a negative result, handing each result back unchanged.
 */
#include "common/print_preview/print_outcome.h"

#include "base/messages/messages.h"
#include "runtime/ui/datawindow.h"

namespace riri {

int print_telling_failure(DataWindow& data) {
    const int result = data.Print();
    if (result < 0)
        show_notice("打印失败，请检查打印机和页码范围！", Icon::Exclamation);
    return result;
}

} // namespace riri
