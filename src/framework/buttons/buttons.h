#pragma once

#include "framework/buttons/pb_cm_core.h"

// One class for each kind of action, so that it looks the same everywhere. The window scripts the click.
namespace riri {

#define RIRI_BUTTON(Class, text, picture)                                                                    \
    struct Class : pb_cm_core {                                                                              \
        Class() : pb_cm_core(text, picture) {}                                                               \
    }

RIRI_BUTTON(pb_cm_add, "添加 ", "add");
RIRI_BUTTON(pb_cm_adddetail, "增项 ", "add_line");
RIRI_BUTTON(pb_cm_audit, "审批 ", "approve");
RIRI_BUTTON(pb_cm_copy, "复制 ", "copy");
RIRI_BUTTON(pb_cm_deldetail, "减项 ", "remove_line");
RIRI_BUTTON(pb_cm_delete, "删除 ", "delete");
RIRI_BUTTON(pb_cm_exit, "退出 ", "exit");
RIRI_BUTTON(pb_cm_expand, "展开 ", "expand");
RIRI_BUTTON(pb_cm_export, "导出 ", "export");
RIRI_BUTTON(pb_cm_firstpage, "首页 ", "first");
RIRI_BUTTON(pb_cm_import, "导入 ", "import");
RIRI_BUTTON(pb_cm_lastpage, "末页 ", "last");
RIRI_BUTTON(pb_cm_modify, "修改 ", "edit");
RIRI_BUTTON(pb_cm_more, "明细 ", "document");
RIRI_BUTTON(pb_cm_nextpage, "下页 ", "next");
RIRI_BUTTON(pb_cm_nextstep, "向后 ", "next");
RIRI_BUTTON(pb_cm_ok, "确定 ", "ok");
RIRI_BUTTON(pb_cm_open, "打开 ", "folder_open");
RIRI_BUTTON(pb_cm_pos, "位置 ", "columns");
RIRI_BUTTON(pb_cm_prevpage, "上页 ", "previous");
RIRI_BUTTON(pb_cm_prevstep, "向前 ", "previous");
RIRI_BUTTON(pb_cm_price, "核价 ", "money");
RIRI_BUTTON(pb_cm_print, "打印 ", "print");
RIRI_BUTTON(pb_cm_printsetup, "设置 ", "settings");
RIRI_BUTTON(pb_cm_produce, "生成 ", "formula");
RIRI_BUTTON(pb_cm_query, "查询 ", "magnifier");
RIRI_BUTTON(pb_cm_restore, "还原 ", "undo");
RIRI_BUTTON(pb_cm_save, "保存 ", "save");
RIRI_BUTTON(pb_cm_search, "定位 ", "locate");
RIRI_BUTTON(pb_cm_sort, "排序 ", "sort");
RIRI_BUTTON(pb_cm_start, "执行 ", "run");

#undef RIRI_BUTTON

/// Escape clicks it from anywhere in its window.
struct pb_cm_cancel : pb_cm_core {
    pb_cm_cancel() : pb_cm_core("取消 ", "cancel") { SetCancel(true); }
};

} // namespace riri
