#pragma once

#include "runtime/value/value.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace riri {

/// A value in 16 bytes, for the hundreds of thousands that the rows of a large store keep. Ids and codes of
/// up to 15 ASCII characters, whole numbers, amounts of up to 19 digits, dates and times are held in place; a
/// longer text has one allocation of its own, and any other value another.
class CompactValue {
public:
    CompactValue() = default;
    explicit CompactValue(const Value& value);
    CompactValue(const CompactValue& other) : bytes_(other.bytes_) {
        if (is_shared())
            hold_shared();
    }
    CompactValue(CompactValue&& other) noexcept : bytes_(other.bytes_) { other.bytes_ = {}; }
    CompactValue& operator=(CompactValue other) noexcept {
        // Whole, as std::swap of an array would go byte by byte.
        const std::array<unsigned char, 16> mine = bytes_;
        bytes_ = other.bytes_;
        other.bytes_ = mine;
        return *this;
    }
    ~CompactValue() {
        if (is_shared())
            release_shared();
    }

    /// A text of up to 15 ASCII characters, held in place; none for any other text.
    static std::optional<CompactValue> short_text(std::string_view text);
    /// An amount held in place, the same as `CompactValue(Value(decimal))` of a decimal with these parts.
    static CompactValue amount(const Decimal::Parts& parts);
    /// Any text, from its UTF-8 bytes, the same as `CompactValue(Value(text))` but made without the value.
    static CompactValue text(std::string_view utf8);

    Value value() const;
    /// The length of `value().text()`, which this tells without making it for a text or a null.
    qsizetype text_size() const;
    /// Whether this is a text with a character beyond ASCII, told without making its value.
    bool is_text_beyond_ascii() const;
    bool is_null() const { return form() == Form::Null; }
    /// That of `value()`, which this tells without making it for most values.
    Value::Kind kind() const;
    /// Whether the two make equal values; texts and the values held in place are compared as they stand.
    bool same_as(const CompactValue& other) const;
    /// Equal for any two that are `same_as` each other, and so for any two that are `is_same`.
    std::size_t hash() const;
    /// As `sort_order` puts their values.
    std::weak_ordering sort_order(const CompactValue& other) const;

    /// Two words that put values as `sort_order` does, compared high word first, for a null, a short text, a
    /// whole number, a date or a moment: a key that sorts without looking at the value again. Words only
    /// compare with words of the same `form`; none for a value of any other form.
    struct OrderWords {
        unsigned char form = 0;
        std::uint64_t high = 0;
        std::uint64_t low = 0;
    };
    std::optional<OrderWords> order_words() const;

    /// The ASCII of a short text held in place, which lasts as long as this does; none for any other value.
    std::optional<std::string_view> held_text() const;
    /// The parts of an amount held in place, told without making its decimal; none for any other value.
    std::optional<Decimal::Parts> held_decimal() const;

    /// Whether both hold the same value in the same form, which is quicker to tell than comparing their
    /// values. A value held neither in place nor as a text is the same only as itself.
    bool is_same(const CompactValue& other) const;

private:
    enum class Form : unsigned char {
        Null,
        ShortText,
        Integer,
        ShortDecimal,
        Date,
        Time,
        DateTime,
        // Those kept apart come last.
        Text,
        Other
    };

    static constexpr int longest_short_text = 15;

    Form form() const { return static_cast<Form>(bytes_[0] & 0x0f); }
    /// Whether the value is kept apart from the 16 bytes, once for all their copies. Most values are held in
    /// place, and copying or dropping them takes no call.
    bool is_shared() const { return form() >= Form::Text; }
    void hold_shared() const;
    void release_shared() const;
    template <class Part>
    Part part(int offset) const;
    template <class Part>
    void set(Form form, int offset, Part part);

    template <class Held>
    struct Shared;
    template <class Held>
    void share(Form form, Held held);
    template <class Held>
    const Held& shared() const;
    template <class Held>
    void hold() const;
    template <class Held>
    void release() const;

    alignas(8) std::array<unsigned char, 16> bytes_{};
};

} // namespace riri
