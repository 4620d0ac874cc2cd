/*
 * Sets the rules for a password: the field limits what can be typed, and `password_refusal` gives
 * the first objection that applies.
 */
#include "framework/login/passwords.h"

#include "base/session/app_manager.h"
#include "runtime/value/gbk.h"

namespace riri {

PasswordEdit::PasswordEdit() {
    SetPassword(true);
    SetLimit(longest_password);
}

QString password_refusal(const QString& password) {
    if (password == u_cm_app_manager::no_password)
        return QString("密码不能是“%1”，请重新输入!").arg(password);
    if (!password.isValidUtf16() || password.contains(QChar::Null))
        return "密码中含有无法保存的字符，请重新输入!";
    // Counted in GBK, not in UTF-16 units: 12 Chinese characters make 24 and pass, 13 make 26 and
    // are refused.
    if (gbk::length(password) > longest_password)
        return QString("密码不能超过%1个字符(一个汉字算两个)，请重新输入!").arg(longest_password);
    return {};
}

} // namespace riri
