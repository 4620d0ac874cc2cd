#pragma once

#include "runtime/ui/controls/styled_control.h"

class QTabBar;

namespace riri {

class TabPage;

/// Pages under a row of tabs. They count from 1 in the order in which they are placed in it.
///
///     Placed<Tab> tab_1{this, "tab_1", {5, 0, 3104, 1772, anchor::fill}};
///     Placed<TabPage> tabpage_line{&tab_1, "tabpage_line", {}, "浏览", "Cursor!"};
class Tab : public StyledControl {
public:
    Tab();

    int SelectedTab() const { return selected_; }
    /// Selecting another page raises both events, as a click does. False if it is refused or not there.
    bool SelectTab(int index);
    bool SelectTab(const TabPage& page);
    int TotalPages() const { return int(pages_.size()); }
    TabPage& page(int index) const { return *pages_.at(index - 1); }
    /// For a window's constructor: has `selectionchanged` posted for the page that the window opens with.
    void announce_first_page();
    /// Tabs on as many rows as they need, each row as full as it goes; the selected page's row stands next to
    /// the page. Off at first: one row, which scrolls.
    void SetMultiLine(bool on);
    bool MultiLine() const;

    /// 1 keeps the old page.
    virtual int selectionchanging(int /*oldindex*/, int /*newindex*/) { return 0; }
    virtual void selectionchanged(int /*oldindex*/, int /*newindex*/) {}
    RIRI_EVENT(Tab, selectionchanging);
    RIRI_EVENT(Tab, selectionchanged);

protected:
    void hold(Control& child) override;
    void arrange(Control& child) override;

private:
    friend class TabPage;
    void show_pages();
    void listen_to_row(QTabBar* row);
    void deal_rows();
    void fit_rows(const std::vector<int>& counts);
    void stack_rows(QTabBar* holding);

    std::vector<TabPage*> pages_;
    int selected_ = 0;
};

/// A page of a tab. It always fills the tab: its controls are designed for the tab's size less 37 by 128.
class TabPage : public Control {
public:
    explicit TabPage(QString text = {}, QString picture_name = {});

    QString Text() const { return text_; }
    void SetText(const QString& text);
    QString PictureName() const { return picture_name_; }
    void SetPictureName(const QString& name);
    /// The selected page stays selected when it is disabled.
    void SetEnabled(bool enabled) override;
    /// Hiding the selected page shows the first visible one, without events.
    void SetVisible(bool visible) override;

    QStringList picture_names() const override { return {picture_name_}; }

protected:
    Size designed_client_size() const override;

private:
    friend class Tab;
    void tell_tab() const;

    QString text_;
    QString picture_name_;
};

} // namespace riri
