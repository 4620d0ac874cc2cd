#pragma once

#include <QByteArray>
#include <QString>

#include <compare>

/// Text as the files and the column widths see it: in GBK bytes, two to a Chinese character. A character
/// outside GBK takes its four GB18030 bytes. Positions count from 1, and no function splits a character.
namespace riri::gbk {

QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);

qsizetype length(QStringView text);
/// The whole characters within the first `bytes` bytes.
QString left(QStringView text, qsizetype bytes);
/// The whole characters within the last `bytes` bytes.
QString right(QStringView text, qsizetype bytes);
/// The whole characters within `bytes` bytes from `start`.
QString mid(QStringView text, qsizetype start, qsizetype bytes);
QString mid(QStringView text, qsizetype start);
/// Where `wanted` first stands at or after `start`; 0 if nowhere.
qsizetype position(QStringView text, QStringView wanted, qsizetype start = 1);

/// Byte order, which for the common characters is pinyin order.
std::strong_ordering compare(QStringView left, QStringView right);

} // namespace riri::gbk
