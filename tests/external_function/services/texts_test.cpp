/*
 * Holds the application's services to tables of expected results and, for windows and sound, to
 * what a clerk's window and a played file do. The text and colour cases call the shared services
 * object directly, while the calls that move a window, wait or play run inside clerk.run(). Sound
 * writes its WAV files to a temporary folder. SilentOutput puts a sound server's socket there too,
 * and its constructor has to finish before the test body asks Qt for outputs.
 */
#include "common/external_function/u_cm_external_function_new.h"
#include "driver/clerk.h"
#include "runtime/os/files.h"
#include "runtime/ui/internal/scheduler.h"
#include "runtime/ui/look/theme.h"
#include "runtime/ui/sound.h"
#include "runtime/value/gbk.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtEndian>

namespace riri {
namespace {

const u_cm_external_function_new services;

// In GBK, 俓 is 82 5C, its second byte a backslash; 圓 is 88 41 and 碼 B4 61, letters in second place.

struct RightPosition {
    std::optional<QString> text;
    std::optional<QString> wanted;
    // Counted in GBK bytes from 1. With 0, or a number beyond the end such as 10 for four bytes,
    // the whole text is searched; a negative or null start finds nothing.
    std::optional<std::int32_t> start;
    // When false or null, the match must also end by the start; when true, it need only begin
    // there. For aa in aaaa from 3, false gives 2 (bytes 2 and 3) and true gives 3 (bytes 3 and
    // 4).
    std::optional<bool> past_start;
    // Also in GBK bytes from 1, so the backslash behind the two characters of 工资 is at 5. 0 means
    // not found, which is also the answer to an empty wanted text and to a null text, wanted text
    // or start.
    std::int32_t position;
};

TEST(TextSearch, TheLastOccurrenceAtOrBeforeTheStartIsFoundInWholeCharacters) {
    const std::vector<RightPosition> cases{
        {"a\\b\\c", "\\", 0, false, 4},     {"aaaa", "aa", 0, false, 3},
        {"aaaa", "aa", 3, false, 2},        {"aaaa", "aa", 3, true, 3},
        {"aaaa", "aa", 10, false, 3},       {"aaaa", "aa", -1, false, 0},
        {"aaaa", "aa", 3, std::nullopt, 2}, {"工资\\", "\\", 0, false, 5},
        {"ab", "abc", 0, false, 0},         {"abc", "x", 0, false, 0},
        {"abc", "", 0, false, 0},           {std::nullopt, "a", 0, false, 0},
        {"abc", std::nullopt, 0, false, 0}, {"abc", "a", std::nullopt, false, 0},
        {"/home/俓", "/", 0, false, 6},     {"俓", "\\", 0, false, 0},
        {"x俓\\", "\\", 3, false, 0},       {"x俓\\", "\\", 0, false, 4},
        {"圓碼", "A", 0, false, 0},         {"圓碼", "a", 0, false, 0},
        {"圓碼a", "a", 0, false, 5},        {"工资", "资", 4, false, 3},
        {"工资", "资", 3, false, 0},        {"工资", "资", 2, true, 0},
        {"工资", "资", 3, true, 3},
    };
    for (const RightPosition& each : cases)
        EXPECT_EQ(services.uf_string_rightpos(each.text, each.wanted, each.start, each.past_start),
                  each.position)
            << each.text.value_or("null").toStdString() << " / " << each.wanted.value_or("null").toStdString()
            << " from " << each.start.value_or(-99) << " past " << each.past_start.value_or(false);
}

struct Replacement {
    std::optional<QString> text;
    // Matched by case. When it is empty or null, the text comes back unchanged.
    std::optional<QString> wanted;
    // A null makes the result null only if there is something to replace: b in abc gives null, but
    // q in abc gives abc.
    std::optional<QString> replacement;
    std::optional<QString> result;
};

TEST(TextSearch, ReplacingAllGoesFromTheLeftOverWholeCharactersAndNeverSearchesWhatItPutIn) {
    // Taking ab out of aabb leaves a new ab, which stays because the search goes on behind each
    // replacement. The same rule lets a become aa without growing for ever.
    const std::vector<Replacement> cases{
        {"aaa", "a", "aa", "aaaaaa"},
        {"aabb", "ab", "", "ab"},
        {"a", "A", "b", "a"},
        {"xyz", "q", "r", "xyz"},
        {"xyz", "", "r", "xyz"},
        {"xyz", "", "", "xyz"},
        {"xyz", std::nullopt, "r", "xyz"},
        {std::nullopt, "a", "b", std::nullopt},
        {"abc", "b", std::nullopt, std::nullopt},
        {"abc", "q", std::nullopt, "abc"},
        {"C:\\俓\\a", "\\", "/", "C:/俓/a"},
        {"圓A碼a", "A", "B", "圓B碼a"},
        {"圓A碼a", "a", "b", "圓A碼b"},
    };
    for (const Replacement& each : cases)
        EXPECT_EQ(services.uf_string_replaceall(each.text, each.wanted, each.replacement), each.result)
            << each.text.value_or("null").toStdString() << " / "
            << each.wanted.value_or("null").toStdString();
}

TEST(ScreenColours, ThePartsOfTheScreenHaveTheThemesColoursAsColourNumbers) {
    EXPECT_EQ(services.uf_system_getsyscolor(5), 0xffffffU);
    EXPECT_EQ(theme::colour(services.uf_system_getsyscolor(5)), theme::field);
    EXPECT_EQ(theme::colour(services.uf_system_getsyscolor(8)), theme::text);
    EXPECT_EQ(theme::colour(services.uf_system_getsyscolor(13)), theme::accent);
    EXPECT_EQ(theme::colour(services.uf_system_getsyscolor(15)), theme::face);
    // The three bytes differ here, so this line would catch red and blue changing places, which
    // white cannot.
    EXPECT_EQ(services.uf_system_getsyscolor(12), 0xeae2dcU); // red dc, green e2, blue ea
    // Numbers that stand for no part of the screen, a negative one among them, give 0.
    for (const std::int16_t none : {-1, 25, 31, 1000})
        EXPECT_EQ(services.uf_system_getsyscolor(none), 0U) << none;
}

class w_test_centred : public Window {
public:
    w_test_centred() : Window(WindowKind::Popup) { Resize(801, 603); }
};

TEST(WindowCentre, AWindowGoesToTheMiddleOfTheWholeScreenAndKeepsItsSize) {
    Clerk clerk;
    Screen shown = clerk.open_window<w_test_centred>();
    Window& window = shown.window();
    // Moved to the corner first, so that the test cannot pass merely because the window opened in
    // the middle.
    window.Move(0, 0);
    clerk.run([&] { services.uf_window_center(window); });

    const Size screen = screen_size();
    const Place place = window.place();
    // EXPECT_NEAR includes its bound: a value 5 units out passes and one 6 units out fails.
    constexpr int pixel = 5;
    EXPECT_NEAR(place.x, (screen.width - 801) / 2, pixel);
    EXPECT_NEAR(place.y, (screen.height - 603) / 2, pixel);
    EXPECT_NEAR(place.width, 801, pixel);
    EXPECT_NEAR(place.height, 603, pixel);
    shown.close();
}

class w_test_listening : public Window {
public:
    w_test_listening() : Window(WindowKind::Sheet) {}

