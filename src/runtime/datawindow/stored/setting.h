#pragma once

#include <QStringList>

#include <functional>
#include <span>
#include <vector>

namespace riri::dw {

/// A value from a TOML file. It keeps its place and the order of its keys while objects are put together from
/// several files. Every complaint is thrown as a `Fault` that begins with the place.
struct Setting {
    enum class Kind { Text, Switch, List, Table };

    Kind kind = Kind::Table;
    /// Within a table.
    QString key;
    /// Numbers, dates and switches are held as text too.
    QString content;
    std::vector<Setting> items;
    /// "file:line"
    QString place;

    bool is_table() const { return kind == Kind::Table; }
    bool is_list() const { return kind == Kind::List; }
    bool is_off() const { return kind == Kind::Switch && content == u"false"; }

    const QString& text() const;
    /// The text in lower case.
    QString name() const { return text().toLower(); }
    int number() const;
    bool on() const;
    const std::vector<Setting>& list() const;
    const std::vector<Setting>& table() const;
    /// A list's items; a single value counts as a list of one.
    std::span<const Setting> one_or_more() const { return is_list() ? std::span(items) : std::span(this, 1); }
    /// A list of exactly `count` numbers.
    std::vector<int> numbers(int count) const;

    // For tables.

    const Setting* find(QStringView wanted) const;
    Setting* find(QStringView wanted);
    const Setting& at(QStringView wanted) const;
    QString text(QStringView wanted, const QString& otherwise = {}) const;
    int number(QStringView wanted, int otherwise) const;
    bool on(QStringView wanted, bool otherwise = false) const;
    /// No items if the key is missing.
    std::span<const Setting> list(QStringView wanted) const;
    /// Replaces the setting of the same key, and stands last.
    void put(Setting setting);
    void remove(QStringView unwanted);
    void allow_only(std::initializer_list<QStringView> keys) const;
    /// A table stays as it is; a lone value becomes a table that holds it under `main_key`.
    Setting spelt_out(const QString& main_key) const;

    [[noreturn]] void fail(const QString& what) const;
    /// Runs `work`, and gives a fault in it this setting's place.
    void blame(const std::function<void()>& work) const;
};

Setting read_toml(const QString& file_name, const QByteArray& contents);

} // namespace riri::dw
