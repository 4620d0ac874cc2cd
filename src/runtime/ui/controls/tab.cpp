/*
 * Shows one page at a time under a row of tabs, or under several rows where the tabs do not fit on
 * one. The list of pages and the selected number, counted from 1, are the truth; `show_pages`
 * brings tabs, page widgets and focus into line with them and runs after each change. A click is
 * first undone in the bar and then goes through `SelectTab`, where a script may refuse it. With
 * several rows, `deal_rows` assigns each visible page a row and a place before the tabs are filled
 * in, and `stack_rows` then puts the selected page's row at the bottom.
 */
#include "runtime/ui/controls/tab.h"

#include "runtime/ui/controls/styling.h"
#include "runtime/ui/look/pictures.h"
#include "runtime/ui/look/theme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace riri {
namespace {

/// What the tabs and the border take from a page, in layout units.
constexpr Size trim{37, 128};
constexpr int bar_height = 104;

class Bar : public QTabBar {
public:
    using QTabBar::QTabBar;

    /// Of several rows, only the one with the selected page draws a tab as selected; a click on any other
    /// is only told, so that the rows can be dealt anew before anything changes.
    bool holds_selection = true;
    // On for each row while there are several: a press is then reported through `picked`, and the
    // bar itself selects nothing.
    bool deals_clicks = false;
    std::function<void(int)> picked;

    QSize tabSizeHint(int index) const override {
        return {QTabBar::tabSizeHint(index).width(), pixels_y(bar_height)};
    }

protected:
    // A stray turn of the wheel should not leave the page.
    void wheelEvent(QWheelEvent*) override {}

    void mousePressEvent(QMouseEvent* event) override {
        if (!deals_clicks || event->button() != Qt::LeftButton)
            return QTabBar::mousePressEvent(event);
        if (const int index = tabAt(event->position().toPoint()); index >= 0 && isTabEnabled(index))
            picked(index);
    }
    // The base class has not seen the press, so it must not see the release or the moves either.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!deals_clicks)
            QTabBar::mouseReleaseEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!deals_clicks)
            QTabBar::mouseMoveEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        if (holds_selection)
            return QTabBar::paintEvent(event);
        QStylePainter painter(this);
        for (int index = 0; index < count(); ++index) {
            QStyleOptionTab option;
            initStyleOption(&option, index);
            // A bar with tabs has a current one even when the selected page is in another row, so
            // the mark is taken off before drawing.
            option.state &= ~QStyle::State_Selected;
            painter.drawControl(QStyle::CE_TabBarTab, option);
        }
    }
};

class Book : public QWidget {
public:
    Book() {
        // The measuring bar gets the same settings as the visible one, so that its widths hold for
        // it.
        for (Bar* row : {bar, &measure}) {
            row->setDrawBase(false);
            row->setExpanding(false);
        }
        setFocusProxy(bar);
        setFocusPolicy(Qt::TabFocus);
    }

    /// The only row, or the first of several.
    Bar* bar = new Bar(this);
    /// With tabs on several rows, the others, in the order of their tabs.
    std::vector<Bar*> further_rows;
    /// Where the tab of each page stands while there are several rows: row and place in it, or -1 for a
    /// hidden page.
    std::vector<std::pair<int, int>> places;
    /// Knows how wide a tab is. It is never shown.
    Bar measure;
    bool multi_line = false;
    std::function<void()> resized;

    int row_count() const { return 1 + static_cast<int>(further_rows.size()); }
    Bar* row(int number) const { return number == 0 ? bar : further_rows[number - 1]; }
    /// The page of a tab, counted from 0.
    int position_of(const Bar* row, int index) const {
        // A single row has a tab for each page, hidden ones included, so index and position agree.
        if (!multi_line)
            return index;
        // With places {0,0}, {-1,-1}, {0,1}, {1,0}, tab 1 of row 0 belongs to position 2.
        for (std::size_t position = 0; position < places.size(); ++position)
            if (places[position].first >= 0 && this->row(places[position].first) == row &&
                places[position].second == index)
                return static_cast<int>(position);
        return -1;
    }

    QRect page_area() const {
        const int side = pixels_x(trim.width) / 2;
        const int tabs = pixels_y(bar_height) * row_count();
        const int top = pixels_y(bar_height);
        // With rows 26 pixels high and a trim of 32, two rows end at 52 and the page starts at 52
        // + (32 - 26) / 3 = 54.
        return rect().adjusted(side, tabs + (pixels_y(trim.height) - top) / 3, -side, -2);
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        bar->setGeometry(0, 0, width(), pixels_y(bar_height));
        // Still empty while the base constructor of `Tab` gives the book its first size.
        if (resized)
            resized();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The box starts on the last pixel line of the lowest row, so that tabs and border meet.
        draw_border(painter, rect().adjusted(0, pixels_y(bar_height) * row_count() - 1, 0, 0), Border::Box);
    }
};

Book* book_of(const Tab& tab) {
    return widget_as<Book>(tab);
}

