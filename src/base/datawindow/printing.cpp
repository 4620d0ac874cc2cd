#include "base/datawindow/printing.h"

#include "base/datawindow/dialog_parameters.h"
#include "runtime/ui/datawindow.h"
#include "runtime/ui/window.h"

namespace riri {
namespace {

constexpr int printed = 1;
constexpr int cancelled = -1;

/// The number that the dialog closes with. One that gives none counts as cancelled.
template <class Parameter>
std::int64_t answer_of(const QString& dialog, Parameter parameter) {
    message.put(cancelled);
    OpenWithParm(dialog, std::move(parameter));
    return message.number;
}

} // namespace

bool gf_cm_dw_printpreview(DataWindow& data) {
    return answer_of("w_cm_dw_print_preview", &data) == printed;
}

bool gf_cm_print_datawindow(DataWindow& data, const QString& document_id) {
    return data.has_object() &&
           answer_of("w_cm_dw_print_options", s_cm_print_object{document_id, &data}) != cancelled;
}

} // namespace riri
