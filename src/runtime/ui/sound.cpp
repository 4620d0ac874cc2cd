/*
 * Plays WAV files, one at a time, on a single shared QSoundEffect. playing_time walks the file's
 * chunks and so answers two questions at once: whether the file can be played, and for how long,
 * which play needs to bound its wait. Waiting goes through the scheduler until a condition holds
 * or a deadline passes.
 */
#include "runtime/ui/sound.h"

#include "runtime/ui/internal/scheduler.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <chrono>

namespace riri::sound {
namespace {

// A child of qApp and deleted with it; the QPointer then turns null, so a later stop does nothing.
QPointer<QSoundEffect> player;

QSoundEffect& the_player() {
    if (!player)
        player = new QSoundEffect(qApp);
    return *player;
}

// Reads four bytes for any size but 2; the caller makes sure they are there.
std::uint32_t number_at(const QByteArray& bytes, qsizetype at, int size) {
    return size == 2 ? qFromLittleEndian<quint16>(bytes.constData() + at)
                     : qFromLittleEndian<quint32>(bytes.constData() + at);
}

bool has_playable_format(const QByteArray& format) {
    constexpr qsizetype shortest = 16;
    if (format.size() < shortest)
        return false;
    enum Coding { Pcm = 1, Float = 3, Extensible = 0xfffe };
    const std::uint32_t coding = number_at(format, 0, 2);
    const std::uint32_t channels = number_at(format, 2, 2);
    const std::uint32_t rate = number_at(format, 4, 4);
    const std::uint32_t bits = number_at(format, 14, 2);
    // Together with the checks on bits below, this keeps bytes_per_second above zero, so
    // playing_time can divide by it.
    if (channels == 0 || rate == 0)
        return false;
    if (coding == Float)
        return bits == 32;
    return (coding == Pcm || coding == Extensible) && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

/// How long the WAV file plays; nothing for a file that cannot be played.
std::optional<std::chrono::milliseconds> playing_time(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    constexpr qsizetype riff_header = 12;
    constexpr qsizetype chunk_header = 8;
    const QByteArray riff = file.read(riff_header);
    if (riff.size() != riff_header || !riff.startsWith("RIFF") || riff.sliced(8) != "WAVE")
        return std::nullopt;
    std::optional<std::uint64_t> bytes_per_second;
    for (QByteArray chunk = file.read(chunk_header); chunk.size() == chunk_header;
         chunk = file.read(chunk_header)) {
        const std::uint32_t size = number_at(chunk, 4, 4);
        if (chunk.startsWith("data")) {
            // The size in the header can be larger than what the file holds, so the smaller of the
            // two counts. At 44100 Hz, 2 channels and 16 bits, a second is 176400 bytes, and 88200
            // bytes play for 500 ms.
            const qint64 samples = std::min<qint64>(size, file.bytesAvailable());
            if (!bytes_per_second || samples <= 0)
                return std::nullopt;
            return std::chrono::milliseconds(samples * 1000 / *bytes_per_second);
        }
        if (chunk.startsWith("fmt ")) {
            const QByteArray format = file.read(size);
            if (!has_playable_format(format))
                return std::nullopt;
            bytes_per_second = std::uint64_t{number_at(format, 4, 4)} * number_at(format, 2, 2) *
                               (number_at(format, 14, 2) / 8);
            // Chunks are padded to an even length, and the padding is not in the size.
            if (size % 2 != 0)
                file.skip(1);
        } else if (!file.skip(size + size % 2)) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

/// Waits quietly until `done`, or for that long. The player's news does not always wake the event loop, so
/// a ticking timer looks again now and then.
void wait_at_most(std::chrono::milliseconds limit, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    QTimer ticking;
    ticking.start(std::chrono::milliseconds(10));
    Scheduler::instance().wait_quietly(
        [&] { return done() || std::chrono::steady_clock::now() >= deadline; });
}

} // namespace

int outputs() {
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

bool is_playable(const QString& path) {
    return playing_time(path).has_value();
}

bool play(const QString& path, Playing how) {
    // Comes before the checks, so a call that fails silences the earlier sound as well.
    stop();
    const std::optional<std::chrono::milliseconds> length = playing_time(path);
    if (!length || outputs() == 0)
        return false;
    QSoundEffect& effect = the_player();
    effect.setLoopCount(how == Playing::Loop ? QSoundEffect::Infinite : 1);
    // Without this the same name would not be read again, and a failed file would keep its failure.
    effect.setSource(QUrl());
    effect.setSource(QUrl::fromLocalFile(path));
    // An output that stops answering must not hold the script for ever.
    constexpr std::chrono::seconds patience{5};
    // The file may still be loading after setSource returns, so the status is judged only after a
    // wait.
    wait_at_most(patience, [&] { return effect.status() != QSoundEffect::Loading; });
    if (effect.status() != QSoundEffect::Ready)
        return false;
    effect.play();
    // Only Wait stays until the end: a sound of 2 seconds holds the script for about 7 at most,
    // and the result is true either way.
    if (how == Playing::Wait)
        wait_at_most(*length + patience, [&] { return !effect.isPlaying(); });
    return true;
}

void stop() {
    if (player)
        player->stop();
}

} // namespace riri::sound