    QStringList heard;
    virtual void ue_heard() { heard << "posted"; }
    RIRI_EVENT(w_test_listening, ue_heard);
};

TEST(SoundWaiting, AScriptThatWaitsForASoundLetsNoPostedEventRunMeanwhile) {
    Clerk clerk;
    Screen shown = clerk.open_window<w_test_listening>();
    auto& window = shown.window<w_test_listening>();
    clerk.run([&] {
        // Queued before the wait begins, so the event is ready to run for the whole 50
        // milliseconds.
        window.on_ue_heard.post();
        bool over = false;
        QTimer::singleShot(50, [&] { over = true; });
        Scheduler::instance().wait_quietly([&] { return over; });
        window.heard << "waited";
    });
    // With the event second, it was held back during the wait but not lost.
    EXPECT_EQ(window.heard, QStringList({"waited", "posted"}));
    shown.close();
}

/// A WAV file of one and a half seconds of silence, with the coding and sample size given. Long enough that
/// a play in the background returns well before it ends, however busy the machine.
QByteArray wave(std::uint16_t coding, std::uint16_t bits) {
    const std::uint16_t channels = 1;
    const std::uint32_t rate = 8000;
    // Multiplied before it is divided, so that samples of less than a byte still count: 12000
    // samples take 24000 bytes at 16 bits and 6000 at 4 bits, where bits / 8 alone would be 0.
    const QByteArray samples(static_cast<qsizetype>(rate * 3 / 2 * bits / 8), '\0');
    QByteArray format(16, '\0');
    qToLittleEndian<quint16>(coding, format.data());
    qToLittleEndian<quint16>(channels, format.data() + 2);
    qToLittleEndian<quint32>(rate, format.data() + 4);
    qToLittleEndian<quint32>(rate * bits / 8, format.data() + 8);
    qToLittleEndian<quint16>(static_cast<quint16>(bits / 8), format.data() + 12);
    qToLittleEndian<quint16>(bits, format.data() + 14);
    // The size counts the body only, without the eight bytes of name and size. RIFF wants chunks
    // padded to an even length; the bodies made here are even already.
    const auto chunk = [](const char* id, const QByteArray& body) {
        QByteArray size(4, '\0');
        qToLittleEndian<quint32>(static_cast<quint32>(body.size()), size.data());
        return id + size + body;
    };
    // The LIST chunk stands before the format, so a reader that expects the format at a fixed
    // place right behind WAVE fails.
    return chunk("RIFF", "WAVE" + chunk("LIST", "INFOab") + chunk("fmt ", format) + chunk("data", samples));
}

class Sound : public testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(write_file(path, bytes));
        return path;
    }

