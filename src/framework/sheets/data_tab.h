#pragma once

#include "runtime/ui/controls/tab.h"

namespace riri {

/// A tab whose pages are each filled by their first control, whatever size the tab is given. A page that
/// holds more gives that control its bounds after the tab has its own.
class DataTab : public Tab {
public:
    void SetPlace(Place place) override;
};

} // namespace riri
