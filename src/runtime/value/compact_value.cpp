#include "runtime/value/compact_value.h"

#include "runtime/value/decimal_bits.h"
#include "runtime/value/gbk.h"

#include <QHashFunctions>

#include <algorithm>
#include <atomic>
#include <bit>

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

/// Spreads the two halves of the 16 bytes over a word.
std::uint64_t mixed(std::uint64_t first, std::uint64_t second) {
    return first * 0x9E3779B97F4A7C15 ^ second * 0xC2B2AE3D27D4EB4F;
}

/// Lets every bit of the word change every bit of the result, as a hash table's low bits need.
std::uint64_t spread(std::uint64_t word) {
    word ^= word >> 33;
    word *= 0xFF51AFD7ED558CCD;
    word ^= word >> 33;
    word *= 0xC4CEB9FE1A85EC53;
    return word ^ word >> 33;
}

/// Ids and codes are read again and again, row after row. The short texts made last are kept, so that
/// reading one of them again costs no allocation; a slot is taken over by whichever text falls on it next.
class RecentTexts {
public:
    QString text(const std::array<unsigned char, 16>& bytes) {
        std::uint64_t first = 0, second = 0;
        std::memcpy(&first, bytes.data(), sizeof(first));
        std::memcpy(&second, bytes.data() + sizeof(first), sizeof(second));
        Slot& slot = slots_[mixed(first, second) >> (64 - slot_bits)];
        if (slot.first != first || slot.second != second)
            slot = {first, second,
                    QString::fromLatin1(reinterpret_cast<const char*>(bytes.data() + place_of_text),
                                        bytes[0] >> length_shift)};
        return slot.text;
    }

private:
    static constexpr int slot_bits = 12;
    /// An empty slot matches no text, whose first byte is never 0.
    struct Slot {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        QString text;
    };
    std::array<Slot, 1 << slot_bits> slots_;
};

thread_local RecentTexts recent_texts;

} // namespace

/// A text too long to hold in place, or a value of no form of its own: kept once, and shared by the copies,
/// which never change it.
template <class Held>
struct CompactValue::Shared {
    explicit Shared(Held held) : held(std::move(held)) {}
    std::atomic<int> holds = 1;
    const Held held;
    /// Of a text, worked out when first asked for; 0 until then.
    mutable std::atomic<std::size_t> hash = 0;
};

template <class Held>
void CompactValue::share(Form form, Held held) {
    set(form, place_of_word, new Shared<Held>(std::move(held)));
}

template <class Held>
const Held& CompactValue::shared() const {
    return part<const Shared<Held>*>(place_of_word)->held;
}

template <class Held>
void CompactValue::hold() const {
    part<Shared<Held>*>(place_of_word)->holds.fetch_add(1, std::memory_order_relaxed);
}

