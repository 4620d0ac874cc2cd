/*
 * Puts together one object's settings from the objects and fragments that it refers to.
 * `inherited` expands includes and lays the object over the one it is `like`, and remembers the
 * result by name; `complete` then fills in parameters, lays the object over what it takes from
 * `data`, and leaves out what `without` names. Parameters and `without` wait for `complete` so
 * that an object can still change or extend those it inherits. The overlay functions merge lists
 * of named entries by name, and other tables key by key.
 */
#include "runtime/datawindow/stored/composer.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

#include <algorithm>

namespace riri::dw {
namespace {

// Limits that only files which refer to each other in a circle, or multiply each other, can reach.
constexpr int max_depth = 12;
// Applies to one list after its includes are expanded, as `max_text` applies to one text after its
// parameters are filled in.
constexpr std::size_t max_entries = 1000;
constexpr qsizetype max_text = 50'000;

// Lists whose entries are matched by name when one object is laid over another.
const QStringList named_lists = {"columns", "objects"};
/// Tables whose order is their meaning, so that a new one replaces the old.
const QStringList ordered_tables = {"arguments", "list", "radio", "codes"};
const QStringList data_keys = {"table",  "select", "where",  "order_by", "arguments",
                               "update", "sort",   "filter", "distinct", "columns"};
/// What a column keeps when another object takes it as `data`: all but its place, look and protection.
const QStringList column_data_keys = {"name",
                                      "type",
                                      "table",
                                      "db",
                                      "sql",
                                      "key",
                                      "version",
                                      "updatable",
                                      "initial",
                                      "validation",
                                      "validation_message",
                                      "compute",
                                      "heading",
                                      "label",
                                      "format",
                                      "required",
                                      "limit",
                                      "case",
                                      "password",
                                      "mask",
                                      "spin",
                                      "dddw",
                                      "list",
                                      "radio",
                                      "checkbox",
                                      "allow_edit",
                                      "empty_is_null",
                                      "codes"};

/// What an entry of `columns`, `objects`, `show` or a form's line is known by.
QString entry_name(const Setting& entry) {
    // A table without a `name` goes by its `column`. Names are in lower case, so entries match
    // whatever their case.
    if (entry.is_table())
        return entry.text(u"name", entry.text(u"column")).toLower();
    return entry.content.toLower();
}

void overlay_entries(Setting& list, const Setting& changes) {
    // New entries are compared with the inherited ones alone, not with each other: a, b overlaid
    // with b, c, c gives a, the changed b, and c twice.
    const std::ptrdiff_t inherited = std::ssize(list.list());
    for (const Setting& change : changes.list()) {
        const QString name = entry_name(change);
        // Worked out anew each time, because `push_back` may move the items.
        const auto end = list.items.begin() + inherited;
        const auto same = name.isEmpty() ? end : std::ranges::find(list.items.begin(), end, name, entry_name);
        if (same == end)
            list.items.push_back(change);
        else
            overlay(*same, change);
    }
}

void keep_only(Setting& table, const QStringList& keys) {
    std::erase_if(table.items, [&](const Setting& item) { return !keys.contains(item.key); });
}

/// Removes the entries of that name from a list and from the lists in it.
std::size_t remove_entries(Setting& list, const QString& name) {
    std::size_t removed =
        std::erase_if(list.items, [&](const Setting& entry) { return entry_name(entry) == name; });
    // The lines of a form are lists within a list, so the search has to go down into them.
    for (Setting& entry : list.items)
        if (entry.is_list())
            removed += remove_entries(entry, name);
    return removed;
}

void leave_out(Setting& object, std::span<const Setting> names) {
    static const QStringList lists = named_lists + QStringList{"show", "form", "tab_order"};
    for (const Setting& name : names) {
        std::size_t removed = 0;
        // A name disappears from all these lists together, so that `show`, `form` or `tab_order`
        // does not refer to a column that is gone. One that is in none of them is an error.
        for (Setting& list : object.items)
            if (lists.contains(list.key))
                removed += remove_entries(list, name.name());
        if (removed == 0)
            name.fail(QString("there is no \"%1\" to leave out").arg(name.text()));
    }
}

void for_each_text(Setting& setting, const std::function<void(Setting&)>& visit) {
    if (setting.kind == Setting::Kind::Text)
        visit(setting);
    for (Setting& item : setting.items)
        for_each_text(item, visit);
}

/// A parameter's value may use other parameters.
void substitute(Setting& settings, const Setting& parameters) {
    for_each_text(settings, [&](Setting& text) {
        // Each round may bring in marks from a parameter's value, so it repeats: with a = ${b}-1
        // and b = x, ${a} becomes ${b}-1 and then x-1. A parameter that uses itself stops after
        // `max_depth` rounds, and a mark without a value is left in the text.
        for (int depth = 0; depth < max_depth && text.content.contains(u"${"); ++depth) {
            for (const Setting& parameter : parameters.table()) {
                const QString mark = "${" + parameter.key + '}';
                // Tested before the replacement, so a text that multiplies itself never gets
                // built. The marks' own length is not taken off, which makes the estimate slightly
                // high.
                if (text.content.size() + text.content.count(mark) * parameter.text().size() > max_text)
                    text.fail("too long");
                text.content.replace(mark, parameter.text());
            }
        }
    });
}

void fill_parameters(Setting& object) {
    if (const Setting* with = object.find(u"with")) {
        // Copied first, because `with` points into the object and is removed from it on the next
        // line.
        const Setting parameters = *with;
        object.remove(u"with");
        substitute(object, parameters);
    }
    // The mark ${columns} is exempt and stays in the text; any other mark with a plain word in it
    // is an error once the parameters are filled in.
    static const QRegularExpression open_mark(R"(\$\{(?!columns\})\w+\})");
    for_each_text(object, [](Setting& text) {
        if (text.content.contains(u"${"))
            if (const auto match = open_mark.match(text.content); match.hasMatch())
                text.fail(match.captured() + " has no value");
    });
}

Setting data_of(Setting object) {
    keep_only(object, data_keys);
    if (Setting* columns = object.find(u"columns"))
        for (Setting& column : columns->items)
            keep_only(column, column_data_keys);
    return object;
}

/// Objects under a value and whoever reads the built columns by number rely on a cross-tab's values.
void keep_crosstab_values(const Setting& base, const Setting& changes) {
    const Setting* crosstab = base.find(u"crosstab");
    const Setting* changed = changes.find(u"crosstab");
    // Other keys of the cross-tab may change, and switching the whole cross-tab off is no table
    // and passes.
    if (crosstab && changed && changed->is_table())
        if (const Setting* values = changed->find(u"values"))
            values->fail("an object like a cross-tab keeps its values");
}

void overlay_object(Setting& base, const Setting& changes) {
    // A condition and an order belong to the statement they were written for, so a new `select`
    // drops the inherited ones. This comes before the overlay, which then adds those that the
    // changes bring along.
    if (changes.find(u"select")) {
        base.remove(u"where");
        base.remove(u"order_by");
    }
    overlay(base, changes);
    base.place = changes.place;
}

} // namespace

namespace {

/// Only an object's own `columns` and `objects` are lists of named entries; a cross-tab's `columns` are not.
void overlay_table(Setting& base, const Setting& changes, bool is_object) {
    for (const Setting& change : changes.table()) {
        Setting* old = base.find(change.key);
        // Switching off a key removes what was inherited. If the old value is itself a switch, the
        // new one replaces it further down instead, so that "off" stays on record.
        if (old && change.is_off() && old->kind != Setting::Kind::Switch)
            base.remove(change.key);
        else if (old && is_object && named_lists.contains(change.key))
            overlay_entries(*old, change);
        else if (old && change.key == u"without")
            old->items.insert(old->list().end(), change.list().begin(), change.list().end());
        else if (old && old->is_table() && change.is_table() && !ordered_tables.contains(change.key))
            overlay_table(*old, change, false);
        else
            base.put(change);
    }
}

} // namespace

void overlay(Setting& base, const Setting& changes) {
    overlay_table(base, changes, true);
}

Setting Composer::complete(const Setting& reference) {
    // Counts the nesting and sets it back on every way out, also when a failure is thrown.
    const QScopedValueRollback deeper(depth_, depth_ + 1);
    Setting object = inherited(reference);
    fill_parameters(object);
    if (const Setting* data = object.find(u"data")) {
        // The other object is completed by itself first, with its own parameters and `without`,
        // and then cut down to its data. This object lies over it and wins.
        Setting base = data_of(complete(*data));
        overlay_object(base, object);
        object = std::move(base);
    }
    // Comes after the overlay, so that `without` can also name columns that came from `data`.
    leave_out(object, object.list(u"without"));
    object.remove(u"data");
    object.remove(u"without");
    return object;
}

const Setting& Composer::inherited(const Setting& reference) {
    const QScopedValueRollback deeper(depth_, depth_ + 1);
    // Results are stored just at the end, so objects that refer to each other in a circle never
    // find one another there and run into this limit.
    if (depth_ > max_depth)
        reference.fail("these objects refer to each other without end");
    const QString name = reference.name();
    if (const auto known = inherited_.find(name); known != inherited_.end())
        return known->second;
    const Setting* written = source_(name);
    if (!written)
        reference.fail(QString("there is no \"%1\"").arg(name));

    // A copy, so what the source returned stays as it was written.
    Setting object = *written;
    object.key.clear();
    // Includes are expanded before `like` is followed, so that entries from a fragment also match
    // and change inherited ones by name.
    for (Setting& list : object.items)
        if (named_lists.contains(list.key))
            expand_includes(list);
    if (const Setting* like = object.find(u"like")) {
        Setting base = inherited(*like);
        keep_crosstab_values(base, object);
        overlay_object(base, object);
        object = std::move(base);
    }
    // These have done their work. `with`, `data` and `without` stay, for `complete` or for an
    // object that builds on this one.
    for (const QStringView used : {u"like", u"fragment", u"define"})
        object.remove(used);
    return inherited_[name] = std::move(object);
}

void Composer::expand_includes(Setting& list) {
    std::vector<Setting> entries;
    for (const Setting& entry : list.list()) {
        // Included entries take the place of the entry that asked for them, so the order of the
        // list is kept.
        if (entry.find(u"include"))
            std::ranges::move(included(entry, list.key), std::back_inserter(entries));
        else
            entries.push_back(entry);
        if (entries.size() > max_entries)
            entry.fail("too many entries");
    }
    list.items = std::move(entries);
}

std::vector<Setting> Composer::included(const Setting& entry, const QString& list_key) {
    Setting fragment = inherited(entry.at(u"include"));
    Setting parameters;
    // The fragment's own parameters are defaults, and those of the including entry are laid over
    // them. Marks that neither fills stay, for the object's parameters in `complete`.
    for (const Setting* with : {std::as_const(fragment).find(u"with"), entry.find(u"with")})
        if (with)
            overlay(parameters, *with);
    substitute(fragment, parameters);
    leave_out(fragment, fragment.list(u"without"));
    leave_out(fragment, entry.list(u"without"));

    // What is left of the including entry, such as a colour, is laid over each entry that it
    // brings in.
    Setting common = entry;
    for (const QStringView used : {u"include", u"with", u"without"})
        common.remove(used);
    // Takes the fragment's list of the same key: an include among `columns` brings in columns, one
    // among `objects` brings in objects.
    std::vector<Setting> entries = fragment.at(list_key).list();
    for (Setting& each : entries)
        overlay(each, common);
    return entries;
}

} // namespace riri::dw
