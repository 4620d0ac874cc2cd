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
    /// `convert` must give the same value for the same text. The value lasts until the next call.
    const Held& value_of(std::string_view text, const auto& convert) {
        if (remembering_)
            if (const Held* held = remembered(text, convert))
                return *held;
        if (last_value_.is_null() || text != last_text_) {
            last_value_ = Held(convert());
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

    static constexpr size_t most_remembered = 4096, first_look = 1024, looked_through = 4;

    /// The kept value, which the rows share; none for a text that is no longer remembered.
    const Held* remembered(std::string_view text, const auto& convert) {
        // A text that repeats in the next row is not counted as a repeat.
        if (last_seen_ && seen_[last_seen_ - 1].text == text)
            return &seen_[last_seen_ - 1].value;
        // A few texts are looked through, which costs less than working out a hash.
        const bool hashed = seen_.size() > looked_through;
        const size_t hash = hashed ? std::hash<std::string_view>()(text) : 0;
        size_t* slot = hashed ? slot_of(text, hash) : nullptr;
        if (const size_t number = hashed ? *slot : number_among_few(text)) {
            ++repeats_;
            last_seen_ = number;
            return &seen_[number - 1].value;
        }
        last_seen_ = 0;
        // A key shows itself in its first texts; a column that repeats now and then is remembered longer.
        if (seen_.size() < (repeats_ * 32 < first_look ? first_look : most_remembered)) {
            seen_.push_back(
                {std::string(text), hashed ? hash : std::hash<std::string_view>()(text), Held(convert())});
            take_in_last(slot);
            last_seen_ = seen_.size();
            return &seen_.back().value;
        }
        if (repeats_ < seen_.size() || seen_.size() < most_remembered) {
            remembering_ = false;
            std::vector<Seen>().swap(seen_);
            std::vector<size_t>().swap(slots_);
        }
        return nullptr;
    }

    /// The number of the text among the few seen so far, counted from 1; 0 for one not among them.
    size_t number_among_few(std::string_view text) const {
        for (size_t number = 1; number <= seen_.size(); ++number)
            if (seen_[number - 1].text == text)
                return number;
        return 0;
    }

    /// The slot that holds the text, or the empty one where it belongs.
    size_t* slot_of(std::string_view text, size_t hash) {
        const size_t mask = slots_.size() - 1;
        for (size_t index = hash & mask;; index = (index + 1) & mask)
            if (const size_t held = slots_[index];
                !held || (seen_[held - 1].hash == hash && seen_[held - 1].text == text))
                return &slots_[index];
    }

    /// Half the slots at most are taken, so that a search soon meets an empty one.
    void take_in_last(size_t* slot) {
        if (seen_.size() <= looked_through)
            return;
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
    /// The number of the text that came last, if it is remembered.
    size_t last_seen_ = 0;
    bool remembering_ = true;
    std::string last_text_;
    Held last_value_;
};

using ColumnTexts = ColumnTextsOf<Value>;
using CompactColumnTexts = ColumnTextsOf<CompactValue>;

/// A cell of a text column of a compact row, made straight from the bytes that arrive: a short text in
/// place, any other converted once for all the rows that repeat it.
inline CompactValue compact_text(CompactColumnTexts& texts, std::string_view text) {
    // One that begins beyond ASCII, as names do, is told at once.
    const bool may_be_short = text.empty() || static_cast<unsigned char>(text.front()) < 0x80;
    if (auto held = may_be_short ? CompactValue::short_text(text) : std::nullopt)
        return std::move(*held);
    return texts.value_of(text, [text] { return CompactValue::text(text); });
}

} // namespace riri::db
