#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

namespace riri::dw {

/// Numbers one after the other, each in its own size and with its low byte first.
template <class... Numbers>
QByteArray packed(Numbers... numbers) {
    QByteArray bytes;
    const auto add = [&](auto number) {
        bytes.resize(bytes.size() + sizeof number);
        qToLittleEndian(number, bytes.end() - sizeof number);
    };
    (add(numbers), ...);
    return bytes;
}

/// The container of a workbook: a compound file that holds this one stream.
QByteArray compound_file(const QString& stream_name, const QByteArray& stream);

} // namespace riri::dw
