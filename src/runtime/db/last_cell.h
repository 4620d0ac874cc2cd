#pragma once

#include "runtime/value/value.h"

#include <string>

namespace riri::db {

/// What a column of a result held in the row before. Ids, codes and dates repeat from row to row: such a text
/// is converted once, and the rows share one copy of it.
class LastCell {
public:
    /// `convert` must give the same value for the same text.
    const Value& value_of(std::string_view text, const auto& convert) {
        if (value_.is_null() || text != text_) {
            value_ = convert();
            text_ = text;
        }
        return value_;
    }

private:
    std::string text_;
    Value value_;
};

} // namespace riri::db
