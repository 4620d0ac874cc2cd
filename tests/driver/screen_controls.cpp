/*
 * Turns requests that name a control and a caption into mouse clicks and key strokes on the Qt
 * widgets, and reads back what those widgets show. An action obtains its widget through
 * hands::reach, works out a point or a number of key presses, and sends them through hands or
 * press. Trees and list views share one route: walk_to follows a path label by label, clicking
 * arrows as it goes, and aim_at_item turns the item it ends at into a point. A name or caption
 * that cannot be found ends the test through give_up, so the code after a lookup can rely on its
 * result.
 */
#include "driver/screen.h"

#include "driver/hands.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/internal/bridge.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTabBar>
#include <QTreeWidget>

namespace riri {
namespace {

// Trees and list views both stand on a QTreeWidget, so one set of helpers serves them; any other
// control ends the test here.
QTreeWidget& view_of(const Control& control) {
    auto* view = qobject_cast<QTreeWidget*>(control.widget());
    if (!view)
        give_up(control.ClassName() + " is no tree or list");
    return *view;
}

/// Those not inside a collapsed item, from the top.
std::vector<QTreeWidgetItem*> shown_items(const QTreeWidget& view, const QTreeWidgetItem* under = nullptr) {
    std::vector<QTreeWidgetItem*> items;
    under = under ? under : view.invisibleRootItem();
    for (int position = 0; position < under->childCount(); ++position) {
        QTreeWidgetItem* item = items.emplace_back(under->child(position));
        // An item comes before its children: A, expanded and holding A1, followed by B gives A,
        // A1, B. The item passed as under is not in the result, and its own children are listed
        // even while it is folded.
        if (item->isExpanded())
            std::ranges::copy(shown_items(view, item), std::back_inserter(items));
    }
    return items;
}

QStringList labels_of(const std::vector<QTreeWidgetItem*>& items) {
    QStringList labels;
    for (const QTreeWidgetItem* item : items)
        labels << item->text(0);
    return labels;
}

/// The very text if it is there, otherwise the first that holds it.
int position_of(const QString& wanted, const QStringList& texts, const Control& control) {
    // With "车间" wanted, the texts "一车间" and "车间" give 1, the exact one, while "一车间" and "二车间" give
    // 0. Without a match the wanted text itself comes back, which fails the check that follows.
    const QString match = texts.contains(wanted) ? wanted : texts.filter(wanted).value(0, wanted);
    if (!texts.contains(match))
        give_up(QString("%1 shows no \"%2\" among: %3").arg(control.ClassName(), wanted, texts.join(", ")));
    return int(texts.indexOf(match));
}

QRect bring_into_view(QTreeWidget& view, const QTreeWidgetItem& item) {
    view.scrollToItem(&item);
    // The part of the item inside the viewport, in the viewport's coordinates, so that the centre
    // of an item wider than the view can still be clicked.
    return view.visualItemRect(&item) & view.viewport()->rect();
}

void click_arrow(QTreeWidget& view, const QTreeWidgetItem& item) {
    const QRect area = bring_into_view(view, item);
    // The arrow lies in the indentation before the item: with an indentation of 20 and an item
    // that starts at 40, the click lands at 30.
    hands::click(*view.viewport(), {area.left() - view.indentation() / 2, area.center().y()});
}

/// Expands the items on the way to the last one of the path.
QTreeWidgetItem& walk_to(const Control& control, const QString& path) {
    hands::reach(control);
    QTreeWidget& view = view_of(control);
    QTreeWidgetItem* item = nullptr;
    for (const QString& label : path.split(" > ")) {
        if (item && !item->isExpanded())
            click_arrow(view, *item);
        // Listed after the click on the arrow, so that children added while the item expands are
        // found too. The first label is sought among all the items shown, at whatever depth, and
        // each later one only below the item before it.
        const auto items = shown_items(view, item);
        item = items[position_of(label, labels_of(items), control)];
    }
    // Never null: split gives at least one label, and position_of returns only when it has a
    // match.
    return *item;
}

QPoint aim_at_item(const Control& control, const QString& path) {
    // The path is walked before the item is scrolled to, because expanding moves the items below.
    return bring_into_view(view_of(control), walk_to(control, path)).center();
}

} // namespace

Screen& Screen::type(const QString& field, const QString& text) {
    const Ref<Control> target = &control<TextField>(field);
    QWidget& widget = hands::reach(*target);
    if (!widget.isEnabled())
        return *this;
    // A field that has the focus already is not clicked again. Otherwise the click goes to the
    // inner widget at that point, if there is one, with the point translated to its coordinates.
    if (!widget.hasFocus()) {
        const QPoint start(5, widget.height() / 2);
        QWidget* inner = widget.childAt(start);
        hands::click(inner ? *inner : widget, inner ? inner->mapFrom(&widget, start) : start);
    }
    // Keys go to whatever has the focus, so going on here would type into another control.
    if (focused() != target->ClassName())
        give_up(field + " does not take the focus");
    // Ctrl+A belongs to the frame's menu. Of each pair, one serves a single line and the other several.
    press(Key::End).press(Key::End, {.control = true});
    // The caret stands at the end now, so these select back to the start, and the next key
    // replaces the whole text.
    press(Key::Home, {.shift = true}).press(Key::Home, {.shift = true, .control = true});
    // An empty text sends no key that could replace the selection, so Delete has to remove it.
    return text.isEmpty() ? press(Key::Delete) : type_keys(text);
}

Screen& Screen::enter(const QString& field, const QString& text) {
    type(field, text);
    // What the typing sets off may close the window or move the focus, and a disabled field never
    // took it; Tab would then leave some other control. Whether the window is open is asked first,
    // as the other questions need it.
    return is_open() && focused() == find(field).ClassName() ? press(Key::Tab) : *this;
}

Screen& Screen::spin(const QString& field, int steps) {
    QWidget& widget = hands::reach(control<EditMask>(field));
    // The arrows sit one above the other at the right edge. In a field 24 high, up is clicked at 6
    // and down at 18; zero steps click nothing.
    for (int step = 0; step < std::abs(steps); ++step)
        hands::click(widget, {widget.width() - 6, widget.height() * (steps > 0 ? 1 : 3) / 4});
    return *this;
}

Screen& Screen::pick(const QString& list, const QString& item) {
    auto& box = static_cast<QComboBox&>(hands::reach(control<DropDownListBox>(list)));
    // Looked up before the list is found to be disabled, so an item that is not there fails the
    // test in either case.
    const int row = position_of(item, items(list), find(list));
    if (!box.isEnabled())
        return *this;
    hands::click(box, {box.width() - 6, box.height() / 2});
    // Starts from the first entry whatever was chosen before, so that row counts the Down presses:
    // the third entry has row 2 and takes two.
    press(Key::Home);
    for (int step = 0; step < row; ++step)
        press(Key::Down);
    return press(Key::Enter);
}

QList<QStringList> Screen::tab_rows(const QString& tab) const {
    QList<QTabBar*> rows =
        hands::reach(control<Tab>(tab)).findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    rows.removeIf([](const QTabBar* row) { return !row->isVisible(); });
    // Children come in no order that tells where they stand, so the rows are sorted by their
    // height on the screen.
    std::ranges::sort(rows, {}, [](const QTabBar* row) { return row->y(); });
    QList<QStringList> captions;
    for (const QTabBar* row : rows) {
        QStringList shown;
        for (int index = 0; index < row->count(); ++index)
            if (row->isTabVisible(index) && row->rect().contains(row->tabRect(index)))
                shown << row->tabText(index);
        // A row with no tab wholly in view still counts, as an empty list.
        captions << shown;
    }
    return captions;
}

/// On several rows of tabs, the n-th page of a caption is its n-th tab among all the rows, in their order.
Screen& Screen::select_page(const QString& tab, const QString& caption) {
    const QStringList pages = items(tab);
    int same_before = int(pages.mid(0, position_of(caption, pages, find(tab))).count(caption));
    for (QTabBar* bar :
         hands::reach(control<Tab>(tab)).findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
        for (int index = 0; bar->isVisible() && index < bar->count(); ++index)
            if (bar->isTabVisible(index) && bar->tabText(index) == caption && same_before-- == 0) {
                hands::click(*bar, bar->tabRect(index).center());
                return *this;
            }
    give_up(tab + " shows no tab " + caption);
}

Screen& Screen::click_item(const QString& control, const QString& path) {
    const QPoint point = aim_at_item(find(control), path);
    // The point is in the viewport's coordinates, so the viewport gets the click and not the tree
    // around it.
    hands::click(*view_of(find(control)).viewport(), point);
    return *this;
}

Screen& Screen::double_click_item(const QString& control, const QString& path) {
    const QPoint point = aim_at_item(find(control), path);
    hands::double_click(*view_of(find(control)).viewport(), point);
    return *this;
}

Screen& Screen::expand(const QString& tree, const QString& path) {
    // An expanded item is left alone, since a click on its arrow would fold it.
    if (const QTreeWidgetItem& item = walk_to(find(tree), path); !item.isExpanded())
        click_arrow(view_of(find(tree)), item);
    return *this;
}

bool Screen::shows_arrow(const QString& tree, const QString& path) const {
    const QTreeWidgetItem& item = walk_to(find(tree), path);
    // An item at the top has no arrow when the view does not decorate its root, even if it has
    // children.
    if (!item.parent() && !view_of(find(tree)).rootIsDecorated())
        return false;
    // An item may show the arrow before it has children, when they are to be filled in on
    // expanding.
    return item.childCount() > 0 || item.childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

// Tries the kinds of control in turn; what is none of them must be a tree or a list view, or
// view_of ends the test.
QString Screen::text(const QString& name) const {
    const Control* shown = &find(name);
    if (const auto* label = dynamic_cast<const StaticText*>(shown))
        return label->Text();
    if (const auto* group = dynamic_cast<const GroupBox*>(shown))
        return group->Text();
    if (const auto* button = dynamic_cast<const Button*>(shown))
        return button->Text().trimmed();
    if (const auto* edit = dynamic_cast<const SingleLineEdit*>(shown))
        return edit->Text();
    if (const auto* edit = dynamic_cast<const MultiLineEdit*>(shown))
        return edit->Text();
    if (const auto* list = dynamic_cast<const DropDownListBox*>(shown))
        return list->Text();
    if (const auto* tab = dynamic_cast<const Tab*>(shown))
        return tab->page(tab->SelectedTab()).Text();
    // Nothing selected gives a null pointer here, and so an empty text.
    const QTreeWidgetItem* selected = view_of(*shown).selectedItems().value(0);
    return selected ? selected->text(0) : QString();
}

QStringList Screen::items(const QString& name) const {
    const Control* shown = &find(name);
    QStringList texts;
    if (const auto* list = dynamic_cast<const DropDownListBox*>(shown)) {
        // Entries and pages count from 1, but the list returned counts from 0, which is what
        // position_of and pick work with.
        for (int index = 1; index <= list->TotalItems(); ++index)
            texts << list->Text(index);
    } else if (const auto* tab = dynamic_cast<const Tab*>(shown)) {
        for (int index = 1; index <= tab->TotalPages(); ++index)
            texts << tab->page(index).Text();
    } else {
        texts = labels_of(shown_items(view_of(*shown)));
    }
    return texts;
}

bool Screen::is_checked(const QString& button) const {
    return widget_as<QAbstractButton>(control<Button>(button))->isChecked();
}

} // namespace riri
