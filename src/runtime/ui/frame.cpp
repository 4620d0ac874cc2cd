#include "runtime/ui/frame.h"

#include "runtime/ui/internal/bridge.h"
#include "runtime/ui/internal/desktop.h"
#include "runtime/ui/internal/menu_bars.h"
#include "runtime/ui/look/pictures.h"
#include "runtime/ui/look/theme.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace riri {
namespace {

Window* sheet_in(const QMdiSubWindow& sub_window) {
    const auto* scroller = qobject_cast<QScrollArea*>(sub_window.widget());
    return scroller ? dynamic_cast<Window*>(control_of(scroller->widget())) : nullptr;
}

QRect tile(QSize room, Qt::Orientation direction, int index, int count) {
    const int length = direction == Qt::Horizontal ? room.width() : room.height();
    const int start = length * index / count;
    const int extent = length * (index + 1) / count - start;
    return direction == Qt::Horizontal ? QRect(start, 0, extent, room.height())
                                       : QRect(0, start, room.width(), extent);
}

QStringList toolbar_pictures(const MenuItem& item) {
    QStringList names{item.entry().ToolbarItemName, item.entry().ToolbarItemDownName};
    for (const MenuItem* inner : item.Item())
        names += toolbar_pictures(*inner);
    return names;
}

} // namespace

struct Frame::Parts {
    QMdiArea* work_space = nullptr;
    QVBoxLayout* column = nullptr;
    const Control* status_bar = nullptr;
    std::unique_ptr<Menu> menu;
    std::unique_ptr<MenuBars> bars;
};

Frame::Frame() : Window(WindowKind::Frame), parts_(std::make_unique<Parts>()) {
    auto* main_window = widget_as<QMainWindow>(*this);
    main_window->setCentralWidget(new QWidget);
    main_window->setContextMenuPolicy(Qt::NoContextMenu);

    QToolBar* toolbar = main_window->addToolBar("工具栏");
    toolbar->setIconSize(QSize(1, 1) * (pictures::icon_side() * 5 / 4));
    toolbar->setMovable(false);
    toolbar->hide();

    parts_->work_space = new QMdiArea;
    parts_->work_space->setBackground(theme::workspace);
    parts_->work_space->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    QObject::connect(parts_->work_space, &QMdiArea::subWindowActivated, [](QMdiSubWindow* sub_window) {
        if (Window* sheet = sub_window ? sheet_in(*sub_window) : nullptr)
            Desktop::instance().note_active(*sheet);
    });
    parts_->column = new QVBoxLayout(main_window->centralWidget());
    parts_->column->setContentsMargins({});
    parts_->column->setSpacing(0);
    parts_->column->addWidget(parts_->work_space, 1);
    set_client(parts_->work_space);

    Resize(4200, 2400);
    SetState(WindowState::Maximized);
}

Frame::~Frame() = default;

void Frame::SetMenu(std::unique_ptr<Menu> menu) {
    parts_->bars.reset();
    parts_->menu = std::move(menu);
    parts_->bars = std::make_unique<MenuBars>(*this, *parts_->menu);
}

Menu* Frame::MenuID() const {
    return parts_->menu.get();
}

void Frame::SetStatusBar(Control& bar) {
    parts_->status_bar = &bar;
    parts_->column->addWidget(bar.widget());
    bar.widget()->setFocusPolicy(Qt::NoFocus);
    arrange(bar);
}

void Frame::arrange(Control& child) {
    if (&child == parts_->status_bar)
        child.widget()->setFixedHeight(pixels_y(child.Height()));
    else
        Window::arrange(child);
}

Ref<Window> Frame::GetActiveSheet() const {
    return Desktop::instance().last_active(WindowKind::Sheet);
}

std::vector<Window*> Frame::sheets() const {
    std::vector<Window*> windows = open_windows();
    std::erase_if(windows, [](const Window* window) { return window->kind() != WindowKind::Sheet; });
    return windows;
}

void Frame::ArrangeSheets(Arrangement arrangement) {
    const bool cascade = arrangement == Arrangement::Cascade;
    QList<QMdiSubWindow*> shown =
        parts_->work_space->subWindowList(cascade ? QMdiArea::StackingOrder : QMdiArea::CreationOrder);
    shown.removeIf(
        [](const QMdiSubWindow* sub_window) { return sub_window->isHidden() || sub_window->isMinimized(); });
    const QSize room = parts_->work_space->viewport()->size();
    const int count = static_cast<int>(shown.size());
    for (int index = 0; index < count; ++index) {
        QMdiSubWindow& sub_window = *shown[index];
        if (sub_window.isMaximized())
            sub_window.showNormal();
        const int step = sub_window.contentsMargins().top();
        if (cascade)
            sub_window.setGeometry({QPoint(step, step) * index, room - QSize(step, step) * (count - 1)});
        else
            sub_window.setGeometry(tile(
                room, arrangement == Arrangement::SideBySide ? Qt::Horizontal : Qt::Vertical, index, count));
    }
}

QStringList Frame::picture_names() const {
    return parts_->menu ? toolbar_pictures(*parts_->menu) : QStringList();
}

Ref<Frame> main_frame() {
    return dynamic_cast<Frame*>(Desktop::instance().last_active(WindowKind::Frame));
}

} // namespace riri
