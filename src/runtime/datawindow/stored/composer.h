#pragma once

#include "runtime/datawindow/stored/setting.h"

#include <map>

namespace riri::dw {

/// Puts an object's settings together from what it is `like`, what it includes, its parameters and its
/// `data`.
class Composer {
public:
    /// `source` gives the settings written under a name, or null.
    explicit Composer(std::function<const Setting*(const QString& name)> source)
        : source_(std::move(source)) {}

    /// Settings in which nothing refers to another file any more.
    Setting complete(const Setting& reference);

private:
    const Setting& inherited(const Setting& reference);
    void expand_includes(Setting& list);
    std::vector<Setting> included(const Setting& entry, const QString& list_key);

    std::function<const Setting*(const QString&)> source_;
    std::map<QString, Setting> inherited_;
    int depth_ = 0;
};

/// Lays one table over another. Tables merge key by key, and `false` takes away what is not itself a switch.
void overlay(Setting& base, const Setting& changes);

} // namespace riri::dw
