#include "runtime/datawindow/rows/ordering.h"

#include "runtime/datawindow/rows/first_of_each.h"
#include "runtime/datawindow/rows/store_core.h"
#include "runtime/db/sql_text.h"

#include <QRegularExpression>

#include <array>
#include <limits>
#include <numeric>
#include <span>

namespace riri::dw {

namespace {

struct SortKey {
    Expression expression;
    bool descending = false;
    /// Read straight from the rows when the key is a column alone.
    int column = 0;
};

bool is_blank(QStringView text) {
    return text.trimmed().isEmpty();
}

std::optional<std::vector<SortKey>> parse_sort(StoreCore& core, const QString& text) {
    static const QRegularExpression direction(R"(\s+(a|asc|d|desc)$)",
                                              QRegularExpression::CaseInsensitiveOption);
    std::vector<SortKey> keys;
    for (const QString& item : split_sql_list(text)) {
        if (item.isEmpty())
            continue;
        const auto match = direction.match(item);
        const QString text = (match.hasMatch() ? item.left(match.capturedStart()) : item).trimmed();
        SortKey key{core.formulas.remembered(text),
                    match.capturedView(1).startsWith(u'd', Qt::CaseInsensitive)};
        if (!key.expression.is_valid())
            return std::nullopt;
        if (const auto slot = core.formulas.slot(text.toLower()); slot && is_column_slot(slot->id))
            key.column = slot->id;
        keys.push_back(std::move(key));
    }
    return keys;
}

/// The store itself if it understands the text, or else a sharer that does.
StoreCore* reader_of(StoreCore& core, const QString& text, bool (*is_valid)(StoreCore&, const QString&)) {
    if (is_valid(core, text))
        return &core;
    const auto found =
        std::ranges::find_if(core.sharers(), [&](StoreCore* sharer) { return is_valid(*sharer, text); });
    return found == core.sharers().end() ? nullptr : *found;
}

/// For each of the records, whether it passes the filter.
std::optional<std::vector<bool>> passing(StoreCore& core, const Records& records) {
    const QString& text = core.definition.filter;
    StoreCore* reader = reader_of(core, text, is_valid_filter);
    if (!reader)
        return std::nullopt;
    std::vector<bool> passes(records.size(), true);
    if (!is_blank(text)) {
        const Expression condition = reader->formulas.condition(text);
        const RowsView rows(*reader, records);
        for (Row row = 1; row <= rows.row_count(); ++row)
            passes[row - 1] = condition.is_true(rows, row);
    }
    return passes;
}

/// The records with a pending entry that do not pass, by their indexes.
std::vector<size_t> failing_with_entry(StoreCore& core, const Records& records,
                                       const std::vector<bool>& passes) {
    std::vector<size_t> indexes;
    for (const StoreCore* sharer : core.sharers()) {
        if (const Record* typed_in = sharer->focus.entry_record()) {
            const size_t index = std::ranges::find(records, typed_in, &RecordPtr::get) - records.begin();
            if (index < records.size() && !passes[index])
                indexes.push_back(index);
        }
    }
    return indexes;
}

/// Whether the key is a column that the record holds.
bool is_kept(const SortKey& key, const Record& record) {
    return key.column > 0 && key.column <= record.column_count();
}

/// The columns of the keys, when every key is a column alone, whose order the rows can keep.
std::vector<SortColumn> sort_columns(const std::vector<SortKey>& keys) {
    std::vector<SortColumn> columns;
    for (const SortKey& key : keys) {
        if (key.column == 0)
            return {};
        columns.push_back({key.column, key.descending});
    }
    return columns;
}

/// Puts the items in the order of their words, the first word the most significant, and items of equal
/// words in the order they came: one counting pass for each byte of a word that is not the same in every
/// item, from the least significant up.
template <class Item, class Words>
void sort_by_words(std::vector<Item>& items, const Words& words_of) {
    if (items.size() < 2)
        return;
    auto varying = words_of(items.front());
    const auto first = varying;
    std::ranges::fill(varying, 0);
    for (const Item& item : items) {
        const auto words = words_of(item);
        for (size_t word = 0; word < words.size(); ++word)
            varying[word] |= words[word] ^ first[word];
    }
    std::vector<Item> dealt(items.size());
    for (size_t word = varying.size(); word-- > 0;) {
        for (int shift = 0; shift < 64; shift += 8) {
            if ((varying[word] >> shift & 0xff) == 0)
                continue;
            const auto byte = [&](const Item& item) { return words_of(item)[word] >> shift & 0xff; };
            std::array<std::uint32_t, 257> starts{};
            for (const Item& item : items)
                ++starts[byte(item) + 1];
            std::partial_sum(starts.begin(), starts.end(), starts.begin());
            for (Item& item : items)
                dealt[starts[byte(item)]++] = std::move(item);
            items.swap(dealt);
        }
    }
}

/// When the cells are all of one form that has order words, such as ids, codes, numbers and moments, the
/// rank of each cell: the words are sorted once, so that the values need not be compared again. Empty for
/// cells of any other values.
std::vector<std::uint32_t> ranks_by_words(std::span<const CompactValue> cells) {
    struct Entry {
        std::uint64_t high;
        std::uint64_t low;
        std::uint32_t index;
    };
    std::vector<Entry> entries;
    entries.reserve(cells.size());
    unsigned char form = 0;
    for (const CompactValue& cell : cells) {
        const auto words = cell.order_words();
        if (!words || (!entries.empty() && words->form != form))
            return {};
        form = words->form;
        entries.push_back({words->high, words->low, static_cast<std::uint32_t>(entries.size())});
    }
    const auto words_of = [](const Entry& entry) { return std::array{entry.high, entry.low}; };
    sort_by_words(entries, words_of);
    std::vector<std::uint32_t> ranks(cells.size());
    std::uint32_t rank = 0;
    for (size_t place = 0; place < entries.size(); ++place) {
        rank += place > 0 && words_of(entries[place - 1]) != words_of(entries[place]) ? 1 : 0;
        ranks[entries[place].index] = rank;
    }
    return ranks;
}

/// With at most half as many values as cells, the rank of each cell: the values are put in order once. Empty
/// for cells whose first eighth nearly all differ, or which mostly differ, which are not worth ordering this
/// way.
std::vector<std::uint32_t> ranks_by_groups(std::span<const CompactValue> cells) {
    const auto cell = [&](Row row) -> const CompactValue& { return cells[row - 1]; };
    const auto hash = [&](Row row) { return cell(row).hash(); };
    const auto same = [&](Row kept, Row row) { return cell(kept).is_same(cell(row)); };
    const auto count = static_cast<Row>(cells.size());
    if (const Row sample = std::max<Row>(64, count / 8); sample < count) {
        if (first_of_each({1, sample}, hash, same).size() * 8 > static_cast<size_t>(sample) * 7)
            return {};
    }
    std::vector<std::uint32_t> group_of;
    const std::vector<Row> firsts = first_of_each({1, count}, hash, same, &group_of);
    if (firsts.size() * 2 > cells.size())
        return {};

    std::vector<std::uint32_t> groups(firsts.size());
    std::iota(groups.begin(), groups.end(), 0);
    const auto order = [&](std::uint32_t left, std::uint32_t right) {
        return cell(firsts[left]).sort_order(cell(firsts[right]));
    };
    std::ranges::sort(groups,
                      [&](std::uint32_t left, std::uint32_t right) { return order(left, right) < 0; });
    std::vector<std::uint32_t> rank_of_group(firsts.size());
    for (size_t place = 1; place < groups.size(); ++place)
        rank_of_group[groups[place]] =
            rank_of_group[groups[place - 1]] + (order(groups[place - 1], groups[place]) != 0 ? 1 : 0);
    for (std::uint32_t& group : group_of)
        group = rank_of_group[group];
    return group_of;
}

/// For the cells of a key that is a column which every record holds, the rank of each record's value among
/// them, so that the records compare ranks instead of comparing values afresh; equal values share a rank. A
/// column of few values is ranked by its groups; one of many, such as ids or moments, by order words where
/// its values have them. Empty for any other key.
std::vector<std::uint32_t> ranks_of(std::span<const CompactValue> cells) {
    if (cells.empty())
        return {};
    std::vector<std::uint32_t> ranks = ranks_by_groups(cells);
    return ranks.empty() ? ranks_by_words(cells) : ranks;
}

/// The cells of the keys, copied out of the records in one pass, each key's in a row of their own: a large
/// store's records lie apart in memory, and ranking and comparing then read the cells in order instead of
/// visiting every record again for each key. A key that is not a column which every record holds has none.
struct KeyCells {
    std::vector<std::vector<CompactValue>> of_key;
    /// The columns that every record holds.
    int held_by_all = std::numeric_limits<int>::max();
};

KeyCells key_cells(const std::vector<SortKey>& keys, const Records& records) {
    KeyCells cells;
    cells.of_key.resize(keys.size());
    for (size_t key = 0; key < keys.size(); ++key)
        if (keys[key].column > 0)
            cells.of_key[key].reserve(records.size());
    for (const RecordPtr& record : records) {
        cells.held_by_all = std::min(cells.held_by_all, record->column_count());
        for (size_t key = 0; key < keys.size(); ++key)
            if (is_kept(keys[key], *record))
                cells.of_key[key].push_back(record->stored_cell(keys[key].column));
    }
    for (size_t key = 0; key < keys.size(); ++key)
        if (keys[key].column == 0 || keys[key].column > cells.held_by_all)
            cells.of_key[key] = {};
    return cells;
}

/// Each record's values of the keys that it does not keep, key by key; none when every record keeps them all.
std::vector<Value> worked_out(const std::vector<SortKey>& keys, const Records& records, const RowsView& rows,
                              int held_by_all) {
    std::vector<Value> values;
    if (std::ranges::all_of(keys,
                            [&](const SortKey& key) { return key.column > 0 && key.column <= held_by_all; }))
        return values;
    values.reserve(records.size() * keys.size());
    for (Row row = 1; row <= rows.row_count(); ++row)
        for (const SortKey& key : keys)
            values.push_back(is_kept(key, *records[row - 1]) ? Value() : key.expression.evaluate(rows, row));
    return values;
}

/// Compares two records, by their indexes, under one key: by the cells copied out where the key has them,
/// else as the records keep the column, else by the values worked out.
struct KeyOrder {
    const std::vector<SortKey>& keys;
    const KeyCells& cells;
    const Records& records;
    const std::vector<Value>& values;

