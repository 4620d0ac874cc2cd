/*
 * Offers arbitrary bytes to a definition store as its one file, `a.toml`, and requires each
 * definition it yields to survive a round trip.
 */
#include "../definition_text/round_trip.h"
#include "runtime/datawindow/definition_store.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    riri::DefinitionStore store(
        std::map<QString, QByteArray>{{"a.toml", QByteArray(bytes, static_cast<qsizetype>(size))}});
    for (const QString& name : store.names())
        if (const auto definition = store.find(name).definition)
            require_round_trip(*definition);
    return 0;
}
