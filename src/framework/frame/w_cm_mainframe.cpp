#include "framework/frame/w_cm_mainframe.h"

#include "base/errors/debug.h"
#include "base/messages/messages.h"
#include "base/session/app_manager.h"
#include "base/shared_data/share_datastore.h"
#include "framework/login/login.h"
#include "runtime/ui/application.h"

#include <map>

namespace riri {

w_cm_mainframe::w_cm_mainframe(std::unique_ptr<m_cm_mainframe> menu) {
    SetMenu(std::move(menu));
    SetStatusBar(dw_frame_status_bar);
}

void w_cm_mainframe::open() {
    gu_app_manager->iw_app_mdi = this;
    on_ue_cm_postopen.post();
    dw_frame_status_bar.prepare_progress();
}

int w_cm_mainframe::closequery() {
    if (!gb_debug && !confirm(notice_title, "真的退出系统吗?"))
        return 1;
    return wf_cm_closesheet();
}

QString w_cm_mainframe::welcome() const {
    return "欢迎使用 " + Title() + "系统";
}

void w_cm_mainframe::ue_cm_menu_selected(const MenuItem* item) {
    setmicrohelp(!item || item == MenuID()->Item().front() ? welcome() : item->MicroHelp());
}

void w_cm_mainframe::ue_cm_menu_selected(std::uint16_t itemid) {
    static const std::map<SystemCommand, QString> commands{
        {SystemCommand::Restore, "恢复"},      {SystemCommand::Move, "移动"},
        {SystemCommand::Size, "大小"},         {SystemCommand::Minimize, "最小化"},
        {SystemCommand::Maximize, "最大化"},   {SystemCommand::Close, "关闭"},
        {SystemCommand::NextWindow, "下一个"},
    };
    const auto command = commands.find(SystemCommand(itemid));
    setmicrohelp(command != commands.end() ? command->second : welcome());
}

void w_cm_mainframe::ue_cm_postopen() {
    SetTitle(gu_app_manager->is_app_name);
    if (gf_cm_login() != 1)
        Halt();
    if (gu_share_datastore)
        gu_share_datastore->uf_refresh_all_mute();
}

void w_cm_mainframe::ue_cm_refresh_share_data() {
    show_hourglass();
    if (gu_share_datastore)
        gu_share_datastore->uf_refresh_all();
}

void w_cm_mainframe::ue_cm_show_username() {
    dw_frame_status_bar.show_user(gu_app_manager->user(), QDate::currentDate());
}

void w_cm_mainframe::ue_cm_relogin() {
    if (wf_cm_closesheet() == 0 && gf_cm_login() == 1)
        on_ue_cm_relogin_success.post();
}

int w_cm_mainframe::wf_cm_closesheet() {
    while (const Ref<Window> sheet = GetActiveSheet())
        if (!sheet->Close() || sheet)
            return 1;
    return 0;
}

void gf_cm_setprocess(int percent) {
    if (!gu_app_manager || !gu_app_manager->iw_app_mdi)
        return;
    message.put(percent);
    gu_app_manager->iw_app_mdi->TriggerEvent("ue_cm_setprocess");
}

} // namespace riri
