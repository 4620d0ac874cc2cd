#include "common/amounts/upper_number.h"

namespace riri {
namespace {

constexpr char16_t capitals[] = u"零壹贰叁肆伍陆柒捌玖";
/// By the place of a digit in the yuan, counted from the units.
constexpr const char16_t* places[] = {u"",   u"拾", u"佰", u"仟", u"万", u"拾",
                                      u"佰", u"仟", u"亿", u"拾", u"佰", u"仟"};

/// The yuan and then the jiao and the fen of the amount's magnitude, as digits.
QString digits_of(const Decimal& amount) {
    const QString text = amount.abs().rounded(2).to_string();
    const qsizetype point = text.indexOf('.');
    // A number too long for two more places keeps the places it has.
    return point < 0 ? text + "00" : text.left(point) + (text.mid(point + 1) + "00").left(2);
}

QChar capital(QChar digit) {
    return capitals[digit.digitValue()];
}

} // namespace

std::optional<QString> gf_cm_upper_number(const std::optional<Decimal>& ar_amount) {
    if (!ar_amount)
        return std::nullopt;
    const QString digits = digits_of(*ar_amount);
    const qsizetype yuan = digits.size() - 2;
    if (yuan > std::ssize(places))
        return "";
    QString result = ar_amount->is_negative() ? "负" : "";
    for (qsizetype index = 0; index < yuan; ++index)
        result += capital(digits[index]) + QString::fromUtf16(places[yuan - 1 - index]);
    return result + "圆" + capital(digits[yuan]) + "角" + capital(digits[yuan + 1]) + "分";
}

std::optional<QString> gf_cm_upper_number2(const std::optional<Decimal>& ar_amount, int an_space) {
    if (!ar_amount)
        return std::nullopt;
    const QString blanks(std::max(an_space, 0), ' ');
    QString result = ar_amount->is_negative() ? "负" + blanks : "";
    for (const QChar digit : digits_of(*ar_amount))
        result += capital(digit) + blanks;
    return result;
}

} // namespace riri
