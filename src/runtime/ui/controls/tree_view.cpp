/*
 * Keeps a tree of numbered items on a QTreeWidget and lets scripts refuse both a selection and an
 * expansion. A map leads from each handle to its Branch, which holds the item's data beside the
 * row that Qt draws. Clicks and keys end in `SelectItem` or `prepare_expansion`, which also serve
 * the public methods, so both ways raise the same events. A click on an arrow expands the row
 * first and undoes that on refusal, whereas `ExpandItem` asks first.
 */
#include "runtime/ui/controls/tree_view.h"

#include "runtime/ui/controls/styling.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTreeWidget>

#include <unordered_map>

namespace riri {
namespace {

constexpr TreeHandle none = -1;

// `append` puts nothing but these into the tree, which is what the unchecked casts from
// QTreeWidgetItem rely on. The invisible root is not one, so it must not reach `handle_of`.
struct Branch : QTreeWidgetItem {
    TreeViewItem item;
};

TreeHandle handle_of(const QTreeWidgetItem* branch) {
    return branch ? static_cast<const Branch*>(branch)->item.ItemHandle : none;
}

} // namespace

/// Qt only moves the cursor here. The selection changes in `SelectItem` alone, where it can be refused.
class TreeView::Widget : public QTreeWidget {
public:
    Widget() {
        setHeaderHidden(true);
        setUniformRowHeights(true);
        setExpandsOnDoubleClick(false);
        header()->setStretchLastSection(false);
        header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        show_selection_quietly(*this);
        // Qt emits this for expansions by code as well; `expanding_` singles out those that `open`
        // makes, whose events are already dealt with.
        connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* branch) {
            if (!expanding_)
                expand_for_user(handle_of(branch));
        });
    }

    TreeView* owner = nullptr;
    QStringList pictures;
    TreeHandle selected = 0;

    // Null for 0 and -1 too, since handles start at 1.
    Branch* find(TreeHandle handle) const {
        const auto found = branches_.find(handle);
        return found == branches_.end() ? nullptr : found->second;
    }
    QTreeWidgetItem* find_parent(TreeHandle handle) const {
        return handle == 0 ? invisibleRootItem() : find(handle);
    }
    QTreeWidgetItem* above(const Branch& branch) const {
        return branch.parent() ? branch.parent() : invisibleRootItem();
    }

    // The number and level are set before `change`, which carries them over into the new item. The
    // counter only goes up, so a deleted item's handle is not given out again.
    TreeHandle append(QTreeWidgetItem& parent, int level, TreeViewItem item) {
        auto* branch = new Branch;
        branch->item.ItemHandle = ++last_handle_;
        branch->item.Level = level;
        branches_.emplace(last_handle_, branch);
        change(*branch, std::move(item));
        parent.addChild(branch);
        return last_handle_;
    }

    // The tree's own fields are copied out of the old item before it is overwritten; whatever the
    // caller put in them is lost.
    void change(Branch& branch, TreeViewItem item) {
        item.ItemHandle = branch.item.ItemHandle;
        item.Level = branch.item.Level;
        item.ExpandedOnce = branch.item.ExpandedOnce;
        branch.item = std::move(item);
        dress(branch);
    }

    // With PictureIndex 2 and SelectedPictureIndex 5 the row shows picture 5 while selected and 2
    // otherwise. It must run again whenever the item, the selection or the picture list changes.
    void dress(Branch& branch) const {
        const TreeViewItem& item = branch.item;
        const bool marked = item.ItemHandle == selected && item.SelectedPictureIndex > 0;
        branch.setText(0, item.Label);
        branch.setIcon(0, listed_picture(pictures, marked ? item.SelectedPictureIndex : item.PictureIndex));
        branch.setChildIndicatorPolicy(item.Children ? QTreeWidgetItem::ShowIndicator
                                                     : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    }

    // `forget` walks the children, so it has to come before the delete, which destroys them along
    // with the branch. Meanwhile `deleting_` keeps the view from reacting as Qt moves the cursor
    // off the dying row.
    void remove(Branch& branch) {
        forget(branch);
        const QScopedValueRollback deleting(deleting_, true);
        delete &branch;
    }

    void open(Branch& branch) {
        const QScopedValueRollback expanding(expanding_, true);
        branch.setExpanded(true);
    }

    // The exchange runs first, so `selected` is already new when both rows are dressed. Going from
    // 3 to 7 dresses 3, which loses its selected picture, and then 7, which gains it.
    void mark(TreeHandle handle) {
        for (const TreeHandle changed : {std::exchange(selected, handle), handle})
            if (Branch* branch = find(changed))
                dress(*branch);
        show_selection();
    }

protected:
    // Keys and clicks thus leave the highlight alone; `show_selection` passes its own flags and is
    // not held back by this.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex&, const QEvent*) const override {
        return QItemSelectionModel::NoUpdate;
    }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        if (!deleting_)
            QTreeWidget::currentChanged(current, previous);
    }

    // Rows reach the right edge, and a label that is longer still can be scrolled to.
    void resizeEvent(QResizeEvent* event) override {
        header()->setMinimumSectionSize(viewport()->width());
        resizeColumnToContents(0);
        QTreeWidget::resizeEvent(event);
    }

    // A press beside the labels or on an arrow goes to Qt, which handles the arrow. On an item Qt
    // gets nothing, so the cursor stays put until the selection is allowed.
    void mousePressEvent(QMouseEvent* event) override {
        const TreeHandle handle = item_under(event->pos());
        if (handle == none)
            QTreeWidget::mousePressEvent(event);
        else if (event->button() == Qt::LeftButton)
            select_for_user(handle);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() == Qt::NoButton)
            QTreeWidget::mouseMoveEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const TreeHandle handle = item_under(event->pos());
        // Treated as another plain press, so that quick clicks on an arrow each count.
        if (handle == none)
            return QTreeWidget::mousePressEvent(event);
        if (event->button() != Qt::LeftButton)
            return;
        owner->on_doubleclicked.guarded(handle);
        Branch* branch = find(handle);
        // `expanding_` is not set here, so opening the row goes through `expand_for_user` and can
        // still be refused.
        if (branch && owner->is_alive() && (branch->item.Children || branch->childCount() > 0))
            branch->setExpanded(!branch->isExpanded());
    }

    void keyPressEvent(QKeyEvent* event) override {
        // In Qt this key expands everything below the current item.
        if (event->key() == Qt::Key_Asterisk)
            return;
        const TreeHandle before = handle_of(currentItem());
        const bool starts_selecting = event->key() == Qt::Key_Down || event->key() == Qt::Key_Space;
        // With nothing selected, the first Down or Space takes the item under the cursor instead
        // of moving past it.
        if (selected == 0 && before != none && starts_selecting)
            return select_for_user(before);
        QTreeWidget::keyPressEvent(event);
        // Qt has moved the cursor already; if the script refuses, `select_for_user` puts it back
        // on the old selection.
        if (const TreeHandle after = handle_of(currentItem()); after != before && !is_enter(event->key()))
            select_for_user(after);
    }

