#pragma once

#include "runtime/datawindow/datastore.h"
#include "runtime/datawindow/definition.h"

namespace riri::dwview {

/// What a drop-down offers at one moment: the rows of its child as they are filtered, or its code table.
class Choices {
public:
    struct Choice {
        /// What is stored, and what the field then shows.
        Value data;
        QString label;
        /// The line in the open list.
        QStringList cells;
    };

    Choices(const DataStore& store, const dw::Object& object);

    const std::vector<Choice>& all() const { return choices_; }
    /// One for each cell of a line; all empty if the list has none.
    const QStringList& headings() const { return headings_; }

    /// -1 if no choice stores that text.
    int index_of(const QString& data) const;
    std::optional<QString> data_for(const QString& label) const;
    /// The indexes of the lines that hold `wanted` in any cell and any case: first those where it is a
    /// whole cell, then those where it begins one, then the rest.
    std::vector<int> search(const QString& wanted) const;

private:
    void take_rows(const DataStore& list, const dw::Edit& edit);

    std::vector<Choice> choices_;
    QStringList headings_;
};

} // namespace riri::dwview
