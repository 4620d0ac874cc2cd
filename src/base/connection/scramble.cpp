#include "base/connection/scramble.h"

namespace riri {
namespace {

int scramble_constant = default_scramble_constant;

/// Visible ASCII, and the Chinese characters of GBK. Any other character stays as it is.
constexpr std::pair<char16_t, char16_t> scrambled_ranges[] = {{u'!', u'~'}, {0x4e00, 0x9fa5}};

/// The constant minus the code, wrapped into the character's own range. Doing it twice undoes it.
QChar mirrored(QChar character) {
    const std::int64_t code = character.unicode();
    for (const auto& [first, last] : scrambled_ranges) {
        if (code < first || code > last)
            continue;
        const int size = last - first + 1;
        const auto offset = (scramble_constant - code - first) % size;
        return char16_t(first + (offset + size) % size);
    }
    return character;
}

} // namespace

void set_scramble_constant(int constant) {
    scramble_constant = constant;
}

QString gf_cm_encrypt(const Value& source_data) {
    QString text = source_data.text();
    std::ranges::transform(text, text.begin(), mirrored);
    return text;
}

QString gf_cm_decode(const Value& encrypted_data) {
    return gf_cm_encrypt(encrypted_data);
}

} // namespace riri
