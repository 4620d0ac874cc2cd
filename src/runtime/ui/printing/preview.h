#pragma once

#include "runtime/ui/printing/pages.h"

#include <QAbstractScrollArea>

namespace riri::printing {

/// Shows one page of a store, and draws no other. The vertical bar runs through all the pages.
class Preview : public QAbstractScrollArea {
public:
    struct Owner {
        /// The pages are about to be drawn, and must not be stale.
        std::function<void()> catch_up;
        std::function<void()> page_turned;
    };

    /// Covers its parent.
    Preview(QWidget& parent, const DataStore& store, Owner owner);

    /// After the store's rows or definition have changed.
    void paginate();
    const Pages& pages() const { return *pages_; }
    int page() const { return page_; }
    void show_page(int page);
    /// Stays where it is if that page shows the row.
    void show_row(Row row);
    /// False for a key that does not scroll.
    bool handle_key(const QKeyEvent& event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    const dw::PrintSettings& settings() const { return store_.definition().print; }
    /// Pixels to a dot.
    double magnification() const;
    int ruler_width() const;
    QRect desk() const;
    /// How far a page can be moved on the desk.
    QSize overhang() const;
    /// How far the vertical bar moves from one page to the next.
    int stride() const;
    QRect paper() const;
    void set_scroll_ranges();
    void paint_ruler(QPainter& painter, Qt::Orientation orientation) const;

    const DataStore& store_;
    Owner owner_;
    std::unique_ptr<Pages> pages_;
    int page_ = 1;
    bool arranging_ = false;
};

} // namespace riri::printing
