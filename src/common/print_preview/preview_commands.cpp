#include "common/print_preview/preview_commands.h"

#include "base/messages/messages.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/datawindow.h"

namespace riri {

/// By pages rather than rows, since the last row may begin before the last page.
void leaf_with(DataWindow& pages, Button& first, Button& prior, Button& next, Button& last) {
    first.on_clicked.extend([&pages] { pages.show_page(1); });
    prior.on_clicked.extend([&pages] { pages.ScrollPriorPage(); });
    next.on_clicked.extend([&pages] { pages.ScrollNextPage(); });
    last.on_clicked.extend([&pages] { pages.show_page(pages.page_count()); });
}

int print_telling_failure(DataWindow& data) {
    const int result = data.Print();
    if (result < 0)
        show_notice("打印失败，请检查打印机和页码范围！", Icon::Exclamation);
    return result;
}

} // namespace riri
