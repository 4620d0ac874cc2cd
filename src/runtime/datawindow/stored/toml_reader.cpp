/*
 * Parses TOML text with toml++ and copies the result into a tree of Setting, so that nothing of
 * the parser's own tree is needed afterwards. convert walks the nodes recursively, and a table
 * sets the key of each item once that item is converted. Syntax errors and unsupported values both
 * leave as a Fault that starts with file and line.
 */
#include "runtime/datawindow/stored/setting.h"
#include "runtime/datawindow/text/scanner.h"

#include <QLocale>

#include <algorithm>

// Lets an inline table run over several lines.
#define TOML_ENABLE_UNRELEASED_FEATURES 1
// Only reading is needed here. Both macros count only if defined before the include.
#define TOML_ENABLE_FORMATTERS 0
#include <toml++/toml.h>

namespace riri::dw {
namespace {

// The root has depth 0, so depth 16 still passes and 17 is refused, which bounds the recursion.
constexpr int max_depth = 16;

QString from_utf8(std::string_view text) {
    // A string_view need not end in a null, hence the explicit length.
    return QString::fromUtf8(text.data(), std::ssize(text));
}

QString place_of(const QString& file_name, const toml::source_region& region) {
    return file_name + ':' + QString::number(region.begin.line);
}

/// toml++ sorts a table's keys, but arguments and code tables go by the order in which they were written.
auto in_written_order(const toml::table& table) {
    // The pointers lead into the table, which must outlive the result.
    std::vector<std::pair<const toml::key*, const toml::node*>> entries;
    for (const auto& [key, node] : table)
        entries.emplace_back(&key, &node);
    std::ranges::stable_sort(entries, std::less<>(),
                             [](const auto& entry) { return entry.first->source().begin; });
    return entries;
}

Setting convert(const toml::node& node, const QString& file_name, int depth) {
    Setting setting{.kind = Setting::Kind::Text, .place = place_of(file_name, node.source())};
    if (depth > max_depth)
        setting.fail("nested too deeply");
    if (const auto* table = node.as_table()) {
        setting.kind = Setting::Kind::Table;
        for (const auto& [key, value] : in_written_order(*table))
            setting.items.emplace_back(convert(*value, file_name, depth + 1)).key = from_utf8(key->str());
    } else if (const auto* array = node.as_array()) {
        setting.kind = Setting::Kind::List;
        for (const toml::node& item : *array)
            setting.items.push_back(convert(item, file_name, depth + 1));
    } else if (const auto* on = node.as_boolean()) {
        setting.kind = Setting::Kind::Switch;
        setting.content = on->get() ? "true" : "false";
    } else if (const auto* text = node.as_string()) {
        setting.content = from_utf8(text->get());
    } else if (const auto* whole = node.as_integer()) {
        setting.content = QString::number(whole->get());
    } else if (const auto* number = node.as_floating_point()) {
        // The fewest digits that read back the same, without an exponent: 1e3 becomes "1000".
        setting.content = QString::number(number->get(), 'f', QLocale::FloatingPointShortest);
    } else {
        // What is left are TOML's own dates and times.
        setting.fail("a date or time goes in quotes");
    }
    return setting;
}

} // namespace

Setting read_toml(const QString& file_name, const QByteArray& contents) {
    try {
        return convert(toml::parse(std::string_view(contents.constData(), contents.size())), file_name, 0);
    } catch (const toml::parse_error& error) {
        throw Fault{place_of(file_name, error.source()) + ": " + from_utf8(error.description())};
    }
}

} // namespace riri::dw
