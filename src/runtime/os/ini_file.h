#pragma once

#include <QString>

namespace riri {

/// A settings file of sections and key=value lines, in UTF-8 or GBK. Names are matched in any case.
/// Every call goes to the file, so that one program sees what another wrote.
class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}

    /// `fallback` when the file, the section or the key is missing.
    QString text(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// A value that is no number reads as 0.
    int number(const QString& section, const QString& key, int fallback = 0) const;

    /// Changes or adds one key and keeps every other line. A failure or a crash leaves the old file.
    /// Names and values that would not read back, such as one with a line break, are refused.
    [[nodiscard]] bool set(const QString& section, const QString& key, const QString& value) const;

private:
    QString path_;
};

} // namespace riri
