#pragma once

#include <QDate>
#include <QString>

#include <iterator>
#include <random>

namespace riri::sample {

/// Chance that falls the same way on every run. The standard's distributions may differ between libraries,
/// so none is used.
class Dice {
public:
    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
    bool one_in(int cases) { return between(1, cases) == 1; }
    QDate day_between(QDate first, QDate last) {
        return first.addDays(between(0, static_cast<int>(first.daysTo(last))));
    }

    QString digits(int count) {
        QString text;
        while (text.size() < count)
            text += QString::number(between(0, 9));
        return text;
    }

    template <class Choices>
    auto pick(const Choices& choices) {
        return choices[between(0, static_cast<int>(std::size(choices)) - 1)];
    }

    /// The first choice, but for one time in `cases`.
    template <class Choices>
    auto mostly_first(const Choices& choices, int cases) {
        return one_in(cases) ? pick(choices) : choices[0];
    }

private:
    std::mt19937 engine_;
};

} // namespace riri::sample