private:
    /// None over the arrow that expands it.
    TreeHandle item_under(QPoint point) const {
        const QTreeWidgetItem* branch = itemAt(point);
        return branch && point.x() >= visualItemRect(branch).left() ? handle_of(branch) : none;
    }

    // Drops the whole subtree from the map, so no handle leads to a deleted row. If the selected
    // item is in it, the selection becomes 0 without an event.
    void forget(const QTreeWidgetItem& branch) {
        for (int child = 0; child < branch.childCount(); ++child)
            forget(*branch.child(child));
        if (handle_of(&branch) == selected)
            selected = 0;
        branches_.erase(handle_of(&branch));
    }

    void show_selection() {
        if (Branch* branch = find(selected))
            setCurrentItem(branch, 0, QItemSelectionModel::ClearAndSelect);
    }

    void select_for_user(TreeHandle handle) {
        bool done = false;
        run_script([&] { done = owner->SelectItem(handle); });
        if (!done)
            show_selection();
    }

    // The row is already open when this runs, so a refusal has to close it again.
    void expand_for_user(TreeHandle handle) {
        bool allowed = false;
        run_script([&] { allowed = owner->prepare_expansion(handle); });
        if (!allowed)
            owner->CollapseItem(handle);
    }

    std::unordered_map<TreeHandle, Branch*> branches_;
    TreeHandle last_handle_ = 0;
    bool expanding_ = false;
    bool deleting_ = false;
};

TreeView::TreeView(QStringList pictures) : StyledControl(new Widget, {494, 360}) {
    tree().owner = this;
    SetPictures(std::move(pictures));
}

TreeView::Widget& TreeView::tree() const {
    return *widget_as<Widget>(*this);
}

void TreeView::SetPictures(QStringList pictures) {
    tree().pictures = std::move(pictures);
    for (QTreeWidgetItemIterator branch(&tree()); *branch; ++branch)
        tree().dress(*static_cast<Branch*>(*branch));
}

void TreeView::SetLinesAtRoot(bool shown) {
    tree().setRootIsDecorated(shown);
}

QStringList TreeView::picture_names() const {
    return tree().pictures;
}

TreeHandle TreeView::InsertItemLast(TreeHandle parent, TreeViewItem item) {
    QTreeWidgetItem* holder = tree().find_parent(parent);
    if (!holder)
        return none;
    // A root gets level 1, and a child of a level 2 item gets 3.
    return tree().append(*holder, parent == 0 ? 1 : tree().find(parent)->item.Level + 1, std::move(item));
}

