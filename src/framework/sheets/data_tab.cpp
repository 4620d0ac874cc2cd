#include "framework/sheets/data_tab.h"

namespace riri {

void DataTab::SetPlace(Place place) {
    // What the row of tabs and the border take, and the margin left inside a page.
    constexpr Size trim{37, 128};
    constexpr Size margin{5, 8};

    Tab::SetPlace(place);
    for (const Control* page : Controls())
        if (!page->Controls().empty())
            page->Controls().front()->SetPlace(
                {margin.width, margin.height, place.width - trim.width - 2 * margin.width,
                 place.height - trim.height - 2 * margin.height, anchor::fill});
}

} // namespace riri
