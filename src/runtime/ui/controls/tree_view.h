#pragma once

#include "runtime/ui/controls/styled_control.h"

#include <QStringList>

#include <any>
#include <optional>

namespace riri {

/// Names an item of a tree, and is never used for another. 0 is the top, above the roots; -1 is no item.
using TreeHandle = int;

struct TreeViewItem {
    QString Label;
    std::any Data;
    int PictureIndex = 0;
    /// 0 keeps its ordinary picture.
    int SelectedPictureIndex = 0;
    /// Offers to expand although it has no children yet, which `itempopulate` then inserts.
    bool Children = false;

    // Filled in by the tree, and ignored by `SetItem`. A root has level 1.
    TreeHandle ItemHandle = 0;
    int Level = 0;
    bool Expanded = false;
    bool ExpandedOnce = false;

    /// Its data, if that is a `T`.
    template <class T>
    std::optional<T> data() const {
        const T* held = std::any_cast<T>(&Data);
        return held ? std::optional(*held) : std::nullopt;
    }
};

/// Where `FindItem` looks from an item. `Next` and `Previous` are siblings.
enum class TreeNavigation { Root, Current, Parent, Child, Next, Previous };

/// A tree that can be filled as it is expanded. It never selects an item by itself: not when it gets the
/// focus, nor when the selected item is deleted.
class TreeView : public StyledControl {
public:
    /// The names of the pictures that an item's indexes count, from 1.
    explicit TreeView(QStringList pictures = {});

    void SetPictures(QStringList pictures);
    /// Whether the roots have arrows, as at first. Without them the labels have more room.
    void SetLinesAtRoot(bool shown);

    /// -1 if there is no such parent.
    TreeHandle InsertItemLast(TreeHandle parent, TreeViewItem item);
    TreeHandle InsertItemLast(TreeHandle parent, const QString& label, int picture_index);
    std::optional<TreeViewItem> GetItem(TreeHandle handle) const;
    bool SetItem(TreeHandle handle, TreeViewItem item);
    /// With everything below it; 0 empties the tree.
    bool DeleteItem(TreeHandle handle);
    void delete_children(TreeHandle parent);
    TreeHandle FindItem(TreeNavigation where, TreeHandle from = 0) const;
    std::vector<TreeHandle> children(TreeHandle parent) const;

    /// Raises both selection events, unless it is selected already. False if it is refused or not there.
    bool SelectItem(TreeHandle handle);
    /// Raises `itempopulate` and `itemexpanding` at once, as a click does.
    bool ExpandItem(TreeHandle handle);
    void ExpandAll(TreeHandle handle);
    void CollapseItem(TreeHandle handle);

    /// The item is being expanded for the first time.
    virtual void itempopulate(TreeHandle /*handle*/) {}
    /// 1 keeps it collapsed.
    virtual int itemexpanding(TreeHandle /*handle*/) { return 0; }
    /// 1 keeps the old selection. `oldhandle` is 0 if there was none.
    virtual int selectionchanging(TreeHandle /*oldhandle*/, TreeHandle /*newhandle*/) { return 0; }
    virtual void selectionchanged(TreeHandle /*oldhandle*/, TreeHandle /*newhandle*/) {}
    virtual void doubleclicked(TreeHandle /*handle*/) {}
    RIRI_EVENT(TreeView, itempopulate);
    RIRI_EVENT(TreeView, itemexpanding);
    RIRI_EVENT(TreeView, selectionchanging);
    RIRI_EVENT(TreeView, selectionchanged);
    RIRI_EVENT(TreeView, doubleclicked);

    QStringList picture_names() const override;

private:
    class Widget;
    Widget& tree() const;
    bool prepare_expansion(TreeHandle handle);
};

} // namespace riri
