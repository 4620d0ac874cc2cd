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

/// The least room in which a sheet is still of use, as a number of title bars across and down.
constexpr QSize usable_in_steps{8, 3};

/// How the shown sheets share the work space.
struct Sharing {
    QSize room;
    int count;
    /// A title bar's height.
    int step;
    /// What no sheet may be made smaller than.
    QSize least;
};

/// Parts of a length, the last taking what rounding leaves over: the start and extent of part `part`.
std::pair<int, int> share(int whole, int part, int parts) {
    return {whole * part / parts, whole * (part + 1) / parts - whole * part / parts};
}

/// Side by side or one above the other while each keeps a usable width or height; beyond that, in several
/// lines, the last of which its sheets share. Only lines too thin for their least size overlap.
QRect tile(const Sharing& sharing, Qt::Orientation direction, int index) {
    const bool across = direction == Qt::Horizontal;
    const QSize room = across ? sharing.room : sharing.room.transposed();
    const QSize least = across ? sharing.least : sharing.least.transposed();
    // As many lines as keep their least size, and in them as many sheets as need be.
    const int most_lines = std::max(1, room.height() / std::max(1, least.height()));
    const int per_line = std::clamp(
        std::max(room.width() / std::max(1, least.width()), (sharing.count + most_lines - 1) / most_lines), 1,
        sharing.count);
    const int lines = (sharing.count + per_line - 1) / per_line;
    const int line = index / per_line;
    const int in_line = line == lines - 1 ? sharing.count - line * per_line : per_line;
    const auto [start, extent] = share(room.width(), index % per_line, in_line);
    auto [side, thickness] = share(room.height(), line, lines);
    if (lines * least.height() > room.height()) {
        thickness = std::min(least.height(), room.height());
        side = lines > 1 ? (room.height() - thickness) * line / (lines - 1) : 0;
    }
    const QRect place(start, side, std::max(1, extent), std::max(1, thickness));
    return across ? place : QRect(place.y(), place.x(), place.height(), place.width());
}

/// Each sheet one title bar lower and further right than the one behind it. When the next title bar would
/// take a sheet below a usable size, the next sheet starts again at the top left.
QRect cascaded(const Sharing& sharing, int index) {
    const QSize spare = sharing.room - sharing.least;
    const int reach =
        std::min({spare.width(), spare.height(), std::min(sharing.room.width(), sharing.room.height()) / 3});
    const int per_round = std::clamp(reach / std::max(1, sharing.step) + 1, 1, sharing.count);
    const QSize offset = QSize(sharing.step, sharing.step) * (per_round - 1);
    return {QPoint(sharing.step, sharing.step) * (index % per_round),
            (sharing.room - offset).expandedTo({1, 1})};
}

Sharing sharing_of(const QList<QMdiSubWindow*>& shown, QSize room) {
    Sharing sharing{room, static_cast<int>(shown.size()), 0, {}};
    for (const QMdiSubWindow* sub_window : shown) {
        sharing.step = std::max(sharing.step, sub_window->contentsMargins().top());
        sharing.least = sharing.least.expandedTo(sub_window->minimumSizeHint());
    }
    sharing.least = sharing.least.expandedTo(usable_in_steps * sharing.step);
    return sharing;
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
    const Sharing sharing = sharing_of(shown, parts_->work_space->viewport()->size());
    for (int index = 0; index < sharing.count; ++index) {
        QMdiSubWindow& sub_window = *shown[index];
        if (sub_window.isMaximized())
            sub_window.showNormal();
        const QRect place =
            cascade ? cascaded(sharing, index)
                    : tile(sharing, arrangement == Arrangement::SideBySide ? Qt::Horizontal : Qt::Vertical,
                           index);
        // A sheet that the clerk cannot resize is still arranged, and keeps the size that it is given.
        if (sub_window.minimumSize() == sub_window.maximumSize())
            sub_window.setFixedSize(place.size());
        sub_window.setGeometry(place);
    }
}

QStringList Frame::picture_names() const {
    return parts_->menu ? toolbar_pictures(*parts_->menu) : QStringList();
}

Ref<Frame> main_frame() {
    return dynamic_cast<Frame*>(Desktop::instance().last_active(WindowKind::Frame));
}

} // namespace riri
