#pragma once

#include "runtime/value/value.h"

#include <string>
#include <unordered_map>

namespace riri::db {

/// The texts that a column of a result has held so far. Ids, codes and dates repeat down a column, though
/// not always in neighbouring rows: each such text is converted once, and the rows share one copy of it. A
/// column whose texts hardly repeat, such as a key, is soon no longer remembered, so that it costs little
/// more than converting each text.
class ColumnTexts {
public:
    /// `convert` must give the same value for the same text.
    const Value& value_of(std::string_view text, const auto& convert) {
        if (last_value_.is_null() || text != last_text_) {
            last_value_ = remembered(text, convert);
            last_text_ = text;
        }
        return last_value_;
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    using Texts = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

    static constexpr size_t most_remembered = 4096;

    Value remembered(std::string_view text, const auto& convert) {
        if (!remembering_)
            return convert();
        if (const auto known = seen_.find(text); known != seen_.end()) {
            ++repeats_;
            return known->second;
        }
        if (seen_.size() < most_remembered)
            return seen_.emplace(text, convert()).first->second;
        if (repeats_ < seen_.size()) {
            remembering_ = false;
            Texts().swap(seen_);
        }
        return convert();
    }

    Texts seen_;
    size_t repeats_ = 0;
    bool remembering_ = true;
    std::string last_text_;
    Value last_value_;
};

} // namespace riri::db
