#include "runtime/ui/controls/tab.h"

#include "runtime/ui/controls/styling.h"
#include "runtime/ui/look/pictures.h"
#include "runtime/ui/look/theme.h"

#include <QApplication>
#include <QPainter>
#include <QTabBar>

namespace riri {
namespace {

/// What the tabs and the border take from a page, in layout units.
constexpr Size trim{37, 128};
constexpr int bar_height = 104;

class Bar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        return {QTabBar::tabSizeHint(index).width(), pixels_y(bar_height)};
    }
    // A stray turn of the wheel should not leave the page.
    void wheelEvent(QWheelEvent*) override {}
};

class Book : public QWidget {
public:
    Book() {
        bar->setDrawBase(false);
        bar->setExpanding(false);
        setFocusProxy(bar);
        setFocusPolicy(Qt::TabFocus);
    }

    Bar* bar = new Bar(this);

    QRect page_area() const {
        const int side = pixels_x(trim.width) / 2;
        const int top = pixels_y(bar_height);
        return rect().adjusted(side, top + (pixels_y(trim.height) - top) / 3, -side, -2);
    }

protected:
    void resizeEvent(QResizeEvent*) override { bar->setGeometry(0, 0, width(), pixels_y(bar_height)); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        draw_border(painter, rect().adjusted(0, bar->height() - 1, 0, 0), Border::Box);
    }
};

Book* book_of(const Tab& tab) {
    return widget_as<Book>(tab);
}

} // namespace

Tab::Tab() : StyledControl(new Book, {1152, 864}) {
    QObject::connect(book_of(*this)->bar, &QTabBar::currentChanged, widget(), [this](int position) {
        // The bar goes back until the scripts have agreed.
        show_pages();
        run_script([&] {
            riri::finish_editing();
            SelectTab(position + 1);
        });
    });
}

bool Tab::SelectTab(int index) {
    if (index < 1 || index > TotalPages() || !is_alive())
        return false;
    if (index == selected_)
        return true;
    if (on_selectionchanging(selected_, index) == 1 || !is_alive())
        return false;
    const int old_index = std::exchange(selected_, index);
    if (old_index == index)
        return true;
    show_pages();
    on_selectionchanged(old_index, index);
    return true;
}

bool Tab::SelectTab(const TabPage& page) {
    return SelectTab(int(std::ranges::find(pages_, &page) - pages_.begin()) + 1);
}

void Tab::announce_first_page() {
    on_constructor.extend([this] { Post([this] { on_selectionchanged(0, selected_); }); });
}

void Tab::hold(Control& child) {
    Control::hold(child);
    if (auto* page = dynamic_cast<TabPage*>(&child)) {
        const QSignalBlocker silence(book_of(*this)->bar);
        pages_.push_back(page);
        book_of(*this)->bar->addTab({});
        selected_ = std::max(selected_, 1);
        show_pages();
    }
}

void Tab::arrange(Control& child) {
    auto* page = dynamic_cast<TabPage*>(&child);
    if (!page)
        return Control::arrange(child);
    page->widget()->setGeometry(book_of(*this)->page_area());
    page->arrange_controls();
}

void Tab::show_pages() {
    Bar* bar = book_of(*this)->bar;
    const QSignalBlocker silence(bar);
    const auto first_visible = std::ranges::find_if(pages_, &TabPage::Visible);
    if (!page(selected_).Visible() && first_visible != pages_.end())
        selected_ = int(first_visible - pages_.begin()) + 1;

    page(selected_).widget()->setVisible(page(selected_).Visible());
    for (int position = 0; position < TotalPages(); ++position) {
        const TabPage& page = *pages_[position];
        const bool is_selected = position + 1 == selected_;
        bar->setTabText(position, page.Text());
        bar->setTabIcon(position, pictures::icon(page.PictureName()));
        bar->setTabVisible(position, page.Visible());
        // Qt's bar would leave a tab that is disabled.
        bar->setTabEnabled(position, page.Enabled() || is_selected);
        if (is_selected)
            continue;
        if (page.widget()->isAncestorOf(QApplication::focusWidget()))
            bar->setFocus();
        page.widget()->hide();
    }
    bar->setCurrentIndex(selected_ - 1);
}

TabPage::TabPage(QString text, QString picture_name)
    : Control(new QWidget), text_(std::move(text)), picture_name_(std::move(picture_name)) {}

void TabPage::SetText(const QString& text) {
    text_ = text;
    tell_tab();
}

void TabPage::SetPictureName(const QString& name) {
    picture_name_ = name;
    tell_tab();
}

void TabPage::SetEnabled(bool enabled) {
    Control::SetEnabled(enabled);
    tell_tab();
}

void TabPage::SetVisible(bool visible) {
    Control::SetVisible(visible);
    tell_tab();
}

Size TabPage::designed_client_size() const {
    const Control* tab = GetParent();
    return tab ? Size{tab->Width() - trim.width, tab->Height() - trim.height} : Size();
}

void TabPage::tell_tab() const {
    if (auto* tab = dynamic_cast<Tab*>(GetParent()))
        tab->show_pages();
}

} // namespace riri
