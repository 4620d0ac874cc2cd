#pragma once

#include <QString>

#include <any>
#include <cstdint>

namespace riri {

/// What a window is opened with and what a dialog hands back, in three separate slots.
struct Message {
    QString text;
    std::int64_t number = 0;
    std::any object;

    /// Fills the slot that fits. A text clears the number.
    template <class T>
    void put(T value) {
        if constexpr (std::is_convertible_v<T, QString>) {
            text = std::move(value);
            number = 0;
        } else if constexpr (std::is_integral_v<T>) {
            number = value;
        } else {
            object = std::move(value);
        }
    }

    /// The object slot if it holds exactly that type, else null. Copy it before opening another window.
    template <class T>
    const T* get() const {
        return std::any_cast<T>(&object);
    }
};

extern Message message;

} // namespace riri
