#pragma once

#include "runtime/datawindow/definition_text.h"

/// Whatever way a definition came about, its text must be accepted, and mean the same when it is written
/// again.
inline void require_round_trip(const riri::Definition& definition) {
    const auto [first, error] = riri::parse_definition_text(riri::definition_text(definition));
    if (!first)
        qFatal("the text is refused: %s", qUtf8Printable(error));
    const QString text = riri::definition_text(*first);
    const auto second = riri::parse_definition_text(text).definition;
    if (!second || second->objects.size() != definition.objects.size() || second->columns != first->columns)
        qFatal("the text changes its meaning: %s", qUtf8Printable(text));
}
