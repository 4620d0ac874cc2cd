/*
 * Runs the main window from its opening to its closing. `open` only registers the frame and posts
 * two events: the login with the title comes first, then the gathering of the menu's help, whose
 * welcome contains that title. The help is kept in `is_microhelp`, which both selection handlers
 * read through `microhelp_of`. Progress arrives by way of the global `message`, which
 * `gf_cm_setprocess` fills before it triggers the frame's event.
 */
#include "framework/frame/w_cm_mainframe.h"

#include "base/errors/debug.h"
#include "base/messages/messages.h"
#include "base/session/app_manager.h"
#include "base/shared_data/share_datastore.h"
#include "framework/login/login.h"
#include "runtime/ui/application.h"

#include <algorithm>

namespace riri {
namespace {

/// The help of an entry of the bar and of its commands. A hidden group's commands count, unless the group
/// stays at the right; pop-ups within a group count, but not what they hold.
void keep_microhelp(const MenuItem& item, std::map<const MenuItem*, QString>& kept) {
    const bool at_right = item.entry().ShiftToRight;
    if (item.Item().empty()) {
        if (!at_right)
            kept[&item] = item.MicroHelp();
        return;
    }
    // A hidden group at the right is dropped with its commands. A hidden group elsewhere goes on:
    // only its own help is left out, and its commands are still kept.
    if (at_right && !item.Visible())
        return;
    if (item.Visible())
        kept[&item] = item.MicroHelp();
    for (const MenuItem* entry : item.Item())
        if (entry->Text() != "-")
            kept[entry] = entry->MicroHelp();
}

} // namespace

w_cm_mainframe::w_cm_mainframe(std::unique_ptr<m_cm_mainframe> menu) {
    SetMenu(std::move(menu));
    SetStatusBar(dw_frame_status_bar);
}

void w_cm_mainframe::open() {
    gu_app_manager->iw_app_mdi = this;
    // The order of the two posts matters, because `ue_cm_get_menuid` builds the welcome from the
    // title that `ue_cm_postopen` sets.
    on_ue_cm_postopen.post();
    dw_frame_status_bar.prepare_progress();
    on_ue_cm_get_menuid.post();
}

int w_cm_mainframe::closequery() {
    if (!gb_debug && !confirm(notice_title, "真的退出系统吗?"))
        return 1;
    // The sheets have the last word: one that stays open returns 1 here and so keeps the frame
    // open too.
    return wf_cm_closesheet();
}

void w_cm_mainframe::ue_cm_get_menuid() {
    std::vector<MenuItem*> bar = MenuID()->Item();
    // Entries at the right go behind the others and the order within both parts stays, so A, B
    // (right), C becomes A, C, B. The search for the first visible group below relies on this.
    std::ranges::stable_partition(bar, [](const MenuItem* item) { return !item->entry().ShiftToRight; });
    is_microhelp.clear();
    for (const MenuItem* item : bar)
        keep_microhelp(*item, is_microhelp);
    const QString welcome = "欢迎使用 " + Title() + "系统";
    // The group in the first place on the bar greets the clerk instead of helping.
    const auto first = std::ranges::find_if(bar, &MenuItem::Visible);
    // A visible first entry without commands of its own keeps its own help.
    if (first != bar.end() && !(*first)->Item().empty())
        is_microhelp[*first] = welcome;
    is_microhelp[nullptr] = welcome;
}

QString w_cm_mainframe::microhelp_of(const MenuItem* item) const {
    auto kept = is_microhelp.find(item);
    // Falls back to the welcome under null. Before `ue_cm_get_menuid` has run the map is empty, so
    // this second search fails as well and the text is "".
    if (kept == is_microhelp.end())
        kept = is_microhelp.find(nullptr);
    return kept != is_microhelp.end() ? kept->second : QString();
}

void w_cm_mainframe::ue_cm_menu_selected(const MenuItem* item) {
    setmicrohelp(microhelp_of(item));
}

void w_cm_mainframe::ue_cm_menu_selected(std::uint16_t itemid) {
    static const std::map<SystemCommand, QString> commands{
        {SystemCommand::Restore, "恢复"},      {SystemCommand::Move, "移动"},
        {SystemCommand::Size, "大小"},         {SystemCommand::Minimize, "最小化"},
        {SystemCommand::Maximize, "最大化"},   {SystemCommand::Close, "关闭"},
        {SystemCommand::NextWindow, "下一个"},
    };
    const auto command = commands.find(SystemCommand(itemid));
    setmicrohelp(command != commands.end() ? command->second : microhelp_of(nullptr));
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
    // The login is offered only when no sheet is left. Sheets closed on the way stay closed, even
    // if a later one refuses or the login is cancelled.
    if (wf_cm_closesheet() == 0 && gf_cm_login() == 1)
        on_ue_cm_relogin_success.post();
}

int w_cm_mainframe::wf_cm_closesheet() {
    // `sheet` is tested again after `Close`, so one that still exists counts as refusing.
    // Otherwise the loop could meet the same sheet again and again.
    while (const Ref<Window> sheet = GetActiveSheet())
        if (!sheet->Close() || sheet)
            return 1;
    return 0;
}

void gf_cm_setprocess(int percent) {
    // Scripts may report progress before the frame has opened; the call then does nothing.
    if (!gu_app_manager || !gu_app_manager->iw_app_mdi)
        return;
    message.put(percent);
    gu_app_manager->iw_app_mdi->TriggerEvent("ue_cm_setprocess");
}

} // namespace riri