    QTemporaryDir folder;
    // Declared after the folder because file() needs the folder's path, and members are
    // initialised in the order of their declaration.
    const QString good = file("good.wav", wave(1, 16));
};

TEST_F(Sound, OnlyAWaveFileOfAKindThatCanBePlayedIsPlayable) {
    EXPECT_TRUE(sound::is_playable(good));
    EXPECT_TRUE(sound::is_playable(file("8.wav", wave(1, 8))));
    EXPECT_TRUE(sound::is_playable(file("float.wav", wave(3, 32))));
    EXPECT_FALSE(sound::is_playable(folder.filePath("missing.wav")));
    EXPECT_FALSE(sound::is_playable(folder.path()));
    EXPECT_FALSE(sound::is_playable(file("text.wav", "just some text, no sound")));
    EXPECT_FALSE(sound::is_playable(file("adpcm.wav", wave(2, 4))));
    EXPECT_FALSE(sound::is_playable(file("12.wav", wave(1, 12))));
    // The format's body begins at byte 34, behind 12 bytes of RIFF header, 14 of LIST and 8 of its
    // own header. A cut at 40 leaves 6 of its 16 bytes.
    EXPECT_FALSE(sound::is_playable(file("cut.wav", wave(1, 16).first(40))));
}

/// An audio output that plays into nothing: a sound server of our own with a null sink, where the sound
/// server is installed. It must start before Qt first asks for the outputs.
class SilentOutput : public Sound {
protected:
    SilentOutput() {
        const QString socket = folder.filePath("native");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", folder.path());
        environment.insert("HOME", folder.path());
        server.setProcessEnvironment(environment);
        server.start("pulseaudio", {"-n", "--daemonize=no", "--exit-idle-time=-1", "--log-target=stderr",
                                    "--load=module-null-sink",
                                    "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket});
        // Where the server is not installed, PULSE_SERVER stays as it was and the test goes by the
        // outputs that Qt finds.
        if (!server.waitForStarted())
            return;
        QElapsedTimer waited;
        waited.start();
        // The process runs before it listens, so its socket is the sign that it is ready. The loop
        // gives up after five seconds, or at once if the server has ended.
        while (!QFileInfo::exists(socket) && waited.elapsed() < 5000 && server.state() == QProcess::Running)
            QThread::msleep(20);
        qputenv("PULSE_SERVER", QFile::encodeName("unix:" + socket));
    }
    ~SilentOutput() override {
        qunsetenv("PULSE_SERVER");
        // Waiting for the end matters because the base class then removes the folder that the
        // server works in.
        server.kill();
        server.waitForFinished();
    }

    QProcess server;
};

TEST_F(SilentOutput, ASoundPlaysWhereThereIsAnOutputAndABrokenFileNowhere) {
    Clerk clerk;
    const int outputs = static_cast<int>(QMediaDevices::audioOutputs().size());
    if (server.state() == QProcess::Running) {
        EXPECT_GT(outputs, 0);
    }
    EXPECT_EQ(sound::outputs(), outputs);
    const QString broken = file("broken.wav", "RIFF....WAVEfmt ");
    // Without an output even a good file answers -1, so the test holds on machines with no sound
    // at all.
    const int played = outputs == 0 ? -1 : 1;
    // Waiting for the sound takes its one and a half seconds, and the others none.
    const auto took = [](auto play) {
        QElapsedTimer clock;
        clock.start();
        play();
        return clock.elapsed();
    };
    constexpr qint64 length = 1500;
    clerk.run([&] {
        EXPECT_EQ(services.uf_playsound(broken, 0), -1);
        EXPECT_EQ(services.uf_playsound(folder.filePath("missing.wav"), 1), -1);
        // With 1 among the flags the call returns before the sound is over; with 0 it waits.
        EXPECT_LT(took([&] { EXPECT_EQ(services.uf_playsound(good, 1 | 2 | 16), played); }), length);
        EXPECT_EQ(services.uf_playsound(std::nullopt, 0), played);
        const qint64 waited = took([&] { EXPECT_EQ(services.uf_playsound(good, 0), played); });
        // Allows 20 milliseconds for clocks that disagree, so at least 1480 are needed, or none
        // where nothing can play.
        EXPECT_GE(waited, outputs > 0 ? length - 20 : 0);
        EXPECT_LT(took([&] { EXPECT_EQ(services.uf_playsound(good, 1 | 8), played); }), length);
        EXPECT_EQ(services.uf_playsound("", 0), played);
    });
}

} // namespace
} // namespace riri
