/*
 * Opens a list of choices as a popup at a field, with a search line above it. The search line
 * holds the focus throughout: its event filter turns keys into moves of the marked line, and other
 * typing narrows the model. Enter, Tab and a click end in pick, which closes the popup and hands
 * the choice over later. The constructor only builds the widgets; open must follow to size, fill
 * and show them. The popup deletes itself on closing, so it has to be created with new and not be
 * used afterwards.
 */
#include "runtime/ui/dwview/drop_down.h"

#include "runtime/ui/look/theme.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace riri::dwview {
namespace {

// Holds where the field sets no number of lines of its own.
constexpr int usual_lines = 12;
/// A list this short is taken in at a glance: its search line shows only once something is typed.
constexpr int short_list = 6;
constexpr int widest_cell_characters = 24;

} // namespace

class DropDown::Model : public QAbstractTableModel {
public:
    // The parameter has been moved from by the time lines_ is set, hence `this->choices`. That
    // member must stay declared before lines_, as members are initialized in that order.
    Model(QWidget& parent, Choices choices)
        : QAbstractTableModel(&parent), choices(std::move(choices)),
          line_height(parent.fontMetrics().height() * 3 / 2), lines_(this->choices.search({})) {}

    void narrow(const QString& wanted) {
        // The reset also clears the view's marked line, so DropDown::narrow marks one again.
        beginResetModel();
        lines_ = choices.search(wanted);
        endResetModel();
    }
    const Choices::Choice& at(int line) const { return choices.all()[lines_[line]]; }

    int rowCount(const QModelIndex& parent = {}) const override {
        // The table is flat: no line has lines below it.
        return parent.isValid() ? 0 : lines_.size();
    }
    int columnCount(const QModelIndex& = {}) const override { return choices.headings().size(); }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::SizeHintRole)
            return QSize(0, line_height);
        return role == Qt::DisplayRole ? at(index.row()).cells.value(index.column()) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation, int role) const override {
        return role == Qt::DisplayRole ? choices.headings().value(section) : QVariant();
    }

    const Choices choices;
    const int line_height;

private:
    std::vector<int> lines_;
};

DropDown::DropDown(QWidget& view, Choices choices, const dw::Edit& edit, Picked picked)
    : QFrame(&view, Qt::Popup), model_(new Model(*this, std::move(choices))), search_(new QLineEdit(this)),
      list_(new QTreeView(this)), width_percent_(edit.list_width),
      lines_(edit.list_lines > 0 ? edit.list_lines : usual_lines), picked_(std::move(picked)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, theme::border);
    colours.setColor(QPalette::Window, theme::field);
    setPalette(colours);

    search_->setPlaceholderText("输入以查找");
    search_->setFrame(false);
    search_->setTextMargins(3, 0, 3, 0);
    search_->installEventFilter(this);

    colours = QApplication::palette();
    colours.setColor(QPalette::Highlight, theme::selected_row);
    colours.setColor(QPalette::HighlightedText, theme::text);
    list_->setPalette(colours);
    list_->setModel(model_);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    // Keeps a click from taking the focus away from the search line.
    list_->setFocusPolicy(Qt::NoFocus);
    // Without tracking, `entered` would come only while a button is held.
    list_->setMouseTracking(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A code table has one blank heading, so its list shows none.
    list_->setHeaderHidden(model_->choices.headings().join("").isEmpty());
    list_->header()->setSectionsMovable(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // Otherwise the layout could force a minimum size on the frame, against the one worked out in
    // open.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(search_);
    layout->addWidget(list_);

    // textChanged and not textEdited, so that the text set in open narrows the list as well.
    connect(search_, &QLineEdit::textChanged, this, &DropDown::narrow);
    connect(list_, &QTreeView::entered, this, [this](const QModelIndex& index) { mark(index.row()); });
    connect(list_, &QTreeView::clicked, this, [this](const QModelIndex& index) { pick(index.row(), false); });
}

void DropDown::open(const QRect& field, const QString& current, const QString& typed) {
    field_ = field;
    const int count = model_->rowCount();
    const bool searchable = count > short_list || !typed.isEmpty();
    // Given no height instead of being hidden, because a hidden line could not hold the focus and
    // receive the keys.
    search_->setFixedHeight(searchable ? model_->line_height + 2 : 0);

    const int bar = count > lines_ ? list_->verticalScrollBar()->sizeHint().width() : 0;
    const int headings = list_->isHeaderHidden() ? 0 : list_->header()->sizeHint().height();
    const QRect screen = parentWidget()->screen()->availableGeometry();
    // As wide as the widest of three: a field of 120 at 150 percent gives 180, but columns of 200
    // without a scroll bar give 202. An empty list still gets the height of one line. The 2 is for
    // the frame.
    QRect place(field.left(), field.bottom() + 1,
                std::max({field.width(), field.width() * width_percent_ / 100, fit_columns() + bar + 2}),
                search_->maximumHeight() + headings + std::clamp(count, 1, lines_) * model_->line_height + 2);
    // Goes above the field only if it does not fit below and does fit above.
    if (place.bottom() > screen.bottom() && field.top() - place.height() >= screen.top())
        place.moveBottom(field.top() - 1);
    // On a screen from 0 to 1919, a list of 400 at 1700 moves to 1520. If it is wider than the
    // screen, the left edge wins.
    place.moveLeft(std::max(screen.left(), std::min(place.left(), screen.right() + 1 - place.width())));
    setGeometry(place);
    show();
    search_->setFocus();

    // Setting the text runs narrow, which marks the best match, so the current value is not looked
    // for.
    if (!typed.isEmpty())
        return search_->setText(typed);
    // The index serves as a line because the model still shows every choice in order. An unknown
    // value gives -1, which marks nothing.
    mark(model_->choices.index_of(current));
    list_->scrollTo(list_->currentIndex(), QAbstractItemView::PositionAtCenter);
}

bool DropDown::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* press = static_cast<QKeyEvent*>(event);
    const int line = list_->currentIndex().row();
    const auto step = [&](int lines) { mark(std::max(0, std::min(line + lines, model_->rowCount() - 1))); };
    switch (press->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (press->modifiers() & Qt::AltModifier)
            close();
        else
            step(press->key() == Qt::Key_Up ? -1 : 1);
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        step(press->key() == Qt::Key_PageUp ? -lines_ : lines_);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        // Tab picks like Enter, but tells the receiver to go on.
        pick(line, press->key() == Qt::Key_Tab);
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
    case Qt::Key_F4:
        close();
        return true;
    default:
        return false;
    }
}

