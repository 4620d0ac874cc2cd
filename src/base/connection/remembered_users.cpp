/*
 * Keeps a list of user codes in one ini section: UserName1, UserName2 and so on hold the codes,
 * UserCount says how many of them count, and UserName without a number holds the latest.
 */
#include "base/connection/remembered_users.h"

namespace riri {
namespace {

constexpr auto name_key = "UserName";
constexpr auto count_key = "UserCount";

QString numbered_key(qsizetype number) {
    return name_key + QString::number(number);
}

} // namespace

QStringList RememberedUsers::codes() const {
    QStringList codes;
    const int count = ini_.number(section_, count_key);
    for (int number = 1; number <= count; ++number)
        codes << ini_.text(section_, numbered_key(number));
    return codes;
}

QString RememberedUsers::last() const {
    return ini_.text(section_, name_key);
}

void RememberedUsers::remember(const QString& code) const {
    const QStringList known = codes();
    // The latest code is written even when it is already listed; only a new one goes on to
    // lengthen the list. With two codes known, a third is stored as UserName3, then UserCount
    // becomes 3.
    if (!ini_.set(section_, name_key, code) || known.contains(code))
        return;
    // The count comes last, so that a failure in between leaves no empty entry.
    const qsizetype count = known.size() + 1;
    if (ini_.set(section_, numbered_key(count), code))
        std::ignore = ini_.set(section_, count_key, QString::number(count));
}

} // namespace riri
