#include "runtime/ui/controls/statics.h"
#include "runtime/ui/window.h"

namespace riri {

/// A plain window with the product's picture, to lie behind the others.
class w_cm_back : public Window {
public:
    w_cm_back() : Window(WindowKind::Sheet) {
        SetTitle("Untitled");
        Resize(3168, 1464);
    }

private:
    Placed<Picture> p_1{this, "p_1", {32, 28, 1476, 740}, "image1.jpg"};
};

RIRI_WINDOW(w_cm_back);

} // namespace riri
