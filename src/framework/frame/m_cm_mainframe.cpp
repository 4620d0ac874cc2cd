#include "framework/frame/m_cm_mainframe.h"

#include "base/errors/debug.h"
#include "framework/rights/priv_manager.h"
#include "runtime/ui/frame.h"
#include "runtime/ui/printer_setup.h"

namespace riri {
namespace {

/// A hidden entry, whose key posts an event to the active sheet; one without an event is a separator.
struct SheetKey {
    const char* name;
    const char* event;
    Shortcut shortcut;
    const char* text;
    const char* tag;
};

constexpr SheetKey sheet_keys[] = {
    {"m_cm_shortcut_f1", "ue_cm_shortcut_f1", {Key::F1}, "在线帮助(&H)\tF1", "帮助"},
    {"m_cm_action_1", nullptr, {}, "-", ""},
    {"m_cm_shortcut_f2", "ue_cm_shortcut_f2", {Key::F2}, "保存(&S)\tF2", "保存"},
    {"m_cm_shortcut_f3", "ue_cm_shortcut_f3", {Key::F3}, "还原(&U)\tF3", "还原"},
    {"m_cm_shortcut_f4", "ue_cm_shortcut_f4", {Key::F4}, "cm_shortcut_f4\tF4", "保留"},
    {"m_cm_action_2", nullptr, {}, "-", ""},
    {"m_cm_shortcut_f5", "ue_cm_shortcut_f5", {Key::F5}, "添加(&A)\tF5", "添加"},
    {"m_cm_shortcut_f6", "ue_cm_shortcut_f6", {Key::F6}, "修改&D)\tF6", "修改"},
    {"m_cm_shortcut_f7", "ue_cm_shortcut_f7", {Key::F7}, "cm_shortcut_f7\tF7", "保留"},
    {"m_cm_action_3", nullptr, {}, "-", ""},
    {"m_cm_shortcut_f8", "ue_cm_shortcut_f8", {Key::F8}, "表单查询(&Q)\tF8", "主查询"},
    {"m_cm_shortcut_f9", "ue_cm_shortcut_f9", {Key::F9}, "辅助查询(&F)\tF9", "辅助查询"},
    {"m_cm_action_4", nullptr, {}, "-", ""},
    {"m_cm_shortcut_f11", "ue_cm_shortcut_f11", {Key::F11}, "cm_shortcut_f11\tF11", "保留"},
    {"m_cm_shortcut_f12", "ue_cm_shortcut_f12", {Key::F12}, "cm_shortcut_f12\tF12", "保留"},
    {"m_cm_shortcut_ctrl_a",
     "ue_cm_shortcut_ctrl_a",
     {.key = Key('A'), .control = true},
     "cm_shortcut_ctrl_a\tCtrl+A",
     ""},
};

bool dialog_open() {
    return std::ranges::any_of(open_windows(),
                               [](const Window* window) { return window->kind() == WindowKind::Response; });
}

MenuEntry with_button(MenuEntry entry, const QString& picture, const QString& tip) {
    entry.ToolbarItemName = picture;
    entry.ToolbarItemText = tip;
    return entry;
}

MenuEntry after_gap(MenuEntry entry) {
    entry.ToolbarItemSpace = 1;
    return entry;
}

MenuEntry at_toolbar_end(MenuEntry entry) {
    entry.ToolbarItemOrder = 1;
    return after_gap(std::move(entry));
}

} // namespace

m_cm_mainframe::m_cm_mainframe() {
    add_system_group();
    add_shortcut_group();
    add_window_group();
}

void m_cm_mainframe::mf_sendmessage(const QString& event, const MenuItem& module) {
    debug_assert(bool(ParentWindow()), "Invalid parent window");
    // Keys typed ahead choose further entries before this one has run. So the module is set only with the
    // event, and a choice does not carry over a login or any other dialog that has opened meanwhile: it would
    // open or close sheets behind it.
    ParentWindow()->Post([this, event, &module] {
        if (!module.Enabled() || dialog_open())
            return;
        gu_priv_manager->uf_set_module_id(module.ClassName());
        ParentWindow()->TriggerEvent(event);
    });
}

void m_cm_mainframe::mf_postshortcut(const QString& event) {
    debug_assert(bool(ParentWindow()), "Invalid parent window");
    // A key typed ahead of a dialog was meant for the sheet beneath, not for the sheet behind that dialog.
    if (const Ref<Window> sheet = ParentWindow()->GetActiveSheet())
        sheet->Post([sheet, event] {
            if (!dialog_open())
                sheet->TriggerEvent(event);
        });
}

void m_cm_mainframe::add_command(MenuItem& group, MenuEntry entry, const QString& event) {
    MenuItem& item = group.add(std::move(entry));
    item.on_clicked.extend([this, event, &item] { mf_sendmessage(event, item); });
}

void m_cm_mainframe::add_system_group() {
    MenuItem& group = add({"m_system", "系统(&S)", "进行系统级的操作"});
    group.add(with_button({"m_cm_printer_setup", "打印机设置(&P)...", "打印机设置"}, "print", "打印机设置"),
              PrintSetup);
    group.add_separator("m_system_1");
    add_command(group,
                after_gap(with_button({"m_cm_refresh_share_data", "共享数据刷新(&F)", "数据刷新"}, "refresh",
                                      "数据刷新")),
                "ue_cm_refresh_share_data");
    group.add(after_gap(with_button({"m_cm_change_password", "口令变更(&C)...", "改变当前用户的口令"}, "key",
                                    "口令变更")),
              [] { Open("w_cm_change_passwd"); });
    add_command(group, with_button({"m_cm_relogin", "重新登录(&R)...", "重新登录"}, "login", "重新登录"),
                "ue_cm_relogin");
    group.add_separator("m_system_2");
    group.add({"m_cm_about", "关于系统(&A)...", "关于本系统"}, [] { Open("w_cm_about"); });
    group.add_separator("m_system_3");
    MenuEntry lock_entry =
        with_button({"m_cm_locksystem", "锁定(&L)", "锁定当前系统"}, "res\\unlockme.bmp", "锁定");
    lock_entry.ToolbarItemDownName = "res\\lockme.bmp";
    group.add(at_toolbar_end(lock_entry), [this] { lock(); });
    group.add_separator("m_system_4");
    group.add(at_toolbar_end(with_button({"m_cm_exit", "退出系统(&X)", "退出系统"}, "exit", "退出系统")),
              [this] { ParentWindow()->Close(); });
}

void m_cm_mainframe::add_shortcut_group() {
    MenuItem& group = add({.name = "m_cm_action", .Text = "操作(&A)", .Visible = false});
    for (const SheetKey& key : sheet_keys)
        if (!key.event)
            group.add_separator(key.name);
        else
            group.add({.name = key.name, .Text = key.text, .Shortcut = key.shortcut, .Tag = key.tag},
                      [this, &key] { mf_postshortcut(key.event); });
}

void m_cm_mainframe::add_window_group() {
    MenuItem& group =
        add({.name = "m_cm_window", .Text = "窗口(W)", .MicroHelp = "窗口", .ShiftToRight = true});
    const auto arrange = [this](Arrangement how) {
        return [this, how] { ParentWindow()->ArrangeSheets(how); };
    };
    group.add(after_gap(with_button({"m_cm_window_title", "横向排列窗口(&T)", "横向排列窗口"}, "tile_across",
                                    "横向排列窗口")),
              arrange(Arrangement::SideBySide));
    group.add(with_button({"m_cm_window_horizontal", "纵向排列窗口(&H)", "纵向排列窗口"}, "tile_down",
                          "纵向排列窗口"),
              arrange(Arrangement::Stacked));
    group.add(with_button({"m_cm_cascade", "层叠窗口(&C)", "层叠窗口"}, "cascade", "层叠窗口"),
              arrange(Arrangement::Cascade));
}

void m_cm_mainframe::lock() {
    MenuItem& entry = *find_item("m_cm_locksystem");
    const Ref<Frame> frame = ParentWindow();
    const WindowState state = frame->State();
    entry.SetToolbarItemDown(true);
    frame->SetState(WindowState::Minimized);
    Open("w_cm_locksystem");
    entry.SetToolbarItemDown(false);
    frame->SetState(state);
    frame->SetFocus();
}

} // namespace riri