/// Where the tabs of the pages go on several rows.
struct Deal {
    /// As `Book::places` holds them.
    std::vector<std::pair<int, int>> places;
    /// How many tabs each row has.
    std::vector<int> counts{0};
};

/// Ragged right: each row takes the tabs that fit, and none is widened.
Deal deal_tabs(Book& book, const std::vector<TabPage*>& pages) {
    Bar& measure = book.measure;
    measure.setFont(book.bar->font());
    const QSignalBlocker silence(&measure);
    const int total = static_cast<int>(pages.size());
    while (measure.count() < total)
        measure.addTab({});
    while (measure.count() > total)
        measure.removeTab(measure.count() - 1);

    const int room = std::max(book.width(), 1);
    // Hidden pages keep -1 and take up no room.
    Deal deal{.places = std::vector<std::pair<int, int>>(pages.size(), {-1, -1})};
    int used = 0;
    for (int position = 0; position < total; ++position) {
        const TabPage& page = *pages[position];
        if (!page.Visible())
            continue;
        measure.setTabText(position, page.Text());
        measure.setTabIcon(position, pictures::icon(page.PictureName()));
        const int width = measure.tabSizeHint(position).width();
        // With a room of 200 and widths of 90, 80 and 60, the first two share row 0 and the third
        // starts row 1, as 230 is too much. A tab wider than the room gets a row to itself,
        // because an empty row takes whatever comes.
        if (used > 0 && used + width > room) {
            deal.counts.push_back(0);
            used = 0;
        }
        // The count before the increment is the tab's place in its row.
        deal.places[position] = {int(deal.counts.size()) - 1, deal.counts.back()++};
        used += width;
    }
    return deal;
}

} // namespace

Tab::Tab() : StyledControl(new Book, {1152, 864}) {
    listen_to_row(book_of(*this)->bar);
    book_of(*this)->resized = [this] {
        // `show_pages` needs at least one page.
        if (book_of(*this)->multi_line && !pages_.empty())
            show_pages();
    };
}

void Tab::listen_to_row(QTabBar* row) {
    Bar* bar = static_cast<Bar*>(row);
    const auto choose = [this, bar](int index) {
        // Looked up first, because `show_pages` may deal the rows anew, and the index would then
        // mean another page.
        const int position = book_of(*this)->position_of(bar, index);
        // The bar goes back until the scripts have agreed.
        show_pages();
        if (position >= 0)
            run_script([&] {
                // An edit under way is finished while its page is still the selected one.
                riri::finish_editing();
                SelectTab(position + 1);
            });
    };
    QObject::connect(bar, &QTabBar::currentChanged, widget(), choose);
    bar->picked = choose;
}

void Tab::SetMultiLine(bool on) {
    Book* book = book_of(*this);
    if (book->multi_line == on)
        return;
    book->multi_line = on;
    book->bar->deals_clicks = on;
    if (!on) {
        for (Bar* row : book->further_rows)
            delete row;
        book->further_rows.clear();
        book->places.clear();
        // Removing and adding tabs changes the current one, which would otherwise count as a
        // choice by the user.
        const QSignalBlocker silence(book->bar);
        while (book->bar->count() > 0)
            book->bar->removeTab(0);
        // Back on a single row, even hidden pages need a tab, since index and position are taken
        // as equal there.
        for (std::size_t position = 0; position < pages_.size(); ++position)
            book->bar->addTab({});
    }
    if (!pages_.empty())
        show_pages();
}

bool Tab::MultiLine() const {
    return book_of(*this)->multi_line;
}

bool Tab::SelectTab(int index) {
    if (index < 1 || index > TotalPages() || !is_alive())
        return false;
    if (index == selected_)
        return true;
    // A result of 1 refuses the change. The script may also have closed the tab, hence the second
    // test.
    if (on_selectionchanging(selected_, index) == 1 || !is_alive())
        return false;
    // The script may have selected a page itself. If it was this one, its own call has already
    // told of the change; otherwise the old index is the page selected now, not the one before the
    // script ran.
    const int old_index = std::exchange(selected_, index);
    if (old_index == index)
        return true;
    show_pages();
    on_selectionchanged(old_index, index);
    return true;
}

bool Tab::SelectTab(const TabPage& page) {
    // A page that is not in this tab comes out as one more than the number of pages, and is
    // refused.
    return SelectTab(int(std::ranges::find(pages_, &page) - pages_.begin()) + 1);
}

void Tab::announce_first_page() {
    // Posted, so that it runs after the constructor event; the selected page is read only then. An
    // old index of 0 means that there was none.
    on_constructor.extend([this] { Post([this] { on_selectionchanged(0, selected_); }); });
}

