#pragma once

namespace riri {

/// A key of the keyboard. A letter or digit has the code of its capital: `Key('A')`.
enum class Key {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Escape = 27,
    Space = 32,
    PageUp,
    PageDown,
    End,
    Home,
    Left,
    Up,
    Right,
    Down,
    Insert = 45,
    Delete,
    F1 = 112,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

/// The modifier keys held with a key or a click.
struct KeyFlags {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

/// Whether the key is held in the input event that is being handled.
bool KeyDown(Key key);

} // namespace riri
