#pragma once

#include "runtime/value/value.h"

namespace riri {

/// The rules of an edit mask: what may be typed where, and the value that a text stands for.
///
/// - dates and times: yyyy mm dd hh ss in any case (mm after hh is minutes); the rest stands as written
/// - numbers: # and 0 for digits, with "," and "."; or [currency], [currency(n)], [general]
/// - text: # a digit, a a letter or digit, x anything, ! upper case, ^ lower case
class Mask {
public:
    enum class Kind { Text, Number, Date };

    /// A text being edited. What lies between `anchor` and `caret` is selected.
    struct Entry {
        QString text;
        qsizetype caret = 0;
        qsizetype anchor = caret;
    };

    /// The limits of spinning; null is no limit.
    struct Range {
        Value low;
        Value high;

        /// The nearest bound for a value beyond one; a null value or bound keeps it as it is.
        Value kept(Value value) const {
            if (value.is_null())
                return value;
            if (!low.is_null() && value < low)
                return low;
            return !high.is_null() && value > high ? high : value;
        }
    };

    Mask() = default;
    /// The kind is read from the pattern.
    explicit Mask(const QString& pattern);
    /// For a column, whose type says whether "####" is a number or a text.
    Mask(QString pattern, Kind kind);

    Kind kind() const { return kind_; }

    /// A value at rest; "" for null.
    QString shown(const Value& value) const;
    /// A value ready for typing: a number has all its digits and no grouping.
    QString editable(const Value& value) const;
    /// Null for a blank text; nothing for a text that is no value, such as February 30th. A date mask gives
    /// a date (the first day or month where it has none), or a date-time or time if it has hours.
    std::optional<Value> read(const QString& text) const;

    /// Characters that do not fit are dropped.
    Entry typed(Entry entry, const QString& characters) const;
    /// After Backspace, or Delete if `forwards`.
    Entry erased(Entry entry, bool forwards) const;
    /// A number moved by `steps`, or the part of a date at the caret. A blank date starts from today.
    Entry spun(Entry entry, int steps, const Range& range) const;
    /// Reads "1~9", "1~" or "1900-1-1~2900-12-31".
    Range range(const QString& limits) const;
    /// Whether the last place has just been filled.
    bool is_full(const Entry& entry) const;

private:
    /// A run of digits in a date mask. `unit` is one of y M d h m s.
    struct Field {
        char unit;
        qsizetype start;
        qsizetype width;

        qsizetype end() const { return start + width; }
    };

    void find_fields();
    void count_digits();
    bool has(char unit) const;
    const Field& field_at(qsizetype position) const;
    QString blank_date() const;
    QString date_text(const Value& value) const;
    std::optional<Value> read_date(const QString& text) const;
    void remove(Entry& entry, qsizetype from, qsizetype to) const;
    void type_in_date(Entry& entry, QChar character) const;
    void type_in_number(Entry& entry, QChar character) const;
    void type_in_text(Entry& entry, QChar character) const;
    bool fits_number(const QString& text) const;
    Value spun_date(const Entry& entry, int steps) const;

    QString pattern_;
    Kind kind_ = Kind::Text;
    std::vector<Field> fields_;
    qsizetype whole_digits_ = 0;
    qsizetype places_ = 0;
};

} // namespace riri
