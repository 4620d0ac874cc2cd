/*
 * Converts property values to text and back. Lists and code tables share escaped for writing and
 * list_items for reading, so the two must agree on the separators. Bounded numbers pass through
 * whole_number. The scalar readers leave the target as it was when they refuse a text, while List
 * and CodeTable clear it first and accept any text.
 */
#include "runtime/datawindow/text/notation.h"

#include <QRegularExpression>

#include <limits>

namespace riri::dw::notation {
namespace {

QString escaped(QString item) {
    // Backslashes go first, or those put before "/" and TAB would be doubled. `a/b` becomes
    // `a\/b`.
    return item.replace('\\', "\\\\").replace('/', "\\/").replace('\t', "\\\t");
}

/// The items of a list, each as its TAB-separated fields.
std::vector<QStringList> list_items(const QString& text) {
    std::vector<QStringList> items;
    QStringList fields{QString()};
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '/')
            items.push_back(std::exchange(fields, {QString()}));
        else if (text[at] == '\t')
            fields.emplace_back();
        else
            fields.last() += text[at] == '\\' && at + 1 < text.size() ? text[++at] : text[at];
    }
    // The last item may lack its "/": "a/b" and "a/b/" both give two items, empty text none.
    if (fields != QStringList{QString()})
        items.push_back(fields);
    return items;
}

} // namespace

bool Text::read(const QString& text, QString& into) {
    into = text;
    return true;
}

bool Name::read(const QString& text, QString& into) {
    into = text.trimmed().toLower();
    return true;
}

std::optional<int> whole_number(const QString& text, int least, int most) {
    const auto number = Decimal::parse(text);
    // The test comes before the cast, which could otherwise change a larger number.
    if (!number || number->to_integer() < least || number->to_integer() > most)
        return std::nullopt;
    return static_cast<int>(number->to_integer());
}

bool Colour::read(const QString& text, Color& into) {
    if (Range<0, std::numeric_limits<Color>::max()>::read(text, into))
        return true;

    static const QHash<QString, Color> named = {
        {"black", color::black}, {"window_text", color::window_text}, {"button_face", color::button_face},
        {"white", color::white}, {"transparent", color::transparent}, {"window", color::window},
    };
    // Spaces go, so that "rgb(255, 0, 0)" fits the pattern below.
    const QString name = text.toLower().remove(' ');
    if (named.contains(name)) {
        into = named[name];
        return true;
    }

    // `(?|` restarts the group numbers in each branch, so both notations fill groups 1 to 3.
    static const QRegularExpression channels(
        R"(^(?|#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})|rgb\(([0-9]{1,3}),([0-9]{1,3}),([0-9]{1,3})\))$)");
    const auto match = channels.match(name);
    if (!match.hasMatch())
        return false;
    const auto channel = [&](int n) {
        return std::min(match.captured(n).toInt(nullptr, name[0] == '#' ? 16 : 10), 255);
    };
    // Red is the lowest byte: "#ff8000" gives 255 + 128 * 256 = 33023.
    into = channel(1) | channel(2) << 8 | channel(3) << 16;
    return true;
}

bool YesNo::read(const QString& text, bool& into) {
    const QString word = text.trimmed().toLower();
    if (word == u"yes" || word == u"true")
        into = true;
    else if (word == u"no" || word == u"false")
        into = false;
    else if (const auto number = Decimal::parse(word))
        into = !number->is_zero();
    else
        return false;
    return true;
}

bool BackgroundMode::read(const QString& text, bool& opaque) {
    const auto mode = whole_number(text, 0, 2);
    if (mode)
        opaque = *mode != 1;
    return mode.has_value();
}

QString List::write(const QStringList& items) {
    QString text;
    for (const QString& item : items)
        text += escaped(item) + '/';
    return text;
}

bool List::read(const QString& text, QStringList& into) {
    into.clear();
    // An unescaped TAB has split the item, so it is put back.
    for (const QStringList& fields : list_items(text))
        into << fields.join('\t');
    return true;
}

QString CodeTable::write(const std::vector<Code>& codes) {
    QString text;
    for (const Code& code : codes)
        text += escaped(code.display) + '\t' + escaped(code.data) + '/';
    return text;
}

bool CodeTable::read(const QString& text, std::vector<Code>& into) {
    into.clear();
    // A lone field serves as display and data alike; of three, the middle one is dropped.
    for (const QStringList& fields : list_items(text))
        into.push_back({fields.first(), fields.last()});
    return true;
}

} // namespace riri::dw::notation
