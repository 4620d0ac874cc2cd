/*
 * Searches and replaces text, centres a window, looks up theme colours and plays sounds, each in a
 * single call without kept state. The text search converts between two counts, GBK bytes for its
 * callers and UTF-16 units inside QString, and the other methods are thin layers over the runtime.
 */
#include "common/external_function/u_cm_external_function_new.h"

#include "runtime/ui/element_colours.h"
#include "runtime/ui/sound.h"
#include "runtime/ui/window.h"
#include "runtime/value/gbk.h"

namespace riri {

std::int32_t u_cm_external_function_new::uf_string_rightpos(const std::optional<QString>& as_string1,
                                                            const std::optional<QString>& as_string2,
                                                            std::optional<std::int32_t> al_start,
                                                            std::optional<bool> ab_overendpos) const {
    if (!as_string1 || !as_string2 || as_string2->isEmpty() || !al_start || *al_start < 0)
        return 0;
    const qsizetype length = gbk::length(*as_string1);
    const qsizetype start = *al_start == 0 || *al_start > length ? length : *al_start;
    // A match that begins at byte `start` ends at `start + wanted - 1`, so cutting the text there
    // limits where a match may begin. With "abcabc", "bc" and start 5, the cut at 6 finds the
    // match at 5; without overrun the cut at 5 leaves "abcab" and the answer is 2.
    const qsizetype wanted = gbk::length(*as_string2);
    // A character that the cut would split lies partly beyond it, and so does any match that holds it.
    const QString searched =
        gbk::left(*as_string1, ab_overendpos.value_or(false) ? start + wanted - 1 : start);
    const qsizetype found = searched.lastIndexOf(*as_string2);
    // `found` is an index in UTF-16 units, so the text before it is measured again in GBK bytes:
    // "a" in "中a" has index 1 but position 3.
    return found < 0 ? 0 : static_cast<std::int32_t>(gbk::length(QStringView(searched).first(found)) + 1);
}

std::optional<QString>
u_cm_external_function_new::uf_string_replaceall(const std::optional<QString>& as_string1,
                                                 const std::optional<QString>& as_string2,
                                                 const std::optional<QString>& as_string3) const {
    if (!as_string1 || !as_string2 || as_string2->isEmpty() || !as_string1->contains(*as_string2))
        return as_string1;
    // Tested after the search, so that a null replacement does no harm to a text in which nothing
    // would be replaced.
    if (!as_string3)
        return std::nullopt;
    return QString(*as_string1).replace(*as_string2, *as_string3);
}

void u_cm_external_function_new::uf_window_center(Window& aw_window) const {
    const Size screen = screen_size();
    // A window larger than the screen gets a negative position: width 1200 on a screen of 1000
    // gives -100, so it overhangs equally on both sides.
    aw_window.Move((screen.width - aw_window.Width()) / 2, (screen.height - aw_window.Height()) / 2);
}

std::uint32_t u_cm_external_function_new::uf_system_getsyscolor(std::int16_t ai_index) const {
    return element_colour(ai_index).value_or(0);
}

std::int16_t u_cm_external_function_new::uf_playsound(const std::optional<QString>& as_filename,
                                                      std::int16_t ai_option) const {
    enum Option { Background = 0x1, Loop = 0x8 };
    // This comes before the stop request, so without an audio output even an empty name answers
    // -1.
    if (sound::outputs() == 0)
        return -1;
    if (!as_filename || as_filename->isEmpty()) {
        sound::stop();
        return 1;
    }
    // Loop is looked at only once Background is set: 9 loops, 1 plays once in the background, and
    // 8 alone waits for the end.
    const sound::Playing how = !(ai_option & Background) ? sound::Playing::Wait
                               : ai_option & Loop        ? sound::Playing::Loop
                                                         : sound::Playing::Background;
    return sound::play(*as_filename, how) ? 1 : -1;
}

} // namespace riri
