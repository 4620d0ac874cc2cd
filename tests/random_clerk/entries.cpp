/*
 * Makes up the texts that the random clerk enters, either awkward or plausible. All chance comes
 * from the Dice passed in, so the same rolls give the same texts.
 */
#include "random_clerk/entries.h"

#include "company/company.h"

namespace riri {
namespace {

QString plausible_date(Dice& dice, const QString& mask) {
    // Three in nine dates fall in the current month and two in the month before; -300 months is 25
    // years back.
    const QDate date = test_sample.today.addMonths(dice.one_of({0, 0, 0, -1, -1, -2, -3, 1, -300}));
    if (mask.isEmpty())
        return date.toString(Qt::ISODate);
    // A mask supplies the separators itself.
    return date.toString(mask.contains('d') ? "yyyyMMdd" : mask.contains('m') ? "yyyyMM" : "yyyy");
}

} // namespace

QString awkward_entry(Dice& dice) {
    // clang-format off
    static const QStringList entries{
        "", " ", "'", "\"", "~", "~~'", "a~\"b", "x' OR '1'='1", "\") or (\"", "'; --", "/*", "\\", "\\'", "%", "_", "%1",
        ":name", "$1", "?", "(", "[a-", "*+", "&", "<b>", "a\tb", "一\r\n二", QString(QChar(0)), "𠮷😀", "１２３", "../x",
        "0", "-1", "-", ".", "0.005", "1/0", "1e400", "NaN", "32768", "2147483648", "-9223372036854775809",
        "99999999.99", "9999999999999.99", QString(40, u'9'), "0." + QString(40, u'0') + "1",
        "00000000", "99999999", "00010101", "99991231", "2025-02-30", "9999-12-31", "0001-01-01",
        QString(300, u'长'), QString(5000, u'x'), QString(2000, u'('), QString("'~").repeated(200)};
    // clang-format on
    return dice.one_of(entries);
}

QString plausible_entry(Dice& dice, dw::ColumnType type, const QString& mask) {
    // A mask with a year makes a date even in a column of another type, so this comes before the
    // test for numbers.
    if (type.is_date() || mask.contains("yy"))
        return plausible_date(dice, mask);
    if (type.is_number())
        return QString::number(1 + dice.below(dice.one_of({3, 12, 900}))) +
               (type.size > 0 && dice.percent(30) ? ".25" : "");
    const QString number = QString::number(1 + dice.below(dice.one_of({9, 999})));
    return dice.one_of<QString>({number, number, "0" + number, "A" + number, "王", "试" + number, ""});
}

} // namespace riri
