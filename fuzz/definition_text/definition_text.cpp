/*
 * Parses arbitrary bytes as definition text and requires whatever is accepted to survive a round
 * trip.
 */
#include "round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    const QString text = QString::fromUtf8(bytes, static_cast<qsizetype>(size));
    if (const auto definition = riri::parse_definition_text(text).definition)
        require_round_trip(*definition);
    return 0;
}
