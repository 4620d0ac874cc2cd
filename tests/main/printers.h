#pragma once

// Lets a failed expectation show texts as a person reads them. Every test has this header.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
