#include "setup/sample/names.h"

namespace riri::sample {

QString person_name(Dice& dice, bool female) {
    static const QString surnames =
        "王王李李张张刘刘陈陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程苏魏吕丁任沈";
    static const QString male_first = "建志国文永海立明振学德家俊晓宏世";
    static const QString male_last = "伟强军勇杰涛斌峰辉刚平华东林波鹏亮成龙飞";
    static const QString female_first = "秀丽晓玉雅淑春美小慧海文雪佳";
    static const QString female_last = "芳娜敏静英华玲燕萍红梅兰霞婷琳洁颖娟";

    QString name = dice.pick(surnames);
    if (!dice.one_in(4))
        name += dice.pick(female ? female_first : male_first);
    return name + dice.pick(female ? female_last : male_last);
}

QString identity_card_number(Dice& dice, QDate born, bool female) {
    QString number = "990101" + born.toString("yyyyMMdd") + dice.digits(2);
    number += QString::number(2 * dice.between(0, 4) + (female ? 0 : 1));

    // ISO 7064 MOD 11-2.
    int sum = 0;
    for (const QChar digit : number)
        sum = (sum + digit.digitValue()) * 2 % 11;
    return number + "10X98765432"[sum];
}

QString street_address(Dice& dice) {
    static constexpr const char* streets[] = {"青禾路", "建设路", "文化路", "滨河街", "朝阳街", "迎宾大道"};
    const QString street = dice.pick(streets);
    const int house = dice.between(1, 200);
    const int floor = dice.between(1, 6);
    return QString("%1%2号%3室").arg(street).arg(house).arg(100 * floor + dice.between(1, 4));
}

} // namespace riri::sample
