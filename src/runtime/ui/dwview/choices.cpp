/*
 * Collects what a drop-down offers, once, in the constructor: the rows of a filled child store or
 * the entries of a code table. Afterwards it translates between stored text and label and ranks
 * the lines for a search. Lines are known by their index in choices_, which does not change after
 * construction.
 */
#include "runtime/ui/dwview/choices.h"

#include <array>

namespace riri::dwview {
namespace {

// From best to worst: search takes the smallest and uses the values as indexes, so None must stay
// last.
enum Match { Whole, Beginning, Inside, None };

// For "an", the cell "An" is Whole, "Anna" is Beginning and "Hanna" is Inside.
Match match(const QString& cell, const QString& wanted) {
    const qsizetype position = cell.indexOf(wanted, 0, Qt::CaseInsensitive);
    if (position != 0)
        return position < 0 ? None : Inside;
    return cell.size() == wanted.size() ? Whole : Beginning;
}

} // namespace

Choices::Choices(const DataStore& store, const dw::Object& object) {
    if (object.edit.style == dw::Edit::Style::DropDownDataWindow) {
        // Without a filled child there are neither lines nor headings.
        if (const DataStore* list = store.filled_child(object.name))
            take_rows(*list, object.edit);
        return;
    }
    headings_ = {QString()};
    for (const dw::Code& code : object.edit.codes)
        choices_.push_back({code.data, code.display, {code.display}});
}

int Choices::index_of(const QString& data) const {
    // Compared as text; of several equal ones the first counts.
    const auto found =
        std::ranges::find(choices_, data, [](const Choice& choice) { return choice.data.text(); });
    return found == choices_.end() ? -1 : int(found - choices_.begin());
}

std::optional<QString> Choices::data_for(const QString& label) const {
    const auto found = std::ranges::find(choices_, label, &Choice::label);
    if (found == choices_.end())
        return {};
    return found->data.text();
}

std::vector<int> Choices::search(const QString& wanted) const {
    std::array<std::vector<int>, None + 1> by_match;
    for (int index = 0; const Choice& choice : choices_) {
        // An empty search keeps every line in its order. The label is searched too, as it need not
        // be among the cells.
        Match best = wanted.isEmpty() ? Whole : match(choice.label, wanted);
        for (const QString& cell : choice.cells)
            best = std::min(best, match(cell, wanted));
        by_match[best].push_back(index++);
    }
    std::vector<int> found;
    for (const Match kind : {Whole, Beginning, Inside})
        found.insert(found.end(), by_match[kind].begin(), by_match[kind].end());
    return found;
}

void Choices::take_rows(const DataStore& list, const dw::Edit& edit) {
    // Column number 0 means that there is no such column; the list then stays empty.
    const int data_column = list.column_number(edit.data_column);
    if (data_column == 0 || list.column_number(edit.display_column) == 0)
        return;
    QStringList shown;
    for (const dw::Object* cell : list.definition().grid_cells())
        shown << cell->name;
    if (shown.isEmpty())
        shown << edit.display_column;
    for (const QString& name : shown) {
        // The heading of a column is the text object named after it with "_t". A missing or hidden
        // one leaves a blank, so headings and cells stay equal in number.
        const dw::Object* heading = list.definition().object(QString(name + "_t"));
        headings_ << (heading && heading->visible && list.definition().header.height > 0 ? heading->text
                                                                                         : "");
    }
    for (Row row = 1; row <= list.RowCount(); ++row) {
        Choice& choice = choices_.emplace_back(list.GetItem(row, data_column),
                                               list.GetItem(row, edit.display_column).text());
        for (const QString& name : shown)
            choice.cells << list.display_text(row, name);
    }
}

} // namespace riri::dwview
