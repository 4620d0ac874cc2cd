#pragma once

#include "runtime/ui/controls/edits.h"

#include <QStringList>

#include <optional>

namespace riri {

// Items count from 1, and -1 is none. Choosing an item from code raises no event.

/// A field with a list that drops down. The height of its place may include the list.
class DropDownListBox : public TextField {
public:
    explicit DropDownListBox(const QStringList& items = {});

    /// Lets the user type a text that is not in the list.
    void SetAllowEdit(bool allow);
    /// Keeps the items in the order of their texts, instead of the order in which they were added.
    void SetSorted(bool sorted);

    /// The data goes with its item, so that items of one text can be told apart.
    int AddItem(const QString& text, const Value& data = {});
    void DeleteItem(int index);
    void Reset();
    int TotalItems() const;
    QString Text(int index) const;
    /// Null for an item added without data, and for none.
    Value ItemData(int index) const;
    /// The first item after `after`, going round, that begins with the text in any case.
    int FindItem(const QString& beginning, int after = 0) const;

    /// 0 clears the choice.
    void SelectItem(int index);
    /// Selects what `FindItem` finds, and returns it.
    int SelectItem(const QString& beginning, int after = 0);
    int SelectedIndex() const;
    QString Text() const;
    /// Shows the text, whether or not it is in the list.
    void SetText(const QString& text);

    virtual void selectionchanged(int /*index*/) {}
    RIRI_EVENT(DropDownListBox, selectionchanged);

private:
    bool sorted_ = false;
};

struct ListViewItem {
    /// Tabs part the texts of its columns.
    QString Label;
    Value Data;
    int PictureIndex = 1;
};

/// Items with a small picture each, under column headings once it has columns. One can be selected.
class ListView : public StyledControl {
public:
    /// The names of the pictures that `PictureIndex` counts.
    explicit ListView(QStringList pictures = {});

    void SetPictures(QStringList pictures) { pictures_ = std::move(pictures); }
    void SetBorder(Border border);
    /// The width is in layout units, and 0 hides the column; the last column takes whatever room is left.
    int AddColumn(const QString& heading, Alignment alignment, int width);
    int TotalColumns() const { return int(alignments_.size()); }

    int AddItem(const ListViewItem& item);
    std::optional<ListViewItem> GetItem(int index) const;
    /// The selection passes to a neighbour, for which `itemchanged` is raised.
    void DeleteItem(int index);
    void DeleteItems();
    int TotalItems() const { return int(items_.size()); }
    /// The first item with exactly that label.
    int FindItem(const QString& label) const;
    int SelectedIndex() const;
    void SelectItem(int index);

    /// That item has become the selected one.
    virtual void itemchanged(int /*index*/) {}
    /// The index is -1 beside the items.
    virtual void clicked(int /*index*/) {}
    virtual void doubleclicked(int /*index*/) {}
    RIRI_EVENT(ListView, itemchanged);
    RIRI_EVENT(ListView, clicked);
    RIRI_EVENT(ListView, doubleclicked);

    QStringList picture_names() const override { return pictures_; }

private:
    QStringList pictures_;
    std::vector<Alignment> alignments_;
    int last_width_ = 0;
    std::vector<ListViewItem> items_;
};

/// A plain list of texts: a list view without columns.
class ListBox : public ListView {
public:
    explicit ListBox(const QStringList& items = {});

    int AddItem(const QString& text, int picture_index = 1);
    QString Text(int index) const;
    QString SelectedItem() const { return Text(SelectedIndex()); }
};

} // namespace riri
