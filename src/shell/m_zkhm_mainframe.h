#pragma once

#include "framework/frame/m_cm_mainframe.h"

namespace riri {

struct ModuleEntry;

/// The main menu: the groups of every frame, and those of the modules.
class m_zkhm_mainframe : public m_cm_mainframe {
public:
    m_zkhm_mainframe();

private:
    void add_lines(MenuItem& parent, const std::vector<ModuleEntry>& lines);
};

} // namespace riri
