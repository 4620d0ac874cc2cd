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
#include <QStyleOptionTitleBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <limits>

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
    /// How far from a sheet's left edge the start of its title reaches.
    int title_reach;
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

/// How the cascade lays out its rounds of steps.
struct Cascade {
    int rounds;
    /// How far right each step goes, and how far right of the round behind it the next round starts.
    int across;
    int round_shift;
    QSize size;
};

/// A cascade of `rounds` rounds, the fullest of which has `steps` steps beyond its first sheet, with each
/// step as far across as fits, up to a title bar's height; negative when not even upright steps fit.
int across_for(const Sharing& sharing, int rounds, int steps, int reach) {
    const int left_over = reach - (rounds - 1) * sharing.title_reach;
    if (left_over < 0)
        return -1;
    return steps == 0 ? sharing.step : std::min(sharing.step, left_over / (rounds * steps));
}

/// Each sheet one title bar lower and further right than the one behind it, in rounds that reach down a third
/// of the work space, or up to half of it when more sheets are open than such rounds show. Each round starts
/// at the top again, so far right of the round behind it that the start of every title there stays in view;
/// with many sheets the steps go less far across to make room for that. Every sheet keeps at least half of
/// the work space each way: beyond what that allows, the rounds share the width evenly and cover the ends of
/// the titles behind them.
Cascade cascade_of(const Sharing& sharing) {
    const QSize spare = sharing.room - sharing.least;
    const int step = std::max(1, sharing.step);
    const int across_reach = std::max(0, std::min(spare.width(), sharing.room.width() / 2));
    const int usual_reach =
        std::min({spare.width(), spare.height(), std::min(sharing.room.width(), sharing.room.height()) / 3});
    const int usual = std::clamp(usual_reach / step + 1, 1, sharing.count);
    const int most =
        std::clamp(std::min(spare.height(), sharing.room.height() / 2) / step + 1, usual, sharing.count);
    const auto steps_of = [&](int rounds) { return (sharing.count + rounds - 1) / rounds - 1; };
    int rounds = 1;
    int across = std::numeric_limits<int>::min();
    for (int per_round = usual; per_round <= most && across < step; ++per_round) {
        const int candidate = (sharing.count + per_round - 1) / per_round;
        if (const int wider = across_for(sharing, candidate, steps_of(candidate), across_reach);
            wider > across) {
            rounds = candidate;
            across = wider;
        }
    }
    if (across < 0)
        rounds = (sharing.count + most - 1) / most;
    const int steps = steps_of(rounds);
    const int round_shift =
        across >= 0 ? steps * across + sharing.title_reach : across_reach / std::max(1, rounds - 1);
    across = std::max(0, across);
    const QSize offset((rounds - 1) * round_shift + steps * across, steps * sharing.step);
    return {rounds, across, round_shift, (sharing.room - offset).expandedTo({1, 1})};
}

/// The place of the sheet `index` from the back. The rounds at the back hold a sheet more than those in front
/// when the sheets do not share evenly, so that the front sheet takes the last step of the front round.
QRect cascaded(const Sharing& sharing, const Cascade& cascade, int index) {
    const int fewest = sharing.count / cascade.rounds;
    const int fuller = sharing.count % cascade.rounds;
    const int in_fuller = fuller * (fewest + 1);
    const auto [round, step] =
        index < in_fuller ? std::pair(index / (fewest + 1), index % (fewest + 1))
                          : std::pair(fuller + (index - in_fuller) / fewest, (index - in_fuller) % fewest);
    return {QPoint(round * cascade.round_shift + step * cascade.across, step * sharing.step), cascade.size};
}

/// How far from a sheet's left edge the first few characters of its title reach, as the style lays them out.
int title_reach_of(const QMdiSubWindow& sub_window) {
    constexpr int characters = 4;
    QStyleOptionTitleBar bar;
    bar.initFrom(&sub_window);
    bar.rect = QRect(0, 0, sub_window.width(), sub_window.contentsMargins().top());
    bar.titleBarFlags = sub_window.windowFlags();
    bar.icon = sub_window.windowIcon();
    const QRect label =
        sub_window.style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, &sub_window);
    return label.left() + QFontMetrics(sub_window.font()).horizontalAdvance(QString(characters, u'字'));
}

Sharing sharing_of(const QList<QMdiSubWindow*>& shown, QSize room) {
    Sharing sharing{room, static_cast<int>(shown.size()), 0, {}, 0};
    for (const QMdiSubWindow* sub_window : shown) {
        sharing.step = std::max(sharing.step, sub_window->contentsMargins().top());
        sharing.least = sharing.least.expandedTo(sub_window->minimumSizeHint());
        sharing.title_reach = std::max(sharing.title_reach, title_reach_of(*sub_window));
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
    const bool cascading = arrangement == Arrangement::Cascade;
    QList<QMdiSubWindow*> shown =
        parts_->work_space->subWindowList(cascading ? QMdiArea::StackingOrder : QMdiArea::CreationOrder);
    shown.removeIf(
        [](const QMdiSubWindow* sub_window) { return sub_window->isHidden() || sub_window->isMinimized(); });
    const Sharing sharing = sharing_of(shown, parts_->work_space->viewport()->size());
    const Cascade cascade = cascading && sharing.count > 0 ? cascade_of(sharing) : Cascade{};
    for (int index = 0; index < sharing.count; ++index) {
        QMdiSubWindow& sub_window = *shown[index];
        if (sub_window.isMaximized())
            sub_window.showNormal();
        const QRect place =
            cascading ? cascaded(sharing, cascade, index)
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
