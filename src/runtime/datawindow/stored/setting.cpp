/*
 * Gives typed access to one node of a tree of settings and turns a mismatch into a Fault. The
 * lookups by key go through find, which goes through table, so asking a non-table for a key throws
 * rather than finding nothing. A missing key yields the caller's default, whereas a key with a
 * value of the wrong type still throws from that value, with its own place.
 */
#include "runtime/datawindow/stored/setting.h"

#include "runtime/datawindow/text/notation.h"
#include "runtime/datawindow/text/scanner.h"

namespace riri::dw {

const QString& Setting::text() const {
    if (is_list() || is_table())
        fail("a single value is expected");
    return content;
}

int Setting::number() const {
    int value = 0;
    // Units bounds the value to a million either way, so 2000000 gets the same complaint as a
    // word.
    if (!notation::Units::read(text(), value))
        fail("a number is expected");
    return value;
}

bool Setting::on() const {
    bool value = false;
    if (!notation::YesNo::read(text(), value))
        fail("true or false is expected");
    return value;
}

const std::vector<Setting>& Setting::list() const {
    if (!is_list())
        fail("a list is expected");
    return items;
}

const std::vector<Setting>& Setting::table() const {
    if (!is_table())
        fail("a table is expected");
    return items;
}

std::vector<int> Setting::numbers(int count) const {
    if (std::ssize(list()) != count)
        fail(QString("%1 numbers are expected").arg(count));
    std::vector<int> values;
    for (const Setting& item : items)
        values.push_back(item.number());
    return values;
}

const Setting* Setting::find(QStringView wanted) const {
    const auto found = std::ranges::find(table(), wanted, &Setting::key);
    return found == items.end() ? nullptr : &*found;
}

Setting* Setting::find(QStringView wanted) {
    // The cast only takes off the const that as_const added to reach the other overload.
    return const_cast<Setting*>(std::as_const(*this).find(wanted));
}

const Setting& Setting::at(QStringView wanted) const {
    const Setting* found = find(wanted);
    if (!found)
        fail(QString("\"%1\" is missing").arg(wanted));
    return *found;
}

QString Setting::text(QStringView wanted, const QString& otherwise) const {
    const Setting* found = find(wanted);
    return found ? found->text() : otherwise;
}

int Setting::number(QStringView wanted, int otherwise) const {
    const Setting* found = find(wanted);
    return found ? found->number() : otherwise;
}

bool Setting::on(QStringView wanted, bool otherwise) const {
    const Setting* found = find(wanted);
    return found ? found->on() : otherwise;
}

std::span<const Setting> Setting::list(QStringView wanted) const {
    const Setting* found = find(wanted);
    return found ? found->list() : std::span<const Setting>();
}

void Setting::put(Setting setting) {
    // The parameter is a copy of its own, so its key outlasts the erasing of an old entry with
    // that key.
    remove(setting.key);
    items.push_back(std::move(setting));
}

void Setting::remove(QStringView unwanted) {
    std::erase_if(items, [&](const Setting& item) { return item.key == unwanted; });
}

void Setting::allow_only(std::initializer_list<QStringView> keys) const {
    // item.fail gives the line of the unknown key, not that of the table.
    for (const Setting& item : table())
        if (std::ranges::find(keys, item.key) == keys.end())
            item.fail("unknown key");
}

Setting Setting::spelt_out(const QString& main_key) const {
    if (is_table())
        return *this;
    // With main_key "value", `width = 5` becomes a table still keyed width whose one item is value
    // = 5.
    Setting whole{Kind::Table, key, {}, {*this}, place};
    whole.items.front().key = main_key;
    return whole;
}

void Setting::fail(const QString& what) const {
    throw Fault{place + ": " + (key.isEmpty() ? what : key + ": " + what)};
}

void Setting::blame(const std::function<void()>& work) const {
    try {
        work();
    } catch (const Fault& fault) {
        fail(fault.message);
    }
}

} // namespace riri::dw
