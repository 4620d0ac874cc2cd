#include "runtime/db/sql_text.h"

#include "runtime/db/driver.h"

namespace riri {
namespace {

bool is_word_character(QChar character) {
    return character.isLetterOrNumber() || character == u'_';
}

/// A word, a quoted text, "::" or one other character. A parenthesis counts as outside itself.
struct Token {
    QStringView text;
    SqlSpan span;
    int depth = 0;
};

qsizetype end_of_token(QStringView sql, qsizetype start) {
    const auto past = [sql](QStringView closer, qsizetype from) {
        const qsizetype found = sql.indexOf(closer, from);
        return found < 0 ? sql.size() : found + closer.size();
    };
    const QStringView rest = sql.sliced(start);
    if (rest[0] == u'\'' || rest[0] == u'"')
        return past(rest.first(1), start + 1);
    if (rest.startsWith(u"--"))
        return past(u"\n", start + 2);
    if (rest.startsWith(u"/*"))
        return past(u"*/", start + 2);
    if (rest.startsWith(u"::"))
        return start + 2;
    return start + std::max<qsizetype>(1, std::ranges::find_if_not(rest, is_word_character) - rest.begin());
}

std::vector<Token> tokens_of(QStringView sql) {
    std::vector<Token> tokens;
    int depth = 0;
    for (qsizetype start = 0, end = 0; start < sql.size(); start = end) {
        end = end_of_token(sql, start);
        const QStringView text = sql.sliced(start, end - start);
        if (text[0].isSpace() || text.startsWith(u"--") || text.startsWith(u"/*"))
            continue;
        depth -= text[0] == u')';
        tokens.push_back({text, {start, end}, depth});
        depth += text[0] == u'(';
    }
    return tokens;
}

bool is_same_word(const Token& token, const Token& word) {
    return token.depth == 0 && token.text.compare(word.text, Qt::CaseInsensitive) == 0;
}

} // namespace

std::optional<SqlSpan> find_keyword(QStringView sql, QStringView keyword, qsizetype from) {
    const auto tokens = tokens_of(sql);
    const auto words = tokens_of(keyword);
    for (auto next = tokens.begin();; ++next) {
        const auto found = std::ranges::search(next, tokens.end(), words.begin(), words.end(), is_same_word);
        if (found.empty())
            return std::nullopt;
        next = found.begin();
        const QStringView before = sql.first(next->span.start);
        const bool is_name = before.endsWith(u'.') || before.endsWith(u':');
        if (next->span.start >= from && !is_name)
            return SqlSpan{next->span.start, found.back().span.end};
    }
}

QStringList split_sql_list(QStringView list) {
    QStringList items;
    std::optional<SqlSpan> item;
    const auto end_item = [&] {
        if (item)
            items << list.sliced(item->start, item->end - item->start).toString();
        item.reset();
    };
    for (const Token& token : tokens_of(list)) {
        if (token.depth == 0 && token.text[0] == u',')
            end_item();
        else
            item = SqlSpan{item.value_or(token.span).start, token.span.end};
    }
    end_item();
    return items;
}

std::vector<SqlPlaceholder> find_placeholders(QStringView sql) {
    std::vector<SqlPlaceholder> placeholders;
    const auto tokens = tokens_of(sql);
    for (std::size_t index = 1; index < tokens.size(); ++index) {
        const Token& colon = tokens[index - 1];
        const Token& name = tokens[index];
        if (colon.text == u":" && colon.span.end == name.span.start && is_word_character(name.text[0]))
            placeholders.push_back({name.text.toString().toLower(), {colon.span.start, name.span.end}});
    }
    return placeholders;
}

QString sql_literal(const Value& value) {
    if (value.is_null() || value.kind() == Value::Kind::Blob)
        return "NULL";
    QString text = QString::fromUtf8(db::stored_text(value));
    // After a minus sign, a bare negative number would start a comment.
    if (value.is_number())
        return text.startsWith(u'-') ? '(' + text + ')' : text;
    return '\'' + text.replace(u'\'', "''") + '\'';
}

} // namespace riri
