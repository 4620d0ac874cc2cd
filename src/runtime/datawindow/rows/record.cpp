#include "runtime/datawindow/rows/record.h"

namespace riri::dw {

Record::Record(std::span<const Value> cells, ItemStatus status)
    : cells_(std::make_unique<CompactValue[]>(cells.size())), column_count_(static_cast<int>(cells.size())),
      status_(static_cast<std::uint8_t>(status)) {
    for (size_t index = 0; index < cells.size(); ++index)
        cells_[index] = CompactValue(cells[index]);
}

Record::Record(const Record& other)
    : cells_(std::make_unique<CompactValue[]>(other.column_count_)),
      originals_(other.originals_ ? std::make_unique<std::vector<Original>>(*other.originals_) : nullptr),
      id_(other.id_), place_(other.place_), column_count_(other.column_count_), status_(other.status_),
      buffer_(other.buffer_) {
    std::copy_n(other.cells_.get(), column_count_, cells_.get());
}

std::vector<Value> Record::cells() const {
    std::vector<Value> values;
    values.reserve(column_count_);
    for (int column = 1; column <= column_count_; ++column)
        values.push_back(cell(column));
    return values;
}

std::vector<Record::Original>& Record::originals() {
    if (!originals_)
        originals_ = std::make_unique<std::vector<Original>>();
    return *originals_;
}

Value Record::original(int column) const {
    if (!is_stored())
        return {};
    if (originals_)
        if (const auto kept = std::ranges::find(*originals_, column, &Original::column);
            kept != originals_->end())
            return kept->value;
    return cell(column);
}

void Record::set(int column, Value value) {
    set_changed(column, true);
    cells_[column - 1] = CompactValue(value);
}

bool Record::is_changed(int column) const {
    if (!is_stored())
        return is_modified() && !cells_[column - 1].is_null();
    return originals_ && std::ranges::find(*originals_, column, &Original::column) != originals_->end();
}

void Record::set_status(ItemStatus status) {
    status_ = static_cast<std::uint8_t>(status);
    if (status != ItemStatus::DataModified)
        originals_.reset();
}

void Record::set_changed(int column, bool changed) {
    if (!is_stored()) {
        if (changed)
            status_ = static_cast<std::uint8_t>(ItemStatus::NewModified);
        return;
    }
    if (!changed && originals_)
        std::erase_if(*originals_, [&](const Original& kept) { return kept.column == column; });
    else if (changed && !is_changed(column))
        originals().push_back({column, cell(column)});
    set_status(originals_ && !originals_->empty() ? ItemStatus::DataModified : ItemStatus::NotModified);
}

void Record::restore() {
    if (!is_stored())
        return;
    if (originals_)
        for (const Original& kept : *originals_)
            cells_[kept.column - 1] = CompactValue(kept.value);
    set_status(ItemStatus::NotModified);
}

} // namespace riri::dw
