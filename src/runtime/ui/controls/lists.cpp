/*
 * Puts a combo box and a tree widget behind lists whose items count from 1, turning indexes into
 * Qt's rows from 0 at each call. The drop-down box keeps its items in the Qt widget and has to
 * show texts that are not among them, for which it uses the edit line or, if it is not editable,
 * the placeholder. The list view keeps its own copy of the items beside the tree's rows, and the
 * two must stay in the same order. User actions come in through Qt's signals and mouse events,
 * while selecting from code is kept quiet.
 */
#include "runtime/ui/controls/lists.h"

#include "runtime/ui/controls/styling.h"
#include "runtime/ui/look/theme.h"
#include "runtime/value/gbk.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace riri {
namespace {

constexpr int none = -1;

// Qt's row -1 stays -1 instead of turning into 0; row 0 becomes 1.
int index_of_row(int row) {
    return row < 0 ? none : row + 1;
}

QComboBox* box_of(const DropDownListBox& list) {
    return widget_as<QComboBox>(list);
}

class Rows : public QTreeWidget {
public:
    ListView* owner = nullptr;

protected:
    // The index is taken before Qt handles the press, because that may raise itemchanged, whose
    // handler can alter the rows. A press beside the items is kept from Qt, so the selection
    // stays, and clicked is raised with -1.
    void mousePressEvent(QMouseEvent* event) override {
        const int index = index_of_row(indexAt(event->pos()).row());
        if (index != none)
            QTreeWidget::mousePressEvent(event);
        if (event->button() == Qt::LeftButton)
            owner->on_clicked.guarded(index);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            owner->on_doubleclicked.guarded(index_of_row(indexAt(event->pos()).row()));
    }
};

Rows* rows_of(const ListView& list) {
    return widget_as<Rows>(list);
}

} // namespace

DropDownListBox::DropDownListBox(const QStringList& items) : TextField(new QComboBox, {400, 88}) {
    QComboBox* box = box_of(*this);
    box->setMaximumHeight(theme::scaled(21));
    box->setMaxVisibleItems(16);
    // Otherwise Enter in an editable box would add the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setItemDelegate(new QStyledItemDelegate(box));
    QPalette palette = box->palette();
    // The placeholder carries real text here, so it must not look like a greyed hint.
    palette.setColor(QPalette::PlaceholderText, theme::text);
    box->setPalette(palette);
    for (const QString& item : items)
        AddItem(item);
    // Qt emits activated for the user's choice only. The choice replaces what was typed, so
    // selectionchanged is raised and no modified follows for that typing.
    QObject::connect(box, &QComboBox::activated, box, [this](int row) {
        forget_typing();
        on_selectionchanged.guarded(row + 1);
    });
}

void DropDownListBox::SetAllowEdit(bool allow) {
    QComboBox* box = box_of(*this);
    if (allow == box->isEditable())
        return;
    // The text is held in a different place in each mode, so it is read before the switch and set
    // again after it.
    const QString text = Text();
    box->setEditable(allow);
    if (allow) {
        // Completing would turn the code "li" into a remembered "lisi".
        box->setCompleter(nullptr);
        // Qt makes a new line edit each time the box becomes editable, so the connection is made
        // anew as well.
        QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [this] { note_typing(); });
    }
    SetText(text);
}

void DropDownListBox::SetSorted(bool sorted) {
    sorted_ = sorted;
    // Sorting works by adding each item again under the new setting, so sorted_ is set first.
    // Reset clears the choice and the shown text, and they are not restored. Turning sorting off
    // keeps the present order.
    std::vector<std::pair<QString, Value>> items;
    for (int index = 1; index <= TotalItems(); ++index)
        items.emplace_back(Text(index), ItemData(index));
    Reset();
    for (const auto& [text, data] : items)
        AddItem(text, data);
}

