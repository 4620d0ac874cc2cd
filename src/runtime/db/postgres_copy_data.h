#pragma once

#include "runtime/db/postgres_values.h"

#include <QStringEncoder>

namespace riri::db::postgres {

/// Rows in the binary form in which COPY takes them: the server reads each value as it is held, without
/// parsing a text made of it.
class CopyData {
public:
    /// Begins with the header.
    CopyData();

    /// Whether a column of this type can be given its values so.
    static bool takes(Oid column);
    /// False, with nothing of the row written, where a value is of a kind that the server would convert, so
    /// that the rows must go as statements to come out the same.
    bool add(const SqlRow& values, const Types& columns);
    /// Adds the trailer.
    void end();

    /// What is still to be sent.
    QByteArray& bytes() { return bytes_; }

private:
    bool add_value(const Value& value, Oid column);
    void add_text(QStringView text);
    /// False for a number that would take more digits than any column has.
    bool add_number(const Decimal& number);

    QByteArray bytes_;
    QStringEncoder utf8_{QStringEncoder::Utf8};
};

} // namespace riri::db::postgres