TreeHandle TreeView::InsertItemLast(TreeHandle parent, const QString& label, int picture_index) {
    return InsertItemLast(parent, {.Label = label, .PictureIndex = picture_index});
}

std::optional<TreeViewItem> TreeView::GetItem(TreeHandle handle) const {
    const Branch* branch = tree().find(handle);
    if (!branch)
        return std::nullopt;
    TreeViewItem item = branch->item;
    // The stored copy is not kept up to date, so the answer comes from the row itself.
    item.Expanded = branch->isExpanded();
    return item;
}

bool TreeView::SetItem(TreeHandle handle, TreeViewItem item) {
    Branch* branch = tree().find(handle);
    if (branch)
        tree().change(*branch, std::move(item));
    return branch;
}

bool TreeView::DeleteItem(TreeHandle handle) {
    if (handle == 0)
        delete_children(0);
    else if (Branch* branch = tree().find(handle))
        tree().remove(*branch);
    else
        return false;
    return true;
}

void TreeView::delete_children(TreeHandle parent) {
    // Goes over a list of handles taken beforehand, because each deletion shifts the remaining
    // children.
    for (const TreeHandle child : children(parent))
        DeleteItem(child);
}

TreeHandle TreeView::FindItem(TreeNavigation where, TreeHandle from) const {
    if (where == TreeNavigation::Root || (where == TreeNavigation::Child && from == 0))
        return handle_of(tree().topLevelItem(0));
    if (where == TreeNavigation::Current)
        return handle_of(tree().find(tree().selected));
    Branch* branch = tree().find(from);
    if (!branch)
        return none;
    if (where == TreeNavigation::Parent)
        return handle_of(branch->parent());
    if (where == TreeNavigation::Child)
        return handle_of(branch->child(0));
    const QTreeWidgetItem* parent = tree().above(*branch);
    // Qt answers null for a position out of range, so both Next of the last sibling and Previous
    // of the first (position -1) give -1.
    return handle_of(parent->child(parent->indexOfChild(branch) + (where == TreeNavigation::Next ? 1 : -1)));
}

std::vector<TreeHandle> TreeView::children(TreeHandle parent) const {
    std::vector<TreeHandle> handles;
    if (const QTreeWidgetItem* holder = tree().find_parent(parent))
        for (int child = 0; child < holder->childCount(); ++child)
            handles.push_back(handle_of(holder->child(child)));
    return handles;
}

// Any script may delete any item or close the window, so a handle is looked up again after each event.

bool TreeView::SelectItem(TreeHandle handle) {
    if (!tree().find(handle) || !is_alive())
        return false;
    if (handle == tree().selected)
        return true;
    if (on_selectionchanging(tree().selected, handle) == 1 || !tree().find(handle) || !is_alive())
        return false;
    // Opens the ancestors from the nearest up to the root, without raising `itempopulate` or
    // `itemexpanding`.
    for (QTreeWidgetItem* above = tree().find(handle)->parent(); above; above = above->parent()) {
        // It has its children already, and filling it again would delete the very item being selected.
        static_cast<Branch*>(above)->item.ExpandedOnce = true;
        tree().open(*static_cast<Branch*>(above));
    }
    // Read only now, as the script may have deleted the old item during `selectionchanging`, which
    // makes this 0.
    const TreeHandle old_handle = tree().selected;
    tree().mark(handle);
    on_selectionchanged(old_handle, handle);
    return true;
}

// The handle must exist on entry. `ExpandedOnce` is set only after consent, so a refused item
// raises `itempopulate` again at the next try.
bool TreeView::prepare_expansion(TreeHandle handle) {
    if (!tree().find(handle)->item.ExpandedOnce && tree().find(handle)->item.Children)
        on_itempopulate(handle);
    if (!is_alive() || !tree().find(handle) || on_itemexpanding(handle) == 1 || !tree().find(handle))
        return false;
    tree().find(handle)->item.ExpandedOnce = true;
    return true;
}

bool TreeView::ExpandItem(TreeHandle handle) {
    const Branch* branch = tree().find(handle);
    if (!branch || (branch->childCount() == 0 && !branch->item.Children))
        return false;
    if (branch->isExpanded())
        return true;
    if (!prepare_expansion(handle))
        return false;
    tree().open(*tree().find(handle));
    return true;
}

void TreeView::ExpandAll(TreeHandle handle) {
    // The children are listed after `ExpandItem`, so those that `itempopulate` has just inserted
    // are expanded too. A refused item is skipped with everything below it.
    if (handle == 0 || ExpandItem(handle))
        for (const TreeHandle child : children(handle))
            ExpandAll(child);
}

// `ExpandedOnce` stays set, so expanding again raises `itemexpanding` but not `itempopulate`.
void TreeView::CollapseItem(TreeHandle handle) {
    if (Branch* branch = tree().find(handle))
        branch->setExpanded(false);
}

} // namespace riri
