#pragma once

#include "runtime/datawindow/definition.h"

#include <memory>

namespace riri {

/// The DataWindow objects in a set of TOML files (docs/datawindow-objects.md). Each is built when it is first
/// asked for, and kept.
class DefinitionStore {
public:
    /// The ".toml" files of a folder, or of a folder of resources.
    explicit DefinitionStore(QString folder);
    /// Files given as name and contents.
    explicit DefinitionStore(std::map<QString, QByteArray> files);
    ~DefinitionStore();

    /// By name in any case. The error names the file and the line.
    [[nodiscard]] DefinitionResult find(const QString& name);
    /// Every object in lower case, sorted. Fragments and templates are not objects.
    QStringList names();

private:
    struct Shelf;
    std::unique_ptr<Shelf> shelf_;
};

/// One of the objects that the loaded libraries carry.
[[nodiscard]] DefinitionResult stored_definition(const QString& name);
QStringList stored_definition_names();

} // namespace riri
