#pragma once

#include <QString>

namespace riri {

/// The caption of a tree's root that stands for the whole company: the name that the connection file gives,
/// else that of the first top unit of the shared organisation list, else the group's usual name.
QString gf_cm_company_caption();

} // namespace riri
