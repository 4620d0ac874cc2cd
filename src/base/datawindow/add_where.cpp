#include "base/datawindow/add_where.h"

#include "runtime/db/sql_text.h"

namespace riri {
namespace {

/// Where the clauses that follow a WHERE begin; the end of the text if there are none.
qsizetype start_of_tail(const QString& select, qsizetype from) {
    qsizetype start = select.size();
    for (const auto* keyword : {u"GROUP", u"HAVING", u"ORDER", u"COMPUTE"})
        if (const auto found = find_keyword(select, keyword, from))
            start = std::min(start, found->start);
    return start;
}

QString add_to_branch(const QString& select, const QString& condition) {
    const auto where = find_keyword(select, u"WHERE");
    const qsizetype tail = start_of_tail(select, where ? where->end : 0);
    if (!where && tail == select.size())
        return select + " WHERE " + condition;

    const QString added = "( " + condition + " ) " + select.mid(tail);
    if (!where)
        return select.left(tail) + " WHERE " + added;
    QString existing = select.mid(where->end, tail - where->end);
    if (!existing.isEmpty() && existing.front().isSpace())
        existing.remove(0, 1);
    return select.left(where->start) + " WHERE ( " + existing + " ) AND " + added;
}

} // namespace

QString gf_cm_addwhere(const QString& select, const QString& condition) {
    if (condition.trimmed().isEmpty())
        return select;
    // A UNION has no WHERE of its own: each of its SELECTs is narrowed.
    const auto joint = find_keyword(select, u"UNION");
    if (!joint)
        return add_to_branch(select, condition);
    return add_to_branch(select.left(joint->start), condition) + " UNION" +
           gf_cm_addwhere(select.mid(joint->end), condition);
}

} // namespace riri
