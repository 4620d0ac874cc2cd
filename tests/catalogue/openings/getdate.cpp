/*
 * Opens three dialogs, each on a single string: a date, a caption and a message of two lines.
 */
#include "catalogue/opening.h"

namespace riri {

OPENING(w_cm_getdate) {
    open_with(clerk, "w_cm_getdate", QString("2024-03-15"));
}

OPENING(w_cm_progress) {
    open_with(clerk, "w_cm_progress", QString("导出职工花名册"));
}

OPENING(w_cm_mess) {
    open_with(clerk, "w_cm_mess",
              QString("工资计算完毕。\r\n共计算职工 128 人，其中 3 人缺少岗位工资标准。"));
}

} // namespace riri