void Tab::hold(Control& child) {
    Control::hold(child);
    if (auto* page = dynamic_cast<TabPage*>(&child)) {
        pages_.push_back(page);
        // With several rows the tabs are made in `fit_rows`, once the widths are known.
        if (!book_of(*this)->multi_line) {
            const QSignalBlocker silence(book_of(*this)->bar);
            book_of(*this)->bar->addTab({});
        }
        // The first page held becomes the selected one without any event.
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
    Book* book = book_of(*this);
    const auto first_visible = std::ranges::find_if(pages_, &TabPage::Visible);
    // A hidden page cannot stay selected while another is visible. The change runs no selection
    // events; if all are hidden, the number stays.
    if (!page(selected_).Visible() && first_visible != pages_.end())
        selected_ = int(first_visible - pages_.begin()) + 1;
    if (book->multi_line)
        deal_rows();
    const auto place_of = [book](int position) {
        return book->multi_line ? book->places[position] : std::pair(0, position);
    };
    const auto [selected_row, selected_index] = place_of(selected_ - 1);
    // With all pages hidden the selected one has no row, and the first stands in.
    Bar* holding = book->row(std::max(selected_row, 0));

    page(selected_).widget()->setVisible(page(selected_).Visible());
    for (int position = 0; position < TotalPages(); ++position) {
        const TabPage& page = *pages_[position];
        const bool is_selected = position + 1 == selected_;
        if (const auto [row, index] = place_of(position); row >= 0) {
            Bar* bar = book->row(row);
            // Without this, changes to the tabs would be taken for clicks and lead back into this
            // method.
            const QSignalBlocker silence(bar);
            bar->setTabText(index, page.Text());
            bar->setTabIcon(index, pictures::icon(page.PictureName()));
            // On several rows a hidden page has no tab at all, so there is nothing to hide.
            if (!book->multi_line)
                bar->setTabVisible(index, page.Visible());
            // Qt's bar would leave a tab that is disabled.
            bar->setTabEnabled(index, page.Enabled() || is_selected);
        }
        if (is_selected)
            continue;
        // Has to come before hiding, or Qt would pass the focus to some other widget.
        if (page.widget()->isAncestorOf(QApplication::focusWidget()))
            holding->setFocus();
        page.widget()->hide();
    }
    const QSignalBlocker silence(holding);
    if (selected_index >= 0)
        holding->setCurrentIndex(selected_index);
    if (book->multi_line)
        stack_rows(holding);
}

void Tab::deal_rows() {
    Book* book = book_of(*this);
    Deal deal = deal_tabs(*book, pages_);
    // An unchanged deal leaves the rows alone; new captions and pictures are still written by
    // `show_pages`. After switching to several rows the stored places are empty, so the first deal
    // goes through.
    if (deal.places == book->places)
        return;

    const int rows_before = book->row_count();
    fit_rows(deal.counts);
    book->places = std::move(deal.places);
    // The page area depends only on the number of rows here, so the pages are laid out again just
    // when that changes.
    if (book->row_count() != rows_before) {
        for (TabPage* page : pages_)
            arrange(*page);
        book->update();
    }
}

/// Makes as many rows as there are counts, each with that many tabs.
void Tab::fit_rows(const std::vector<int>& counts) {
    Book* book = book_of(*this);
    while (book->row_count() < int(counts.size())) {
        auto* row = new Bar(book);
        row->setDrawBase(false);
        row->setExpanding(false);
        row->deals_clicks = true;
        listen_to_row(row);
        // A child made after its parent is on screen stays hidden until it is shown.
        row->show();
        book->further_rows.push_back(row);
    }
    // The counts have at least one entry, so the first row is never deleted.
    while (book->row_count() > int(counts.size())) {
        delete book->further_rows.back();
        book->further_rows.pop_back();
    }
    for (int number = 0; number < book->row_count(); ++number) {
        Bar* row = book->row(number);
        const QSignalBlocker quiet(row);
        while (row->count() > counts[number])
            row->removeTab(row->count() - 1);
        while (row->count() < counts[number])
            row->addTab({});
    }
}

/// The row of the selected page stands next to the page, the others above it in their order.
void Tab::stack_rows(QTabBar* holding) {
    Book* book = book_of(*this);
    const int height = pixels_y(bar_height);
    int top = 0;
    for (int number = 0; number < book->row_count(); ++number) {
        Bar* row = book->row(number);
        // With three rows 26 high and row 1 selected, row 0 stands at 0, row 2 at 26 and row 1 at
        // 52.
        row->holds_selection = row == holding;
        if (row != holding) {
            row->setGeometry(0, top, book->width(), height);
            top += height;
        }
        row->update();
    }
    holding->setGeometry(0, top, book->width(), height);
    book->setFocusProxy(holding);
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
    // The base comes first, because `show_pages` reads the new state. It also hides the page again
    // if it is not the selected one.
    Control::SetVisible(visible);
    tell_tab();
}

Size TabPage::designed_client_size() const {
    const Control* tab = GetParent();
    // In layout units, like the trim itself; a page without a parent has an empty size.
    return tab ? Size{tab->Width() - trim.width, tab->Height() - trim.height} : Size();
}

void TabPage::tell_tab() const {
    if (auto* tab = dynamic_cast<Tab*>(GetParent()))
        tab->show_pages();
}

} // namespace riri
