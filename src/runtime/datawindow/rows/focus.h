#pragma once

#include "runtime/datawindow/definition.h"
#include "runtime/datawindow/rows/record.h"

namespace riri {
class StoreCore;
}

namespace riri::dw {

/// One store's current row and column, and the entry that was typed there but has not reached the row.
class Focus {
public:
    explicit Focus(StoreCore& core) : core_(core) {}

    Row row() const { return row_; }
    /// The name of the column object that has the caret; "" if none can.
    const QString& object() const { return object_; }
    int column() const { return column_; }
    QStringList tab_order() const;

    /// With its events. `object` must be a column object; an empty one keeps the column.
    bool move(Row row, const QString& object);

    // These follow changes made through any sharer, and raise no event.

    /// Stays with the current record, or takes the nearest row if that is gone.
    void follow_rows();
    void go_to_first_row();
    void follow_definition();
    void cell_was_set(const Record& record, int column);
    /// The same for many records, most of which are neither the current one nor that of the entry.
    void cells_were_set(std::span<const Record* const> records, int column);
    void drop_entry_of(const Record& record);
    void drop_entry();
    /// Lets go of row, column and entry without a word to the view, because the object or the store is going.
    void abandon();

    /// Whether another record became current since the last `rowfocuschanged`.
    bool has_news() const { return current_ != announced_; }
    void announce();

    QString text() const;
    bool set_text(const QString& text);
    /// The record that has a pending entry, if any.
    const Record* entry_record() const { return entry_ ? entry_->record.get() : nullptr; }
    /// False if the entry is refused and keeps the focus.
    bool accept();

private:
    struct Entry {
        RecordPtr record;
        QString object;
        QString text;
    };

    void place_on(Row row);
    void set_object(const QString& object);
    bool judge(const Entry& entry);
    bool passes_validation(const Entry& entry, const Column& column);
    bool refuse(const Entry& entry, const QString& message);
    void return_to(const Entry& entry);

    StoreCore& core_;
    RecordPtr current_;
    RecordPtr announced_;
    Row row_ = 0;
    QString object_;
    int column_ = 0;

    std::optional<Entry> entry_;
    /// The record whose entry is before its handlers. Whatever would drop that entry clears this too.
    const Record* judged_ = nullptr;
    bool accepting_ = false;
    bool asking_to_leave_ = false;
};

} // namespace riri::dw
