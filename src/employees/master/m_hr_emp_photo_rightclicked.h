#pragma once

#include "runtime/ui/menu.h"

namespace riri {

/// The right-button choices on a sheet's photograph. Only one of the two groups is popped up at a time.
class m_hr_emp_photo_rightclicked : public Menu {
public:
    explicit m_hr_emp_photo_rightclicked(Object& sheet) {
        m_photo.add({"m_insert", "添加照片"}, [&sheet] { sheet.TriggerEvent("ue_photo_insert"); });
        m_modify.add({"m_1", "更换照片"}, [&sheet] { sheet.TriggerEvent("ue_photo_update"); });
    }

    MenuItem& m_photo = add({"m_photo", "编辑照片"});
    MenuItem& m_modify = add({"m_modify", "更换照片"});
};

} // namespace riri
