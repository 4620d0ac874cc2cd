#pragma once

#include <QString>

#include <random>

namespace riri {

/// Chance that a text fixes. It uses no distribution of the standard library, as those differ between makes.
class Dice {
public:
    explicit Dice(const QString& seed) {
        const QByteArray bytes = seed.toUtf8();
        std::seed_seq sequence(bytes.begin(), bytes.end());
        engine_.seed(sequence);
    }

    /// From 0 to `limit` - 1.
    int below(qsizetype limit) { return limit > 0 ? static_cast<int>(engine_() % limit) : 0; }
    bool percent(int chance) { return below(100) < chance; }

    template <class Range>
    auto one_of(const Range& range) {
        return *std::next(std::begin(range), below(std::ssize(range)));
    }
    template <class T>
    T one_of(std::initializer_list<T> list) {
        return list.begin()[below(std::ssize(list))];
    }

private:
    std::mt19937 engine_;
};

} // namespace riri
