#include "runtime/value/gbk.h"

#include <QStringConverter>

#include <algorithm>
#include <array>
#include <atomic>

namespace riri::gbk {

namespace {

constexpr const char* encoding = "GB18030";

/// One character of a text.
struct Character {
    /// Its bytes, the first one highest, so that these numbers sort as the bytes do.
    std::uint32_t code;
    /// Its length in the `QString`.
    qsizetype units;

    qsizetype bytes() const { return code < 0x80000000 ? 1 : (code & 0xFFFF) == 0 ? 2 : 4; }
};

QByteArray converted(QStringView text) {
    // The converter's own estimate of the room it needs is too small for four-byte characters.
    QStringEncoder encoder(encoding, QStringConverter::Flag::Stateless);
    QByteArray bytes(4 * text.size() + 16, Qt::Uninitialized);
    bytes.truncate(encoder.appendToBuffer(bytes.data(), text) - bytes.constData());
    return bytes;
}

std::uint32_t code_of(QStringView character) {
    std::uint32_t code = 0;
    for (const char byte : converted(character).leftJustified(4, '\0', true))
        code = code << 8 | static_cast<unsigned char>(byte);
    return code;
}

Character character_at(QStringView text, qsizetype index) {
    const QChar unit = text[index];
    if (unit.unicode() < 0x80)
        return {static_cast<std::uint32_t>(unit.unicode()) << 24, 1};
    if (unit.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return {code_of(text.sliced(index, 2)), 2};

    // Sorting asks for the same few thousand characters again and again.
    static std::array<std::atomic<std::uint32_t>, 0x10000> known;
    std::atomic<std::uint32_t>& code = known[unit.unicode()];
    if (code == 0)
        code = code_of(text.sliced(index, 1));
    return {code, 1};
}

/// How far into the text its first `bytes` bytes reach, leaving out or taking a character that they split.
enum class Split { Leave, Take };
qsizetype units_in(QStringView text, qsizetype bytes, Split split) {
    qsizetype index = 0;
    while (index < text.size() && bytes > 0) {
        const Character character = character_at(text, index);
        bytes -= character.bytes();
        if (bytes >= 0 || split == Split::Take)
            index += character.units;
    }
    return index;
}

} // namespace

/// From the characters' codes, which are known after their first use: opening a converter costs more than
/// encoding a short text, and sorting encodes every text of its keys. A text with characters beyond the first
/// 65,536 takes the converter.
QByteArray encode(QStringView text) {
    // What a broken pair gives depends on its neighbours.
    if (std::ranges::any_of(text, [](QChar unit) { return unit.isSurrogate(); }))
        return converted(text);
    QByteArray bytes;
    bytes.reserve(2 * text.size());
    for (qsizetype index = 0; index < text.size();) {
        const Character character = character_at(text, index);
        for (qsizetype byte = 0; byte < character.bytes(); ++byte)
            bytes.append(static_cast<char>(character.code >> (24 - 8 * byte)));
        index += character.units;
    }
    return bytes;
}

QString decode(QByteArrayView bytes) {
    return QStringDecoder(encoding, QStringConverter::Flag::Stateless).decode(bytes);
}

qsizetype length(QStringView text) {
    qsizetype bytes = 0;
    for (qsizetype index = 0; index < text.size();) {
        const Character character = character_at(text, index);
        bytes += character.bytes();
        index += character.units;
    }
    return bytes;
}

QString left(QStringView text, qsizetype bytes) {
    return text.first(units_in(text, bytes, Split::Leave)).toString();
}

QString right(QStringView text, qsizetype bytes) {
    return bytes <= 0 ? QString() : text.sliced(units_in(text, length(text) - bytes, Split::Take)).toString();
}

QString mid(QStringView text, qsizetype start, qsizetype bytes) {
    if (start < 1 || bytes < 1)
        return {};
    const qsizetype from = units_in(text, start - 1, Split::Take);
    const qsizetype lost = length(text.first(from)) - (start - 1);
    return from == text.size() ? QString() : left(text.sliced(from), bytes - lost);
}

QString mid(QStringView text, qsizetype start) {
    return mid(text, start, length(text));
}

qsizetype position(QStringView text, QStringView wanted, qsizetype start) {
    if (start < 1 || wanted.isEmpty())
        return 0;
    const qsizetype found = text.indexOf(wanted, units_in(text, start - 1, Split::Take));
    return found < 0 ? 0 : length(text.first(found)) + 1;
}

std::strong_ordering compare(QStringView left, QStringView right) {
    const char16_t* const first = left.utf16();
    const qsizetype index =
        std::mismatch(first, first + left.size(), right.utf16(), right.utf16() + right.size()).first - first;
    if (index == left.size() || index == right.size())
        return left.size() <=> right.size();
    // The second halves of two pairs sort as their characters do, and broken pairs by their units.
    if (left[index].isLowSurrogate() && right[index].isLowSurrogate())
        return left[index].unicode() <=> right[index].unicode();
    return std::pair(character_at(left, index).code, left[index].unicode()) <=>
           std::pair(character_at(right, index).code, right[index].unicode());
}

} // namespace riri::gbk
