#include "runtime/os/files.h"

#include <QFile>
#include <QSaveFile>

namespace riri {

namespace {

bool write_all(QFileDevice& file, QIODevice::OpenMode mode, QByteArrayView bytes) {
    return file.open(mode) && file.write(bytes.data(), bytes.size()) == bytes.size() && file.flush();
}

} // namespace

std::optional<QByteArray> read_file(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool write_file(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    return write_all(file, QIODevice::WriteOnly, bytes) && file.commit();
}

bool append_to_file(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    return write_all(file, QIODevice::Append, bytes);
}

} // namespace riri