    std::weak_ordering operator()(size_t left, size_t right, size_t key) const {
        if (const std::vector<CompactValue>& kept = cells.of_key[key]; !kept.empty())
            return kept[left].sort_order(kept[right]);
        const int column = keys[key].column;
        if (is_kept(keys[key], *records[left]) && is_kept(keys[key], *records[right]))
            return records[left]->stored_cell(column).sort_order(records[right]->stored_cell(column));
        const auto value = [&](size_t index) {
            return is_kept(keys[key], *records[index]) ? records[index]->cell(column)
                                                       : values[index * keys.size() + key];
        };
        return sort_order(value(left), value(right));
    }
};

/// Whether no record comes after one that the keys put behind it; `compare(left, right, key)` compares two
/// records, by their indexes, under one key.
template <class Compare>
bool stand_in_order(const std::vector<SortKey>& keys, size_t count, const Compare& compare) {
    for (size_t index = 1; index < count; ++index) {
        for (size_t key = 0; key < keys.size(); ++key) {
            if (const std::weak_ordering order = compare(index - 1, index, key); order != 0) {
                if (keys[key].descending ? order < 0 : order > 0)
                    return false;
                break;
            }
        }
    }
    return true;
}

/// A record's place in the sort: the ranks of the leading keys that have them, as one number, and where the
/// record stood.
struct Placing {
    std::uint64_t leading = 0;
    std::uint32_t index = 0;
};

/// Folds the ranks of the leading keys into each placing's one number, the first key the most significant
/// and a descending key's ranks turned round, so that most comparisons need look no further. Answers how
/// many keys it has folded, stopping at the first key without ranks or whose ranks would not fit.
size_t fold_leading_ranks(const std::vector<SortKey>& keys,
                          const std::vector<std::vector<std::uint32_t>>& ranks,
                          std::vector<Placing>& placings) {
    size_t folded = 0;
    std::uint64_t combinations = 1;
    for (; folded < keys.size() && !ranks[folded].empty(); ++folded) {
        const std::vector<std::uint32_t>& rank = ranks[folded];
        const std::uint64_t count = *std::ranges::max_element(rank) + std::uint64_t(1);
        if (combinations > std::numeric_limits<std::uint64_t>::max() / count)
            break;
        combinations *= count;
        for (Placing& placing : placings) {
            const std::uint32_t own = rank[placing.index];
            placing.leading = placing.leading * count + (keys[folded].descending ? count - 1 - own : own);
        }
    }
    return folded;
}

/// Sorts the placings by their leading number, and those of one number by the keys that it has not folded,
/// which `order_of(left, right, key)` compares; placings that tie stay in the order they came.
template <class Order>
void put_in_order(std::vector<Placing>& placings, const std::vector<SortKey>& keys, size_t folded,
                  const Order& order_of) {
    if (folded == keys.size()) {
        sort_by_words(placings, [](const Placing& placing) { return std::array{placing.leading}; });
        return;
    }
    std::ranges::stable_sort(placings, [&](const Placing& left, const Placing& right) {
        if (left.leading != right.leading)
            return left.leading < right.leading;
        for (size_t key = folded; key < keys.size(); ++key) {
            const auto result = order_of(left.index, right.index, key);
            if (result != 0)
                return keys[key].descending ? result > 0 : result < 0;
        }
        return false;
    });
}

} // namespace

bool is_valid_filter(StoreCore& core, const QString& condition) {
    return is_blank(condition) || core.formulas.condition(condition).is_valid();
}

bool is_valid_sort(StoreCore& core, const QString& keys) {
    return parse_sort(core, keys).has_value();
}

void accept_entries_to_be_hidden(StoreCore& core) {
    if (std::ranges::none_of(core.sharers(),
                             [](const StoreCore* sharer) { return sharer->focus.entry_record(); }))
        return;
    const Records records = core.rows().undeleted();
    if (const auto passes = passing(core, records);
        passes && !failing_with_entry(core, records, *passes).empty())
        core.accept_entries();
}

bool filter_rows(StoreCore& core) {
    if (is_blank(core.definition.filter) && core.rows().count(Buffer::Filter) == 0)
        return true;
    Records records = core.rows().undeleted();
    auto shown = passing(core, records);
    if (!shown)
        return false;
    for (const size_t index : failing_with_entry(core, records, *shown))
        (*shown)[index] = true;
    core.rows().show_only(std::move(records), *shown);
    return true;
}

bool sort_rows(StoreCore& core) {
    // As `reader_of` would choose, reading the text once.
    StoreCore* reader = &core;
    std::optional<std::vector<SortKey>> parsed = parse_sort(core, core.definition.sort);
    for (auto sharer = core.sharers().begin(); !parsed && sharer != core.sharers().end(); ++sharer) {
        reader = *sharer;
        parsed = parse_sort(*reader, core.definition.sort);
    }
    if (!parsed)
        return false;
    const std::vector<SortKey> keys = *std::move(parsed);
    const std::vector<SortColumn> columns = sort_columns(keys);
    if (keys.empty() || core.rows().is_sorted_by(columns))
        return true;

    // Hidden and deleted rows are sorted along, so that they come back in the right place. A key that is a
    // column alone is compared as it is kept; only the others are worked out first.
    Records records = core.rows().all();
    const RowsView rows(*reader, records);
    const KeyCells cells = key_cells(keys, records);
    const std::vector<Value> values = worked_out(keys, records, rows, cells.held_by_all);
    const KeyOrder compare{keys, cells, records, values};

    // Rows that already stand in order, as a copy of sorted rows or rows read in that order do, keep their
    // places: one look at each neighbour tells, where ranking them would read every key of every row.
    if (stand_in_order(keys, records.size(), compare)) {
        core.rows().mark_sorted(columns);
        return true;
    }

    std::vector<std::vector<std::uint32_t>> ranks;
    for (const std::vector<CompactValue>& kept : cells.of_key)
        ranks.push_back(ranks_of(kept));
    std::vector<Placing> placings(records.size());
    for (size_t index = 0; index < records.size(); ++index)
        placings[index].index = static_cast<std::uint32_t>(index);
    const size_t folded = fold_leading_ranks(keys, ranks, placings);

    const auto order_of = [&](size_t left, size_t right, size_t key) -> std::weak_ordering {
        return ranks[key].empty() ? compare(left, right, key) : ranks[key][left] <=> ranks[key][right];
    };
    put_in_order(placings, keys, folded, order_of);

    Records sorted;
    for (const Placing& placing : placings)
        sorted.push_back(std::move(records[placing.index]));
    core.rows().reorder(std::move(sorted));
    core.rows().mark_sorted(columns);
    return true;
}

} // namespace riri::dw
