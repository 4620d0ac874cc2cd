#include "runtime/ui/sound.h"

#include "runtime/ui/internal/scheduler.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <QtEndian>

namespace riri::sound {
namespace {

QPointer<QSoundEffect> player;

QSoundEffect& the_player() {
    if (!player)
        player = new QSoundEffect(qApp);
    return *player;
}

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
    if (channels == 0 || rate == 0)
        return false;
    if (coding == Float)
        return bits == 32;
    return (coding == Pcm || coding == Extensible) && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

} // namespace

int outputs() {
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

bool is_playable(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    constexpr qsizetype riff_header = 12;
    constexpr qsizetype chunk_header = 8;
    const QByteArray riff = file.read(riff_header);
    if (riff.size() != riff_header || !riff.startsWith("RIFF") || riff.sliced(8) != "WAVE")
        return false;
    bool has_format = false;
    for (QByteArray chunk = file.read(chunk_header); chunk.size() == chunk_header;
         chunk = file.read(chunk_header)) {
        const std::uint32_t size = number_at(chunk, 4, 4);
        if (chunk.startsWith("data"))
            return has_format && file.bytesAvailable() > 0;
        if (chunk.startsWith("fmt ")) {
            if (!has_playable_format(file.read(size)))
                return false;
            has_format = true;
            if (size % 2 != 0)
                file.skip(1);
        } else if (!file.skip(size + size % 2)) {
            return false;
        }
    }
    return false;
}

bool play(const QString& path, Playing how) {
    stop();
    if (!is_playable(path) || outputs() == 0)
        return false;
    QSoundEffect& effect = the_player();
    effect.setLoopCount(how == Playing::Loop ? QSoundEffect::Infinite : 1);
    effect.setSource(QUrl::fromLocalFile(path));
    Scheduler& scheduler = Scheduler::instance();
    scheduler.wait_quietly([&] { return effect.status() != QSoundEffect::Loading; });
    if (effect.status() != QSoundEffect::Ready)
        return false;
    effect.play();
    if (how == Playing::Wait)
        scheduler.wait_quietly([&] { return !effect.isPlaying(); });
    return true;
}

void stop() {
    if (player)
        player->stop();
}

} // namespace riri::sound
