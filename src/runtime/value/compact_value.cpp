#include "runtime/value/compact_value.h"

#include "runtime/value/decimal_bits.h"

#include <cstring>

namespace riri {

namespace {

/// Where each part stands among the 16 bytes; the first byte tells the form, and a short text's length.
enum Place : int {
    place_of_text = 1,
    place_of_sign = 1,
    place_of_exponent = 2,
    place_of_half = 4,
    place_of_word = 8
};
constexpr int length_shift = 4;

bool is_short_ascii(const QString& text, int longest) {
    return text.size() <= longest &&
           std::ranges::all_of(text, [](QChar character) { return character.unicode() < 0x80; });
}

} // namespace

template <class Part>
Part CompactValue::part(int offset) const {
    Part part;
    std::memcpy(&part, bytes_.data() + offset, sizeof(Part));
    return part;
}

template <class Part>
void CompactValue::set(Form form, int offset, Part part) {
    bytes_[0] = static_cast<unsigned char>(form);
    std::memcpy(bytes_.data() + offset, &part, sizeof(Part));
}

CompactValue::CompactValue(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null:
        return;
    case Value::Kind::Text: {
        const QString text = value.text();
        if (!is_short_ascii(text, longest_short_text)) {
            set(Form::Text, place_of_word, new QString(text));
            return;
        }
        bytes_[0] = static_cast<unsigned char>(Form::ShortText) |
                    static_cast<unsigned char>(text.size() << length_shift);
        for (int index = 0; index < text.size(); ++index)
            bytes_[place_of_text + index] = static_cast<unsigned char>(text[index].unicode());
        return;
    }
    case Value::Kind::Integer:
        set(Form::Integer, place_of_word, value.integer());
        return;
    case Value::Kind::Decimal:
        if (const DecimalBits bits = DecimalBits::of(value.decimal()); bits.coefficient <= UINT64_MAX) {
            set(Form::ShortDecimal, place_of_word, static_cast<std::uint64_t>(bits.coefficient));
            bytes_[place_of_sign] = bits.negative;
            const auto exponent = static_cast<std::int16_t>(bits.exponent);
            std::memcpy(bytes_.data() + place_of_exponent, &exponent, sizeof(exponent));
            return;
        }
        break;
    case Value::Kind::Date:
        set(Form::Date, place_of_word, value.date().toJulianDay());
        return;
    case Value::Kind::Time:
        set(Form::Time, place_of_half, value.time().msecsSinceStartOfDay());
        return;
    case Value::Kind::DateTime: {
        const DateTime moment = value.date_time();
        set(Form::DateTime, place_of_word, moment.date.toJulianDay());
        set(Form::DateTime, place_of_half, moment.time.msecsSinceStartOfDay());
        return;
    }
    case Value::Kind::Blob:
        break;
    }
    set(Form::Other, place_of_word, new Value(value));
}

CompactValue::CompactValue(const CompactValue& other) : bytes_(other.bytes_) {
    if (form() == Form::Text)
        set(Form::Text, place_of_word, new QString(*other.part<const QString*>(place_of_word)));
    else if (form() == Form::Other)
        set(Form::Other, place_of_word, new Value(*other.part<const Value*>(place_of_word)));
}

CompactValue::~CompactValue() {
    if (form() == Form::Text)
        delete part<const QString*>(place_of_word);
    else if (form() == Form::Other)
        delete part<const Value*>(place_of_word);
}

Value CompactValue::value() const {
    switch (form()) {
    case Form::Null:
        return {};
    case Form::ShortText:
        return QString::fromLatin1(reinterpret_cast<const char*>(bytes_.data() + place_of_text),
                                   bytes_[0] >> length_shift);
    case Form::Integer:
        return part<std::int64_t>(place_of_word);
    case Form::ShortDecimal:
        return DecimalBits{bytes_[place_of_sign] != 0, part<std::uint64_t>(place_of_word),
                           part<std::int16_t>(place_of_exponent)}
            .number();
    case Form::Date:
        return QDate::fromJulianDay(part<qint64>(place_of_word));
    case Form::Time:
        return QTime::fromMSecsSinceStartOfDay(part<int>(place_of_half));
    case Form::DateTime:
        return DateTime{QDate::fromJulianDay(part<qint64>(place_of_word)),
                        QTime::fromMSecsSinceStartOfDay(part<int>(place_of_half))};
    case Form::Text:
        return *part<const QString*>(place_of_word);
    case Form::Other:
        return *part<const Value*>(place_of_word);
    }
    return {};
}

} // namespace riri
