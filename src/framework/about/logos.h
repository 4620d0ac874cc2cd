#pragma once

#include "runtime/ui/controls/statics.h"

// The product's pictures, ready to be placed.
namespace riri {

class p_cm_qyx : public Picture {
public:
    p_cm_qyx() : Picture("wordmark") { Resize(649, 160); }
};

class p_cm_login : public Picture {
public:
    explicit p_cm_login(const QString& picture = "res\\logo.bmp") : Picture(picture) { Resize(969, 224); }
};

class p_cm_logo : public Picture {
public:
    explicit p_cm_logo(const QString& picture = "res\\logo.bmp") : Picture(picture) { Resize(901, 184); }
};

} // namespace riri
