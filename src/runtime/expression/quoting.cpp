/*
 * Writes values as expression text and reads quoted text back. `quoted` and `read_quoted` share
 * one table of escapes, which is what brings a text back unchanged. `like_escaped` is independent
 * of them: it prepares a text for a `like` pattern and adds no quotes.
 */
#include "runtime/expression/quoting.h"

namespace riri {

namespace {

constexpr QChar escape = u'~';
// Each letter stands, after a "~", for the control character at the same place.
constexpr QStringView escape_letters = u"trn";
constexpr QStringView control_characters = u"\t\r\n";

bool is_quote(QChar character) {
    return character == u'\'' || character == u'"';
}

// Both kinds of quote are escaped, though the literal uses only one: It's becomes 'It~'s', and a
// tab becomes ~t.
QString quoted_text(QStringView text) {
    QString literal = "'";
    for (QChar character : text) {
        const qsizetype control = control_characters.indexOf(character);
        if (control >= 0 || character == escape || is_quote(character))
            literal += escape;
        literal += control >= 0 ? escape_letters[control] : character;
    }
    return literal + u'\'';
}

QString clock_text(QTime time) {
    return time.toString(time.msec() == 0 ? u"hh:mm:ss" : u"hh:mm:ss.zzz");
}

} // namespace

QString quoted(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Text:
        return quoted_text(value.text());
    case Value::Kind::Integer:
    case Value::Kind::Decimal:
        return value.text();
    case Value::Kind::Date:
        // Dates and times have no literal of their own and are written as calls.
        return "date('" + value.text() + "')";
    case Value::Kind::Time:
        return "time('" + clock_text(value.time()) + "')";
    case Value::Kind::DateTime:
        return "datetime('" + Value(value.date()).text() + " " + clock_text(value.time()) + "')";
    case Value::Kind::Null:
    // A blob cannot be written as text and becomes null too.
    case Value::Kind::Blob:
        break;
    }
    return "null";
}

QString like_escaped(QStringView text) {
    QString pattern;
    for (QChar character : text) {
        if (character == u'%' || character == u'_' || character == u'\\')
            pattern += u'\\';
        pattern += character;
    }
    return pattern;
}

// `position` must be at the opening quote and ends up just after the closing one. If there is no
// text to read, or it is never closed, `position` stays unchanged.
std::optional<QString> read_quoted(QStringView text, qsizetype& position) {
    if (position >= text.size() || !is_quote(text[position]))
        return std::nullopt;
    QString content = "";
    for (qsizetype at = position + 1; at < text.size(); ++at) {
        // Only the kind of quote that opened the text closes it, so "it's" is read whole.
        if (text[at] == text[position]) {
            position = at + 1;
            return content;
        }
        if (text[at] == escape && at + 1 < text.size()) {
            // Moving on here keeps an escaped quote from closing the text. A character without a
            // meaning of its own stands for itself, so ~~ gives ~.
            const qsizetype control = escape_letters.indexOf(text[++at]);
            content += control >= 0 ? control_characters[control] : text[at];
        } else {
            content += text[at];
        }
    }
    return std::nullopt;
}

} // namespace riri
