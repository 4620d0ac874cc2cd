/*
 * Puts database failures into words for the clerk and shows them. Both forms of
 * `show_database_error` take their wording from `database_error_text` and their box from
 * `show_notice`, so a change there reaches both.
 */
#include "base/messages/messages.h"

namespace riri {
namespace {

QString sentence_for(SqlError kind) {
    switch (kind) {
    case SqlError::UniqueKey:
        return "编码或记录重复，不能保存。";
    case SqlError::ForeignKey:
        return "该记录正在被其它数据使用，或者它引用的数据已不存在。";
    case SqlError::NotNull:
        return "必填的内容不能为空。";
    case SqlError::DoesNotFit:
        return "输入的内容过长或超出允许的范围。";
    case SqlError::Busy:
        return "其它用户正在使用这些数据，请稍后再试。";
    case SqlError::ConnectionLost:
        return "到数据库服务器的连接中断，请先关闭，然后重新启动系统。";
    // Named instead of left to a default, so that a compiler can warn when a new kind has no case.
    case SqlError::None:
    case SqlError::Other:
        break;
    }
    return "数据库操作失败。";
}

} // namespace

void show_notice(const QString& text, Icon icon) {
    MessageBox(notice_title, text, icon);
}

void show_database_error(const Transaction& transaction) {
    show_database_error(transaction.error, transaction.SQLErrText);
}

void show_database_error(SqlError kind, const QString& server_text) {
    show_notice(database_error_text(kind, server_text), Icon::Exclamation);
}

QString database_error_text(SqlError kind, const QString& server_text) {
    // Without a server text there is no line break after the sentence.
    return server_text.isEmpty() ? sentence_for(kind) : sentence_for(kind) + "\r\n" + server_text;
}

} // namespace riri