int DropDownListBox::AddItem(const QString& text, const Value& data) {
    QComboBox* box = box_of(*this);
    int row = box->count();
    // Looks from the end for the place, so an item goes after those that compare equal. Adding "b"
    // to "a", "c" passes "c" only, inserts at row 1 and returns 2.
    while (sorted_ && row > 0 && gbk::compare(box->itemText(row - 1), text) > 0)
        --row;
    const bool first = box->count() == 0;
    const QString shown = Text();
    box->insertItem(row, text, QVariant::fromValue(data));
    // Qt chooses the first item that it is given.
    if (first) {
        SelectItem(0);
        // The text shown before is set again; if the new item is that very text, SetText now
        // selects it.
        if (!shown.isEmpty())
            SetText(shown);
    }
    return row + 1;
}

void DropDownListBox::DeleteItem(int index) {
    // The choice is dropped before the removal, or Qt would move it to a neighbouring item.
    if (index == SelectedIndex())
        SelectItem(0);
    box_of(*this)->removeItem(index - 1);
}

void DropDownListBox::Reset() {
    box_of(*this)->clear();
    SelectItem(0);
}

int DropDownListBox::TotalItems() const {
    return box_of(*this)->count();
}

QString DropDownListBox::Text(int index) const {
    return box_of(*this)->itemText(index - 1);
}

Value DropDownListBox::ItemData(int index) const {
    return box_of(*this)->itemData(index - 1).value<Value>();
}

int DropDownListBox::FindItem(const QString& beginning, int after) const {
    const int total = TotalItems();
    // With 5 items and after = 4 the order is 5, 1, 2, 3, 4, so the item at `after` is tried last.
    // An empty beginning would match every item, so it finds none.
    for (int step = 0; step < total && !beginning.isEmpty(); ++step) {
        const int index = (std::max(after, 0) + step) % total + 1;
        if (Text(index).startsWith(beginning, Qt::CaseInsensitive))
            return index;
    }
    return none;
}

void DropDownListBox::SelectItem(int index) {
    QComboBox* box = box_of(*this);
    box->setPlaceholderText({});
    // Index 0 becomes row -1, Qt's "no choice", and Text(0) is empty, so an edit line is emptied
    // as well.
    box->setCurrentIndex(index - 1);
    box->setEditText(Text(index));
    forget_typing();
}

int DropDownListBox::SelectItem(const QString& beginning, int after) {
    const int index = FindItem(beginning, after);
    if (index != none)
        SelectItem(index);
    return index;
}

int DropDownListBox::SelectedIndex() const {
    const int index = index_of_row(box_of(*this)->currentIndex());
    // In an editable box the user can type over a chosen item while Qt keeps its row; the item
    // counts as selected only while its text is still the one shown.
    return Text(index) == Text() ? index : none;
}

QString DropDownListBox::Text() const {
    const QComboBox* box = box_of(*this);
    return box->isEditable() || box->currentIndex() >= 0 ? box->currentText() : box->placeholderText();
}

void DropDownListBox::SetText(const QString& text) {
    QComboBox* box = box_of(*this);
    const int row = box->findText(text);
    // Comes first because it wipes both the placeholder and the edit line. A text not in the list
    // gives row -1 and so clears the choice; of items with the same text the first is chosen.
    SelectItem(row + 1);
    if (box->isEditable())
        box->setEditText(text);
    else if (row < 0 && !text.isEmpty())
        box->setPlaceholderText(text);
}

ListView::ListView(QStringList pictures)
    : StyledControl(new Rows, {494, 360}), pictures_(std::move(pictures)) {
    Rows* rows = rows_of(*this);
    rows->owner = this;
    rows->setRootIsDecorated(false);
    rows->setUniformRowHeights(true);
    rows->setHeaderHidden(true);
    rows->header()->setSectionsMovable(false);
    // A column added 0 wide is there to carry its texts, not to be seen.
    rows->header()->setMinimumSectionSize(0);
    show_selection_quietly(*rows);
    // An emptied selection raises nothing.
    QObject::connect(rows, &QTreeWidget::itemSelectionChanged, rows, [this] {
        if (SelectedIndex() != none)
            on_itemchanged.guarded(SelectedIndex());
    });
}

