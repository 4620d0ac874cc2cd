#include "runtime/datawindow/rows/record.h"

namespace riri::dw {

Value Record::original(int column) const {
    if (!is_stored())
        return {};
    const auto kept = std::ranges::find(originals_, column, &Original::column);
    return kept == originals_.end() ? cell(column) : kept->value;
}

void Record::set(int column, Value value) {
    set_changed(column, true);
    cells_[column - 1] = std::move(value);
}

bool Record::is_changed(int column) const {
    if (!is_stored())
        return is_modified() && !cell(column).is_null();
    return std::ranges::find(originals_, column, &Original::column) != originals_.end();
}

void Record::set_status(ItemStatus status) {
    status_ = status;
    if (status != ItemStatus::DataModified)
        originals_ = std::vector<Original>();
}

void Record::set_changed(int column, bool changed) {
    if (!is_stored()) {
        if (changed)
            status_ = ItemStatus::NewModified;
        return;
    }
    if (!changed)
        std::erase_if(originals_, [&](const Original& kept) { return kept.column == column; });
    else if (!is_changed(column))
        originals_.push_back({column, cell(column)});
    status_ = originals_.empty() ? ItemStatus::NotModified : ItemStatus::DataModified;
}

void Record::restore() {
    if (!is_stored())
        return;
    for (Original& kept : originals_)
        cells_[kept.column - 1] = std::move(kept.value);
    set_status(ItemStatus::NotModified);
}

} // namespace riri::dw
