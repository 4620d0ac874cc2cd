/*
 * Carries out the random clerk's single moves: each picks a usable control by the dice, prints
 * what it is about to do and then acts through `hands`. Entries in DataWindows and text fields end
 * in type(), aimed mouse actions in use_mouse(), and lists or menus that open in use_popup(). A
 * move that finds nothing to work on returns false, and the caller rolls again. A click or key can
 * run handlers that close the window or destroy a control, which is why Ref is used and tested
 * between actions.
 */
#include "common/search_bar/u_cm_fastsite.h"
#include "driver/hands.h"
#include "driver/stage.h"
#include "random_clerk/entries.h"
#include "random_clerk/random_clerk.h"
#include "runtime/ui/controls.h"
#include "runtime/ui/dwview/view.h"
#include "runtime/ui/internal/bridge.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QTabBar>
#include <QTreeView>

namespace riri {
namespace {

template <class Kind>
void collect_usable(const Control& parent, std::vector<Kind*>& found) {
    for (Control* control : parent.Controls()) {
        // A hidden or disabled control is left out together with everything inside it.
        if (!control->widget()->isVisible() || !control->widget()->isEnabled())
            continue;
        // Takes derived classes too, so asking for Control yields every usable control.
        if (auto* wanted = dynamic_cast<Kind*>(control))
            found.push_back(wanted);
        collect_usable(*control, found);
    }
}

/// One of the window's shown and enabled controls of that kind that `suits`, or null.
template <class Kind>
Kind* any_usable(Dice& dice, const Window& window, std::function<bool(Kind*)> suits = {}) {
    std::vector<Kind*> found;
    collect_usable(window, found);
    // An empty `suits` lets all of them stay.
    std::erase_if(found, [&](Kind* control) { return suits && !suits(control); });
    // one_of() needs at least one element, as it reads the one it picks.
    return found.empty() ? nullptr : dice.one_of(found);
}

QString path_of(const Control& control) {
    return control.window()->ClassName() + '.' + control.ClassName();
}

QPoint any_point(Dice& dice, const QWidget& widget) {
    // below() excludes its limit, so the point lies inside the widget.
    return {dice.below(widget.width()), dice.below(widget.height())};
}

/// Scrolls to one of its lines and tells where that is.
QRect any_line(Dice& dice, QAbstractItemView& view) {
    const auto* tree = qobject_cast<QTreeView*>(&view);
    std::vector<QModelIndex> lines;
    // In a tree, indexBelow() goes through the lines as shown, including the children of expanded
    // items but not those of collapsed ones. Other views are walked row by row. Both end with an
    // invalid index.
    for (QModelIndex line = view.model()->index(0, 0); line.isValid();
         line = tree ? tree->indexBelow(line) : line.siblingAtRow(line.row() + 1))
        lines.push_back(line);
    // An empty view still gives callers a place to aim at.
    if (lines.empty())
        return view.viewport()->rect();
    const QModelIndex line = dice.one_of(lines);
    view.scrollTo(line);
    // A line can be wider than the view. Cutting it to the viewport keeps its centre where the
    // mouse can reach it.
    return view.visualRect(line) & view.viewport()->rect();
}

Row any_row(Dice& dice, const DataWindow& control) {
    // Half the time the current row, if there is one, otherwise one from 1 to RowCount(). With no
    // rows below(0) gives 0 and the result is 1, a row that open_columns() turns down.
    return dice.percent(50) && control.GetRow() > 0 ? control.GetRow() : 1 + dice.below(control.RowCount());
}

// The columns that can be edited in that row. The list is empty, and no error, for a control
// without an object or a row out of range, so callers need not check either first.
QStringList open_columns(const DataWindow& control, Row row) {
    QStringList names;
    if (control.has_object() && row > 0 && row <= control.RowCount())
        for (const dw::Object& object : control.definition().objects)
            if (object.kind == dw::Object::Kind::Column && control.can_edit(row, object.name))
                names << object.name;
    return names;
}

bool is_search_bar(const DataWindow& control) {
    return dynamic_cast<const u_cm_fastsite*>(control.GetParent()) != nullptr;
}

/// The search bar is nearly always open, and must not draw all the typing.
DataWindow* any_to_type_in(Dice& dice, const Window& window) {
    // Rolled once, outside the lambda, so that one answer holds for all controls of this choice.
    const bool may_search = dice.percent(20);
    return any_usable<DataWindow>(dice, window, [&](DataWindow* each) {
        // Judged by the current row only; a caller that goes to another row must ask
        // open_columns() again.
        return (may_search || !is_search_bar(*each)) && !open_columns(*each, each->GetRow()).isEmpty();
    });
}

std::function<bool(Button*)> says(const QStringList& captions) {
    // Only the first two characters count, so 保存(S) matches 保存, and a caption in the list must
    // itself have two. The list is captured by value because the returned function outlives the
    // argument.
    return [captions](Button* button) { return captions.contains(button->Text().trimmed().left(2)); };
}

QPoint arrow_of(const QTreeView& view, const QRect& line) {
    // The arrow lies half an indentation left of the item: with an indentation of 20, an item that
    // starts at 40 has it at 30.
    return {line.left() - view.indentation() / 2, line.center().y()};
}

} // namespace

/// Chance alone would seldom get as far as a save. This does what leads there, in the right order.
bool RandomClerk::work_in_earnest(Window& window) {
    const Ref<Window> open(&window);
    // A usable save button is the sign that editing has begun. In three of ten such cases it is
    // ignored, so that a sheet also gets a new subject in the middle of an edit.
    const bool is_editing = any_usable<Button>(dice_, window, says({"保存"})) && dice_.percent(70);
    if (window.kind() == WindowKind::Sheet && !is_editing) {
        choose_subject(window);
        // The query button is only tried where neither adding nor changing is on offer.
        click_button(window, {"添加", "修改"}) || click_button(window, {"查询"});
    } else if (window.kind() != WindowKind::Sheet) {
        choose_subject(window);
    } else if (dice_.percent(40)) {
        click_button(window, {"增项"});
    }
    std::vector<DataWindow*> controls;
    if (open)
        collect_usable(window, controls);
    // The plain pointers are turned into Refs before the first row is filled, because filling one
    // control can destroy others in the list.
    for (const Ref<DataWindow>& control : std::vector<Ref<DataWindow>>(controls.begin(), controls.end()))
        if (control && !is_search_bar(*control))
            fill_row(*control);
    // A dialog is confirmed the more seldom the more this clerk lingers: with `lingering_` at 90
    // it happens in 10 of 100 cases, with 0 every time.
    if (open && dice_.percent(open->kind() == WindowKind::Sheet ? 75 : 100 - lingering_))
        click_button(window, {"保存", "确定"});
    return true;
}

/// A month, an item deep in a tree, and a row.
void RandomClerk::choose_subject(Window& window) {
    const Ref<Window> open(&window);
    if (auto* month = any_usable<EditMask>(dice_, window))
        fill(*month, 0);
    if (const auto* tree = open ? any_usable<TreeView>(dice_, window) : nullptr) {
        auto& view = static_cast<QTreeView&>(hands::reach(*tree));
        // Starts at the invisible root and goes down one level a round, until an item has no
        // children or the roll below ends it. The index is persistent because the clicks can
        // change the model while it is held.
        for (QPersistentModelIndex item; view.model()->rowCount(item) > 0;) {
            item = view.model()->index(dice_.below(view.model()->rowCount(item)), 0, item);
            tell(QString("open %1 item %2").arg(path_of(*tree), item.data().toString()));
            view.scrollTo(item);
            // Children can only be clicked once their parent is expanded. An item that is open
            // already is left alone, as another click on the arrow would close it.
            if (!view.isExpanded(item))
                hands::click(*view.viewport(), arrow_of(view, view.visualRect(item)));
            // The click on the arrow may have removed the item, and so may this one, hence the
            // same test again below.
            if (item.isValid())
                hands::click(*view.viewport(), (view.visualRect(item) & view.viewport()->rect()).center());
            // From the third level down it stops in 60 of 100 cases, above that in only 5, so that
            // it mostly gets deep into the tree.
            if (!item.isValid() || dice_.percent(item.parent().parent().isValid() ? 60 : 5))
                break;
        }
    }
    if (open)
        click_cell(window);
}

bool RandomClerk::click_button(Window& window) {
    // Buttons that throw work away would otherwise keep it from ever getting far.
    const bool is_sheet = window.kind() == WindowKind::Sheet;
    // A patient clerk keeps off the buttons in `ends`. In a dialog that depends on `lingering_`:
    // with 0 it is never patient, with 90 nearly always.
    const bool patient = dice_.percent(is_sheet ? 75 : lingering_);
    const auto ends = is_sheet ? says({"退出", "还原"}) : says({"确定", "取消", "退出", "关闭"});
    const Button* button =
        any_usable<Button>(dice_, window, [&](Button* each) { return !patient || !ends(each); });
    if (button)
        click(*button);
    return button != nullptr;
}

bool RandomClerk::click_button(Window& window, const QStringList& captions) {
    const Button* button = any_usable<Button>(dice_, window, says(captions));
    if (button)
        click(*button);
    return button != nullptr;
}

void RandomClerk::click(const Button& button) {
    QWidget& widget = hands::reach(button);
    tell("click " + path_of(button));
    hands::click(widget, {6, widget.height() / 2});
}

bool RandomClerk::click_cell(Window& window) {
    auto* control = any_usable<DataWindow>(dice_, window, [](DataWindow* each) {
        return each->has_object() && !each->definition().objects.empty() && each->RowCount() > 0;
    });
    if (!control)
        return false;
    const Row row = any_row(dice_, *control);
    // Any object of the definition will do, not only a column, so the mouse also lands on texts
    // and other parts that take no entry.
    const dw::Object object = dice_.one_of(control->definition().objects);
    hands::reach(*control);
    // Without a place for the object in that row there is nothing to aim at, and the move counts
    // as not made.
    const std::optional<QRect> place = control->view().reveal(row, object.name);
    if (place) {
        tell(QString("aim at %1 row %2 %3").arg(path_of(*control)).arg(row).arg(object.name));
        use_mouse(*control->view().viewport(), place->center());
    }
    return place.has_value();
}

bool RandomClerk::fill_cell(Window& window) {
    auto* control = any_to_type_in(dice_, window);
    const Row row = control ? any_row(dice_, *control) : 0;
    // The control was chosen for its current row, but the row rolled here may be another one with
    // no open columns. Then nothing is filled and the move fails.
    const QStringList columns = control ? open_columns(*control, row) : QStringList();
    if (!columns.isEmpty())
        fill(*control, row, dice_.one_of(columns), 60);
    return !columns.isEmpty();
}

bool RandomClerk::fill_row(Window& window) {
    DataWindow* control = any_to_type_in(dice_, window);
    if (control)
        fill_row(*control);
    return control != nullptr;
}

/// Fills in what the current row lacks, well enough that it can often be saved.
void RandomClerk::fill_row(DataWindow& control) {
    constexpr int optional_entries = 3;
    const Ref<DataWindow> alive(&control);
    const Row row = control.GetRow();
    const QStringList columns = open_columns(control, row);
    // A save that fails leaves the caret where the fault is.
    const QString refused = control.GetColumnName();
    for (const QString& column : columns) {
        // Asked anew for each column, because an entry can close other columns, take the row away
        // or destroy the control. `alive` must be tested first, as open_columns() reads the
        // control.
        if (!alive || !open_columns(control, row).contains(column))
            continue;
        const bool required = control.definition().object(column)->edit.required;
        const bool lacking = required && control.GetItem(row, column).text().isEmpty();
        // Besides what is required and empty, and the column with the caret, about three columns
        // are filled: of 12 each has a chance of 3 in 12. With three columns or fewer the roll
        // always succeeds.
        if (lacking || column == refused || dice_.below(columns.size()) < optional_entries)
            fill(control, row, column, 8);
    }
}

void RandomClerk::fill(DataWindow& control, Row row, const QString& column, int awkward_percent) {
    const Ref<DataWindow> alive(&control);
    // A copy, so that the edit style and mask stay at hand whatever the click below does to the
    // control.
    const dw::Object object = *control.definition().object(column);
    // `object.column` counts from 1, the vector from 0.
    const dw::ColumnType kind = control.definition().columns[object.column - 1].type;
    const bool awkward = dice_.percent(awkward_percent);
    const bool has_list = object.edit.style == dw::Edit::Style::DropDownDataWindow ||
                          object.edit.style == dw::Edit::Style::DropDownList;
    tell(QString("fill %1 row %2 %3").arg(path_of(control)).arg(row).arg(column));
    // An awkward text is typed even into a column with a list, since the list would only offer
    // what fits.
    if (has_list && !awkward) {
        Grid(control).open_list(row, column);
        return use_popup();
    }
    Grid(control).click(row, column);
    // The click can run handlers that destroy the control, and all that follows uses it.
    if (!alive)
        return;
    control.view().settle();
    if (control.view().editor().is_open())
        control.view().editor().select_all();
    type(control, awkward ? awkward_entry(dice_) : plausible_entry(dice_, kind, object.edit.mask));
}

bool RandomClerk::fill_field(Window& window) {
    auto* field = any_usable<TextField>(dice_, window);
    if (field)
        fill(*field, 50);
    return field != nullptr;
}

void RandomClerk::fill(TextField& field, int awkward_percent) {
    auto* list = qobject_cast<QComboBox*>(&hands::reach(field));
    tell("fill " + path_of(field));
    if (list && dice_.percent(70)) {
        // Six pixels from the right edge is where a combo box has its arrow. In the other cases it
        // is filled like a plain field.
        hands::click(*list, {list->width() - 6, list->height() / 2});
        return use_popup();
    }
    hands::perform([&field] { field.SetFocus(); });
    // Home and then Shift+End select the old text, so that the new one replaces it.
    hands::press(field, Key::Home);
    hands::press(field, Key::End, {.shift = true});
    // Most masked fields hold a date, and one for a month ignores the day.
    const QString mask = dynamic_cast<EditMask*>(&field) && dice_.percent(90) ? "yyyymmdd" : "";
    // The yy in the mask is enough for plausible_entry() to give a date, such as 20240531,
    // whatever the type. With no mask it goes by a default column type.
    type(field, dice_.percent(awkward_percent) ? awkward_entry(dice_) : plausible_entry(dice_, {}, mask));
}

/// Pastes what is long or cannot be typed, and mostly leaves the field afterwards.
void RandomClerk::type(const Control& control, const QString& text) {
    constexpr int longest_typed = 16;
    // Keys go to the window and not to the control, which may vanish while the text is entered.
    // The window can vanish too, so it is tested before the last key.
    const Ref<Window> window = control.window();
    // Tabs, line breaks and null characters sort below the space. Typed as keys they could act as
    // commands, so they go through the clipboard like texts of more than 16 characters.
    const bool pasted =
        text.size() > longest_typed || std::ranges::any_of(text, [](QChar each) { return each < u' '; });
    tell(QString("  %1 %2 characters: %3").arg(pasted ? "paste" : "type").arg(text.size()).arg(text));
    if (pasted) {
        QApplication::clipboard()->setText(text);
        hands::press(*window, Key('V'), {.control = true});
    } else if (text.isEmpty()) {
        // There is nothing to type, so the text that the caller has selected is deleted instead.
        hands::press(*window, Key::Delete);
    } else {
        hands::type(*window, text);
    }
    // Tab comes in half the cases and Enter in a quarter; in the last quarter the caret stays, so
    // that the next step meets an unfinished entry.
    if (const Key key = dice_.one_of({Key::Tab, Key::Tab, Key::Enter, Key::None});
        window && key != Key::None) {
        tell(key == Key::Tab ? "  Tab" : "  Enter");
        hands::press(*window, key);
    }
}

bool RandomClerk::click_item(Window& window) {
    // Goes by the widget and not by the control's class, so anything shown in a tree view counts.
    const Control* control = any_usable<Control>(
        dice_, window, [](Control* each) { return qobject_cast<QTreeView*>(each->widget()) != nullptr; });
    if (!control)
        return false;
    auto& view = static_cast<QTreeView&>(hands::reach(*control));
    const QRect line = any_line(dice_, view);
    tell(QString("aim at %1 item %2").arg(path_of(*control), view.indexAt(line.center()).data().toString()));
    // One in four goes for the arrow, to open or close an item rather than select it.
    use_mouse(*view.viewport(), dice_.percent(25) ? arrow_of(view, line) : line.center());
    return true;
}

bool RandomClerk::turn_tab(Window& window) {
    const Tab* tab = any_usable<Tab>(dice_, window);
    if (!tab)
        return false;
    // Only direct children, as a tab page can hold another Tab with bars of its own.
    QList<QTabBar*> rows = hands::reach(*tab).findChildren<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    rows.removeIf([](const QTabBar* row) { return !row->isVisible(); });
    if (rows.isEmpty())
        return false;
    QTabBar& bar = *rows[rows.size() > 1 ? dice_.below(rows.size()) : 0];
    const int page = dice_.below(bar.count());
    tell(QString("turn %1 to %2").arg(path_of(*tab), bar.tabText(page)));
    hands::click(bar, bar.tabRect(page).center());
    return true;
}

bool RandomClerk::use_mouse_anywhere(Window& window) {
    QWidget& whole = hands::reach(window);
    const QPoint point = any_point(dice_, whole);
    // Finds whatever lies at that point, even widgets that are no Control. Where the window has no
    // child there, the move fails.
    QWidget* target = whole.childAt(point);
    if (!target)
        return false;
    tell(QString("aim at %1 (%2, %3)").arg(window.ClassName()).arg(point.x()).arg(point.y()));
    // The point was rolled in the window's coordinates and must be put into the target's.
    use_mouse(*target, target->mapFrom(&whole, point));
    return true;
}

void RandomClerk::use_mouse(QWidget& widget, QPoint point) {
    // Out of 100 rolls 55 are clicks, 20 double clicks, 15 right clicks and 10 drags.
    const int roll = dice_.below(100);
    if (roll < 55) {
        const KeyFlags flags{dice_.percent(10), dice_.percent(10)};
        tell(QString("  click%1%2").arg(flags.shift ? " with Shift" : "", flags.control ? " with Ctrl" : ""));
        hands::click(widget, point, flags);
    } else if (roll < 75) {
        tell("  double click");
        hands::double_click(widget, point);
    } else if (roll < 90) {
        tell("  right click");
        hands::click(widget, point, {}, Qt::RightButton);
    } else {
        const QPoint end = any_point(dice_, widget);
        tell(QString("  drag to (%1, %2)").arg(end.x()).arg(end.y()));
        hands::drag(widget, point, end);
    }
}

/// An open menu or drop-down list.
void RandomClerk::use_popup() {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
        return;
    auto* list = popup->findChild<QAbstractItemView*>();
    // Entries are only asked for when the popup is what the stage holds as modal; for any other
    // popup the list stays empty.
    const QStringList entries = popup == Stage::current().modal() ? clerk_.popup_entries() : QStringList();
    // A popup with neither a list nor entries can only be closed. Leaving it open would catch the
    // next step, which deals with popups before anything else.
    if (dice_.percent(10) || (!list && entries.isEmpty())) {
        tell("  dismiss the list");
        hands::perform([popup] { popup->close(); });
    } else if (list) {
        const QPoint point = any_line(dice_, *list).center();
        tell("  pick " + list->indexAt(point).data().toString());
        hands::move_mouse(*list->viewport(), point);
        hands::click(*list->viewport(), point);
    } else {
        const QString entry = dice_.one_of(entries);
        tell("  choose " + entry);
        clerk_.choose_popup(entry);
    }
}

bool RandomClerk::press_key(Window& window) {
    using enum Key;
    const Key key =
        dice_.one_of({F1,     F2,        F2,       F3,       F4,       F5,       F5,      F6,       F6,
                      F7,     F8,        F9,       F11,      F12,      Tab,      Enter,   Escape,   Space,
                      Up,     Down,      Left,     Right,    Home,     End,      PageUp,  PageDown, Insert,
                      Delete, Backspace, Key('A'), Key('C'), Key('V'), Key('X'), Key('Z')});
    // Letters get a modifier far more often than other keys do, 80 times in 100 against 10, as
    // they are here for shortcuts such as copy and paste.
    const bool is_letter = key >= Key('A') && key <= Key('Z');
    const KeyFlags flags{dice_.percent(10), dice_.percent(is_letter ? 80 : 10)};
    tell(QString("press %1%2%3 in %4")
             .arg(flags.control ? "Ctrl+" : "", flags.shift ? "Shift+" : "",
                  QKeySequence(to_qt_key(key)).toString(), window.ClassName()));
    hands::press(window, key, flags);
    return true;
}

bool RandomClerk::close(Window& window) {
    tell("close " + window.ClassName());
    Screen(&window).close();
    return true;
}

bool RandomClerk::use_frame(Window&) {
    // The frame's menu is out of reach while a dialog is open, so another move must be rolled.
    if (Stage::current().modal())
        return false;
    // Half the time this opens any of the sheets, otherwise it picks a command of the frame;
    // sharing data anew is listed twice and so comes up more often.
    choose(dice_.percent(50) ? dice_.one_of(sheet_entries()).name
                             : dice_.one_of({"m_cm_refresh_share_data", "m_cm_refresh_share_data",
                                             "m_cm_cascade", "m_cm_window_title", "m_cm_window_horizontal",
                                             "m_cm_printer_setup", "m_cm_change_password"}));
    return true;
}

} // namespace riri
