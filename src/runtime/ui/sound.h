#pragma once

#include <QString>

/// Sounds from WAV files, on the workstation's audio output.
namespace riri::sound {

/// How many audio outputs the workstation has.
int outputs();

/// Whether the file is a WAV file of a kind that can be played: PCM of 8, 16, 24 or 32 bits, or 32-bit
/// floating point.
bool is_playable(const QString& path);

enum class Playing {
    /// Returns when the sound has ended; meanwhile windows are painted, but no input or posted event runs.
    Wait,
    Background,
    /// Over and over in the background, until the next sound or `stop`.
    Loop,
};

/// Stops what plays and plays the file. False, and nothing played, for a file that cannot be played or
/// where there is no audio output.
[[nodiscard]] bool play(const QString& path, Playing how);
void stop();

} // namespace riri::sound