template <class Held>
void CompactValue::release() const {
    auto* held = part<Shared<Held>*>(place_of_word);
    if (held->holds.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete held;
}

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

CompactValue CompactValue::amount(Decimal::Parts parts) {
    CompactValue held;
    held.set(Form::ShortDecimal, place_of_word, parts.coefficient);
    held.bytes_[place_of_sign] = parts.negative;
    const auto exponent = static_cast<std::int16_t>(parts.exponent);
    std::memcpy(held.bytes_.data() + place_of_exponent, &exponent, sizeof(exponent));
    return held;
}

CompactValue::CompactValue(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null:
        return;
    case Value::Kind::Text: {
        const QString& text = *value.get_if<QString>();
        if (text.size() <= longest_short_text) {
            const QChar* const start = text.constData();
            int length = 0;
            for (; length < text.size() && start[length].unicode() < 0x80; ++length)
                bytes_[place_of_text + length] = static_cast<unsigned char>(start[length].unicode());
            if (length == text.size()) {
                bytes_[0] = static_cast<unsigned char>(Form::ShortText) |
                            static_cast<unsigned char>(length << length_shift);
                return;
            }
            bytes_ = {};
        }
        share(Form::Text, text);
        return;
    }
    case Value::Kind::Integer:
        set(Form::Integer, place_of_word, value.integer());
        return;
    case Value::Kind::Decimal:
        if (const DecimalBits bits = DecimalBits::of(value.decimal()); bits.coefficient <= UINT64_MAX) {
            *this = amount({bits.negative, static_cast<std::uint64_t>(bits.coefficient), bits.exponent});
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
    share(Form::Other, value);
}

namespace {

template <class Word>
std::uint64_t word_at(const char* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof(word));
    return word;
}

/// The first `size` bytes, at most 8, as a word of that many low bytes. Two loads that may overlap gather
/// them, since a word that is put together from bytes stored one by one has to wait for all of them.
std::uint64_t word_of(const char* bytes, std::size_t size) {
    if (size >= 4)
        return size == 8 ? word_at<std::uint64_t>(bytes)
                         : word_at<std::uint32_t>(bytes) | word_at<std::uint32_t>(bytes + size - 4)
                                                               << 8 * (size - 4);
    std::uint64_t word = 0;
    for (std::size_t index = 0; index < size; ++index)
        word |= std::uint64_t(static_cast<unsigned char>(bytes[index])) << 8 * index;
    return word;
}

} // namespace

std::optional<CompactValue> CompactValue::short_text(std::string_view text) {
    static_assert(std::endian::native == std::endian::little);
    const std::size_t size = text.size();
    // One that begins beyond ASCII, as names do, is told at once.
    if (size > longest_short_text || (size != 0 && static_cast<unsigned char>(text.front()) >= 0x80))
        return std::nullopt;
    // The first word holds the form and length, then the first 7 bytes; the second word the rest.
    const std::size_t in_first = std::min<std::size_t>(size, 7);
    const std::uint64_t first = word_of(text.data(), in_first);
    const std::uint64_t second = word_of(text.data() + in_first, size - in_first);
    // ASCII has no byte with its top bit set.
    constexpr std::uint64_t top_bits = 0x8080808080808080;
    if ((first | second) & top_bits)
        return std::nullopt;
    CompactValue held;
    const std::uint64_t form =
        static_cast<unsigned char>(Form::ShortText) | static_cast<unsigned char>(size << length_shift);
    const std::uint64_t words[] = {first << 8 | form, second};
    std::memcpy(held.bytes_.data(), words, sizeof(words));
    return held;
}

CompactValue CompactValue::text(std::string_view utf8) {
    if (auto held = short_text(utf8))
        return std::move(*held);
    CompactValue made;
    made.share(Form::Text, QString::fromUtf8(utf8.data(), std::ssize(utf8)));
    return made;
}

Value::Kind CompactValue::kind() const {
    switch (form()) {
    case Form::Null:
        return Value::Kind::Null;
    case Form::ShortText:
    case Form::Text:
        return Value::Kind::Text;
    case Form::Integer:
        return Value::Kind::Integer;
    case Form::ShortDecimal:
        return Value::Kind::Decimal;
    case Form::Date:
        return Value::Kind::Date;
    case Form::Time:
        return Value::Kind::Time;
    case Form::DateTime:
        return Value::Kind::DateTime;
    case Form::Other:
        break;
    }
    return shared<Value>().kind();
}

bool CompactValue::is_same(const CompactValue& other) const {
    if (form() == Form::Text && other.form() == Form::Text)
        return &shared<QString>() == &other.shared<QString>() || shared<QString>() == other.shared<QString>();
    return part<std::uint64_t>(0) == other.part<std::uint64_t>(0) &&
           part<std::uint64_t>(place_of_word) == other.part<std::uint64_t>(place_of_word);
}

void CompactValue::hold_shared() const {
    if (form() == Form::Text)
        hold<QString>();
    else
        hold<Value>();
}

void CompactValue::release_shared() const {
    if (form() == Form::Text)
        release<QString>();
    else
        release<Value>();
}

bool CompactValue::same_as(const CompactValue& other) const {
    // A null equals no value but a null, which has a form of its own.
    if (form() != other.form())
        return !is_null() && !other.is_null() && value() == other.value();
    switch (form()) {
    case Form::Text:
        return &shared<QString>() == &other.shared<QString>() || shared<QString>() == other.shared<QString>();
    case Form::ShortDecimal:
    case Form::Other:
        return value() == other.value();
    default:
        // Word by word, which is quicker than comparing the bytes.
        return part<std::uint64_t>(0) == other.part<std::uint64_t>(0) &&
               part<std::uint64_t>(place_of_word) == other.part<std::uint64_t>(place_of_word);
    }
}

std::size_t CompactValue::hash() const {
    switch (form()) {
    // A short text never equals a long one, nor any text a value of another kind.
    case Form::ShortText:
        return spread(mixed(part<std::uint64_t>(0), part<std::uint64_t>(place_of_word)));
    case Form::Text: {
        const auto* text = part<const Shared<QString>*>(place_of_word);
        std::size_t hash = text->hash.load(std::memory_order_relaxed);
        if (hash == 0) {
            hash = qHash(text->held);
            text->hash.store(hash, std::memory_order_relaxed);
        }
        return hash;
    }
    // A date is held as a moment at 0:00 would be, but for the form, which is left out so that the two agree.
    case Form::Null:
    case Form::Date:
    case Form::Time:
    case Form::DateTime:
        return spread(mixed(part<std::uint32_t>(place_of_half), part<std::uint64_t>(place_of_word)));
    default:
        return qHash(value());
    }
}

std::weak_ordering CompactValue::sort_order(const CompactValue& other) const {
    if (form() != other.form())
        return riri::sort_order(value(), other.value());
    switch (form()) {
    case Form::Null:
        return std::weak_ordering::equivalent;
    case Form::ShortText: {
        // ASCII sorts by its bytes, and a text before any longer one that begins with it.
        const int length = bytes_[0] >> length_shift, other_length = other.bytes_[0] >> length_shift;
        const int common = std::memcmp(bytes_.data() + place_of_text, other.bytes_.data() + place_of_text,
                                       std::min(length, other_length));
        return common != 0 ? common <=> 0 : length <=> other_length;
    }
    case Form::Text:
        if (&shared<QString>() == &other.shared<QString>())
            return std::weak_ordering::equivalent;
        return gbk::compare(shared<QString>(), other.shared<QString>());
    case Form::Integer:
        return part<std::int64_t>(place_of_word) <=> other.part<std::int64_t>(place_of_word);
    case Form::Date:
    case Form::DateTime:
        return std::pair(part<qint64>(place_of_word), part<int>(place_of_half)) <=>
               std::pair(other.part<qint64>(place_of_word), other.part<int>(place_of_half));
    default:
        return riri::sort_order(value(), other.value());
    }
}

std::optional<CompactValue::OrderWords> CompactValue::order_words() const {
    // A signed number with its sign bit turned over orders as an unsigned one.
    constexpr std::uint64_t sign = std::uint64_t(1) << 63;
    const auto form_number = static_cast<unsigned char>(form());
    switch (form()) {
    case Form::Null:
        return OrderWords{form_number, 0, 0};
    case Form::ShortText: {
        // The bytes past the end are 0, so the text read as one big-endian number orders by its bytes,
        // and the length last puts a text before any longer one that begins with it.
        std::uint64_t high = 0, low = 0;
        for (int place = 0; place < 8; ++place)
            high = high << 8 | bytes_[place_of_text + place];
        for (int place = 8; place < longest_short_text; ++place)
            low = low << 8 | bytes_[place_of_text + place];
        return OrderWords{form_number, high, low << 8 | static_cast<unsigned>(bytes_[0] >> length_shift)};
    }
    case Form::Integer:
        return OrderWords{form_number, part<std::uint64_t>(place_of_word) ^ sign, 0};
    case Form::Date:
    case Form::DateTime:
        return OrderWords{form_number, part<std::uint64_t>(place_of_word) ^ sign,
                          static_cast<std::uint32_t>(part<int>(place_of_half)) ^ (sign >> 32)};
    default:
        return std::nullopt;
    }
}

Value CompactValue::value() const {
    switch (form()) {
    case Form::Null:
        return {};
    case Form::ShortText:
        return recent_texts.text(bytes_);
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
        return shared<QString>();
    case Form::Other:
        return shared<Value>();
    }
    return {};
}

bool CompactValue::is_text_beyond_ascii() const {
    // A short text is held in place only when it is ASCII.
    return form() == Form::Text && std::ranges::any_of(shared<QString>(), [](QChar character) {
               return character.unicode() >= 0x80;
           });
}

std::optional<std::string_view> CompactValue::held_text() const {
    if (form() != Form::ShortText)
        return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(bytes_.data() + place_of_text),
                            bytes_[0] >> length_shift);
}

std::optional<Decimal::Parts> CompactValue::held_decimal() const {
    if (form() != Form::ShortDecimal)
        return std::nullopt;
    return Decimal::Parts{bytes_[place_of_sign] != 0, part<std::uint64_t>(place_of_word),
                          part<std::int16_t>(place_of_exponent)};
}

qsizetype CompactValue::text_size() const {
    switch (form()) {
    case Form::Null:
        return 0;
    case Form::ShortText:
        return bytes_[0] >> length_shift;
    case Form::Text:
        return shared<QString>().size();
    default:
        return value().text().size();
    }
}

} // namespace riri
