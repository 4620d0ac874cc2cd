#pragma once

#include "app/app_test.h"

#include <QFile>
#include <QStringDecoder>

namespace riri {

/// What the list's export button writes, answering the question of a heading line, decoded from GBK.
inline QString exported_text(Clerk& clerk, Screen& sheet, const QString& path, Answer with_headings) {
    QFile file(path);
    file.remove();
    clerk.expect_box(testing::HasSubstr("需要导出标题"), with_headings).expect_file_dialog(path);
    sheet.click("pb_1");
    if (!file.open(QFile::ReadOnly))
        return "(no file)";
    QStringDecoder decoder("GB18030", QStringDecoder::Flag::Stateless);
    const QByteArray bytes = file.readAll();
    const QString text = decoder(bytes);
    // Only bytes that GBK gives back unchanged count as written right.
    return QStringEncoder("GB18030")(text) == bytes ? text : "(not GBK)";
}

} // namespace riri
