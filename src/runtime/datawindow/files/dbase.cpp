/*
 * Writes the rows of a store as a dBase III table through Shapelib, in a temporary folder, and
 * returns the file's bytes. The fields have to be declared before any row is written, so field_for
 * first goes through a column's values to find a type and width that suit them all. Measuring and
 * writing both use Field::bytes, which is what makes each value fit its field. A failure at any
 * step gives no bytes at all.
 */
#include "runtime/datawindow/definition.h"
#include "runtime/datawindow/files/formats.h"
#include "runtime/os/files.h"
#include "runtime/value/gbk.h"

#include <QFile>
#include <QTemporaryDir>

#include <shapefil.h>

namespace riri::dw {
namespace {

constexpr const char* gbk_language_driver = "LDID/77";
constexpr int longest_name = 10;
constexpr int widest_field = 255;
constexpr int date_width = 8;
constexpr int most_places = 15;

// Type is 'C' for text, 'N' for numbers or 'D' for dates, as the format writes them.
struct Field {
    char type = 'C';
    int width = 1;
    int places = 0;

    QByteArray bytes(const Value& value) const {
        // Empty bytes become a field of spaces once write_table pads them.
        if (value.is_null())
            return {};
        if (type == 'N')
            return value.decimal().rounded(places).to_string().toLatin1();
        return type == 'D' ? value.date().toString(u"yyyyMMdd").toLatin1() : gbk::encode(value.text());
    }
};

int places_of(const Value& number) {
    // "12.50" has 2 places and "12" has none.
    return std::min<int>(number.text().section('.', 1).size(), most_places);
}

/// As wide as its values need. The format has no type for a time of day, so those become text.
Field field_for(const DataStore& store, int column) {
    const ColumnType type = store.definition().columns[column - 1].type;
    // Evaluated anew on each pass, so the column is fetched several times but never copied. Rows
    // count from 1.
    const auto values = std::views::iota(1, store.RowCount() + 1) |
                        std::views::transform([&](Row row) { return store.GetItem(row, column); });
    const auto is_whole_day = [](const Value& value) {
        return value.kind() != Value::Kind::DateTime || value.time() == QTime(0, 0);
    };
    // One value with a time of day turns the whole column into text. With no rows a date column
    // stays 'D'.
    if (type.is_date() && std::ranges::all_of(values, is_whole_day))
        return {'D', date_width};

    Field field;
    if (type.is_number()) {
        field.type = 'N';
        field.places = type.size;
        for (const Value& value : values)
            field.places = std::max(field.places, places_of(value));
        // Room for one digit and the point, as in "0.00" for 2 places. The places have to be
        // settled before the widths are measured, because bytes() rounds to them.
        field.width = field.places + 2;
    } else {
        // Only a starting width: longer values widen the field below, and write_table refuses one
        // beyond 255.
        field.width = std::clamp(type.size, 1, widest_field - 1);
    }
    for (const Value& value : values)
        field.width = std::max<int>(field.width, field.bytes(value).size());
    return field;
}

/// Names that are cut to the same ten bytes are told apart by a number.
QString unused_name(const QString& column, const QStringList& used) {
    QString name = gbk::left(column.toUpper(), longest_name);
    for (int number = 2; used.contains(name); ++number) {
        const QString suffix = '_' + QString::number(number);
        // CUSTOMER_NAME and CUSTOMER_NUMBER both cut to CUSTOMER_N, so the second becomes
        // CUSTOMER_2. The suffix counts towards the ten bytes.
        name = gbk::left(column.toUpper(), longest_name - suffix.size()) + suffix;
    }
    return name;
}

bool write_table(DBFHandle table, const DataStore& store) {
    std::vector<Field> fields;
    QStringList names;
    for (int column = 1; column <= store.column_count(); ++column) {
        const Field& field = fields.emplace_back(field_for(store, column));
        names << unused_name(store.column_name(column), names);
        if (field.width > widest_field || DBFAddNativeFieldType(table, gbk::encode(names.last()).constData(),
                                                                field.type, field.width, field.places) < 0)
            return false;
    }
    for (Row row = 1; row <= store.RowCount(); ++row) {
        for (int index = 0; const Field& field : fields) {
            // As text, so that no amount passes through a double.
            QByteArray bytes = field.bytes(store.GetItem(row, index + 1));
            // Padded to the full width, numbers to the right and the rest to the left.
            bytes = field.type == 'N' ? bytes.rightJustified(field.width) : bytes.leftJustified(field.width);
            // The library counts rows and fields from 0, the store from 1.
            if (!DBFWriteAttributeDirectly(table, row - 1, index++, bytes.data()))
                return false;
        }
    }
    return true;
}

} // namespace

std::optional<QByteArray> dbase_table(const DataStore& store) {
    // Declared before the table, so the file is closed before its folder is removed, on an early
    // return too.
    const QTemporaryDir folder;
    const QString path = folder.filePath("table.dbf");
    std::unique_ptr<DBFInfo, decltype(&DBFClose)> table(
        folder.isValid() ? DBFCreateEx(QFile::encodeName(path).constData(), gbk_language_driver) : nullptr,
        DBFClose);
    if (!table || !write_table(table.get(), store))
        return std::nullopt;
    const QDate today = QDate::currentDate();
    // The library takes the year as a count from 1900, so 2024 is passed as 124.
    DBFSetLastModifiedDate(table.get(), today.year() - 1900, today.month(), today.day());
    // Has to be worked out before the reset, which frees the handle. It is a lower bound, since an
    // end mark may follow the rows.
    const qint64 whole_size = table->nHeaderLength + qint64(table->nRecordLength) * store.RowCount();
    table.reset();

    // Closing does not report a full disk.
    std::optional<QByteArray> bytes = read_file(path);
    return bytes && bytes->size() >= whole_size ? bytes : std::nullopt;
}

} // namespace riri::dw
