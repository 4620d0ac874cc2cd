#include "runtime/os/ini_file.h"

#include "runtime/os/files.h"
#include "runtime/value/gbk.h"

#include <QFile>

#define SI_NO_CONVERSION
#include <SimpleIni.h>

namespace riri {

namespace {

constexpr QByteArrayView byte_order_mark = "\xEF\xBB\xBF";

/// A file's text, and the way back to bytes of the same encoding.
class Content {
public:
    explicit Content(const QByteArray& bytes)
        : is_utf8_(bytes.isValidUtf8()), has_mark_(bytes.startsWith(byte_order_mark)) {
        text = is_utf8_ ? QString::fromUtf8(bytes.sliced(has_mark_ ? byte_order_mark.size() : 0))
                        : gbk::decode(bytes);
    }

    QByteArray bytes() const {
        if (!is_utf8_)
            return gbk::encode(text);
        return has_mark_ ? text.toUtf8().prepend(byte_order_mark) : text.toUtf8();
    }

    QString text;

private:
    bool is_utf8_;
    bool has_mark_;
};

std::optional<QString> value_in(const QString& text, const QString& section, const QString& key) {
    CSimpleIniA ini;
    if (ini.LoadData(text.toStdString()) != SI_OK)
        return std::nullopt;
    const char* value = ini.GetValue(qUtf8Printable(section), qUtf8Printable(key));
    return value ? std::optional(QString::fromUtf8(value)) : std::nullopt;
}

bool same_name(QStringView written, const QString& name) {
    return written.trimmed().compare(name, Qt::CaseInsensitive) == 0;
}

/// The line is edited in place, because SimpleIni's own writer lays the whole file out anew.
QString with_key(const QString& text, const QString& section, const QString& key, const QString& value) {
    const QString line_end = text.contains("\r\n") ? "\r" : "";
    QStringList lines = text.split(u'\n');

    std::optional<qsizetype> key_line;
    std::optional<qsizetype> last_of_section;
    bool in_section = false;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QStringView line = QStringView(lines[index]).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'['))
            in_section = same_name(line.left(line.indexOf(u']')).mid(1), section);
        else if (in_section && line.contains(u'=') && same_name(line.first(line.indexOf(u'=')), key))
            key_line = index;
        if (in_section)
            last_of_section = index;
    }

    if (key_line) {
        QString& line = lines[*key_line];
        line = line.first(line.indexOf(u'=') + 1) + value + line_end;
        return lines.join(u'\n');
    }

    if (!lines.last().isEmpty()) {
        lines.last() += line_end;
        lines.append("");
    }
    if (!last_of_section) {
        last_of_section = lines.size() - 1;
        lines.insert(*last_of_section, u'[' + section + u']' + line_end);
    }
    lines.insert(*last_of_section + 1, key + u'=' + value + line_end);
    return lines.join(u'\n');
}

} // namespace

QString IniFile::text(const QString& section, const QString& key, const QString& fallback) const {
    return value_in(Content(read_file(path_).value_or("")).text, section, key).value_or(fallback);
}

int IniFile::number(const QString& section, const QString& key, int fallback) const {
    return text(section, key, QString::number(fallback)).toInt();
}

bool IniFile::set(const QString& section, const QString& key, const QString& value) const {
    const std::optional<QByteArray> bytes = QFile::exists(path_) ? read_file(path_) : QByteArray();
    if (!bytes)
        return false;
    Content content(*bytes);
    content.text = with_key(content.text, section, key, value);
    return value_in(content.text, section, key) == value.trimmed() && write_file(path_, content.bytes());
}

} // namespace riri
