#pragma once

#include "runtime/value/compact_value.h"
#include "runtime/value/value.h"

#include <string>
#include <vector>

namespace riri::db {

/// The texts that a column of a result has held so far. Ids, codes and dates repeat down a column, though
/// not always in neighbouring rows: each such text is converted once, and the rows share one copy of it. A
/// column whose texts hardly repeat, such as a key, is soon no longer remembered, so that it costs little
/// more than converting each text. `Held` is a `Value`, or a `CompactValue` for rows kept as they are read.
template <class Held>
class ColumnTextsOf {
public:
    /// `convert` must give the same value for the same text.
    const Held& value_of(std::string_view text, const auto& convert) {
        if (last_value_.is_null() || text != last_text_) {
            last_value_ = remembered(text, convert);
            last_text_ = text;
        }
        return last_value_;
    }

private:
    struct Seen {
        std::string text;
        size_t hash;
        Held value;
    };

    static constexpr size_t most_remembered = 4096;

    Held remembered(std::string_view text, const auto& convert) {
        if (!remembering_)
            return Held(convert());
        const size_t hash = std::hash<std::string_view>()(text);
        size_t* slot = slot_of(text, hash);
        if (slot && *slot) {
            ++repeats_;
            return seen_[*slot - 1].value;
        }
        if (seen_.size() < most_remembered) {
            seen_.push_back({std::string(text), hash, Held(convert())});
            take_in_last(slot);
            return seen_.back().value;
        }
        if (repeats_ < seen_.size()) {
            remembering_ = false;
            std::vector<Seen>().swap(seen_);
            std::vector<size_t>().swap(slots_);
        }
        return Held(convert());
    }

    /// The slot that holds the text, or the empty one where it belongs; none before the first text.
    size_t* slot_of(std::string_view text, size_t hash) {
        if (slots_.empty())
            return nullptr;
        const size_t mask = slots_.size() - 1;
        for (size_t index = hash & mask;; index = (index + 1) & mask)
            if (const size_t held = slots_[index];
                !held || (seen_[held - 1].hash == hash && seen_[held - 1].text == text))
                return &slots_[index];
    }

    /// Half the slots at most are taken, so that a search soon meets an empty one.
    void take_in_last(size_t* slot) {
        if (slot && seen_.size() * 2 <= slots_.size()) {
            *slot = seen_.size();
            return;
        }
        slots_.assign(std::max<size_t>(16, slots_.size() * 2), 0);
        for (size_t number = 1; number <= seen_.size(); ++number)
            *slot_of(seen_[number - 1].text, seen_[number - 1].hash) = number;
    }

    /// Numbers into `seen_`, counted from 1; 0 is an empty slot.
    std::vector<size_t> slots_;
    std::vector<Seen> seen_;
    size_t repeats_ = 0;
    bool remembering_ = true;
    std::string last_text_;
    Held last_value_;
};

using ColumnTexts = ColumnTextsOf<Value>;
using CompactColumnTexts = ColumnTextsOf<CompactValue>;

} // namespace riri::db
