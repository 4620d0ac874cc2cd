#pragma once

#include <QString>

#include <cstdint>

namespace riri {

/// A row's number in its buffer, from 1; 0 stands for no row.
using Row = int;
/// Names a record for as long as it exists, however the rows are sorted or filtered. Never 0.
using RowId = std::int64_t;

enum class Buffer { Primary, Filter, Delete };

enum class ItemStatus {
    NotModified,  ///< as it was retrieved or saved
    DataModified, ///< stored, and changed since
    New,          ///< inserted, with nothing entered
    NewModified,  ///< inserted and given values
};

/// A column as an argument: its name in any case, "#3", or its number. Loops over many rows should
/// ask `DataStore::column_number` once and pass the number.
struct ColumnRef {
    ColumnRef(int number) : number(number) {}
    ColumnRef(QString name) : name(std::move(name)) {}
    ColumnRef(const char* name) : name(QString::fromUtf8(name)) {}

    /// Column 0.
    bool is_whole_row() const { return number == 0 && name.isEmpty(); }

    int number = 0;
    QString name;
};

} // namespace riri