void ListView::SetBorder(Border border) {
    rows_of(*this)->setFrameShape(border == Border::None ? QFrame::NoFrame : QFrame::StyledPanel);
}

int ListView::AddColumn(const QString& heading, Alignment alignment, int width) {
    Rows* rows = rows_of(*this);
    const int column = TotalColumns();
    alignments_.push_back(alignment);
    // The tree gains the column when its header item is given a text there.
    rows->headerItem()->setText(column, heading);
    rows->headerItem()->setTextAlignment(column, to_qt_alignment(alignment));
    // Qt would not shrink the last column below a width set for it, so a column gets its own once another
    // follows.
    if (column > 0)
        rows->setColumnWidth(column - 1, pixels_x(last_width_));
    last_width_ = width;
    rows->setHeaderHidden(false);
    return column + 1;
}

int ListView::AddItem(const ListViewItem& item) {
    auto* row = new QTreeWidgetItem(item.Label.split('\t'));
    row->setIcon(0, listed_picture(pictures_, item.PictureIndex));
    // Only the columns present now are aligned, so columns are to be added before items.
    for (int column = 0; column < TotalColumns(); ++column)
        row->setTextAlignment(column, to_qt_alignment(alignments_[column]));
    // items_[n] belongs to row n of the tree; adding and deleting change both. The label is kept
    // whole, tabs included.
    items_.push_back(item);
    rows_of(*this)->addTopLevelItem(row);
    return TotalItems();
}

std::optional<ListViewItem> ListView::GetItem(int index) const {
    if (index < 1 || index > TotalItems())
        return std::nullopt;
    return items_[index - 1];
}

void ListView::DeleteItem(int index) {
    if (!GetItem(index))
        return;
    const int selected = SelectedIndex();
    {
        // Qt picks a new selection by itself during the removal; that must not reach itemchanged.
        const QSignalBlocker silence(widget());
        delete rows_of(*this)->takeTopLevelItem(index - 1);
    }
    items_.erase(items_.begin() + index - 1);
    // With 5 selected, deleting 2 selects 4, the same item at its new index. Deleting 3, selected
    // as the last of three, selects 2. Deleting the only item gives 0, which selects nothing.
    SelectItem(selected > index ? selected - 1 : std::min(selected, TotalItems()));
    // SelectItem is silent, so the event is raised here, also when just the index of the selected
    // item has moved.
    if (selected >= index && SelectedIndex() != none)
        on_itemchanged(SelectedIndex());
}

void ListView::DeleteItems() {
    const QSignalBlocker silence(widget());
    rows_of(*this)->clear();
    items_.clear();
}

int ListView::FindItem(const QString& label) const {
    // The label is compared as a whole, with its tabs, not by its first column.
    const auto found = std::ranges::find(items_, label, &ListViewItem::Label);
    return found == items_.end() ? none : int(found - items_.begin()) + 1;
}

int ListView::SelectedIndex() const {
    // Without a selection value(0) is an invalid index, whose row is -1.
    return index_of_row(rows_of(*this)->selectionModel()->selectedRows().value(0).row());
}

void ListView::SelectItem(int index) {
    Rows* rows = rows_of(*this);
    const QSignalBlocker silence(rows);
    rows->clearSelection();
    // An index out of range gives a null item, which leaves nothing selected.
    rows->setCurrentItem(rows->topLevelItem(index - 1), 0,
                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

ListBox::ListBox(const QStringList& items) {
    for (const QString& item : items)
        AddItem(item);
}

int ListBox::AddItem(const QString& text, int picture_index) {
    return ListView::AddItem({text, {}, picture_index});
}

QString ListBox::Text(int index) const {
    // An index out of range, such as the -1 of no selection, gives an empty text.
    return GetItem(index).value_or(ListViewItem()).Label;
}

} // namespace riri