void DropDown::mousePressEvent(QMouseEvent* event) {
    // A click on the field closes the list, and must not go on to open it again.
    setAttribute(Qt::WA_NoMouseReplay, field_.contains(event->globalPosition().toPoint()));
    QFrame::mousePressEvent(event);
}

// Measures every choice and not just the lines shown, so the widths hold while the list is
// narrowed. A cell counts for at most 24 font heights: at a height of 16 a column gets no more
// than 384 + 24 = 408.
int DropDown::fit_columns() {
    const QFontMetrics metrics = fontMetrics();
    int total = 0;
    for (int column = 0; column < model_->columnCount(); ++column) {
        int widest = metrics.horizontalAdvance(model_->choices.headings()[column]);
        for (const Choices::Choice& choice : model_->choices.all())
            widest = std::max(widest, metrics.horizontalAdvance(choice.cells.value(column)));
        const int width =
            std::min(widest, widest_cell_characters * metrics.height()) + metrics.height() * 3 / 2;
        list_->setColumnWidth(column, width);
        total += width;
    }
    return total;
}

void DropDown::narrow(const QString& wanted) {
    // The first typing in a short list brings up the search line. The frame grows by the same
    // height, so the list keeps its own.
    if (search_->maximumHeight() == 0) {
        search_->setFixedHeight(model_->line_height + 2);
        resize(width(), height() + search_->maximumHeight());
    }
    model_->narrow(wanted.trimmed());
    mark(0);
}

void DropDown::mark(int line) {
    list_->setCurrentIndex(model_->index(line, 0));
}

void DropDown::pick(int line, bool go_on) {
    // A search without a match beeps and leaves the list open for correction. With nothing typed
    // and nothing marked, it just closes.
    if (line < 0 && !search_->text().isEmpty())
        return QApplication::beep();
    // The popup is deleted only later, from the event loop, so the model can still be read below.
    // The view receives the call, because it outlives the popup.
    close();
    if (line < 0)
        return;
    // The script may open a dialog, in whose event loop this closed list would be deleted under it.
    QMetaObject::invokeMethod(parent(), std::bind(picked_, model_->at(line).data.text(), go_on),
                              Qt::QueuedConnection);
}

} // namespace riri::dwview
