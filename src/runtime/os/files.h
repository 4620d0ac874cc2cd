#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace riri {

/// The whole file, read without locking it; nothing if any of it cannot be read.
[[nodiscard]] std::optional<QByteArray> read_file(const QString& path);

/// Writes the file whole or not at all: a full disk or a crash leaves an older file of that name as it was.
[[nodiscard]] bool write_file(const QString& path, QByteArrayView bytes);

/// Adds to the end of the file, creating it if need be.
[[nodiscard]] bool append_to_file(const QString& path, QByteArrayView bytes);

} // namespace riri
