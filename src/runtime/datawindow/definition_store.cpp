/*
 * Turns TOML files into DataWindow definitions in three steps, each taken on demand: raw contents
 * by file name, parsed settings by object name, and built definitions. A lookup first tries what
 * is built, then has the settings parsed and passes a reference to the composer, which calls back
 * into the shelf for the settings of the names it needs. Faults met while parsing are stored under
 * the object's name and come out when that name is asked for. Names are compared in lower case
 * throughout.
 */
#include "runtime/datawindow/definition_store.h"

#include "runtime/datawindow/stored/build.h"
#include "runtime/datawindow/stored/composer.h"
#include "runtime/datawindow/text/scanner.h"

#include <QDir>
#include <QFile>

namespace riri {

using dw::Fault;
using dw::Setting;

struct DefinitionStore::Shelf {
    struct Source {
        Setting settings;
        bool is_object = true;
        /// A file that cannot be read stays in the list of objects, so that whoever loads them all is told.
        QString error;
    };

    // Empty when the files were given as contents, and then there is nothing to read later.
    QString folder;
    /// By file name in lower case. A file is parsed when it is first needed.
    std::map<QString, QByteArray> unparsed;
    // Holds the names as the folder spells them, unlike the lower-case keys of `unparsed`.
    QSet<QString> known_files;
    // A map, because source() and settings_of() hand out pointers into it that must survive the
    // parsing of further files.
    std::map<QString, Source> sources;
    std::map<QString, Definition> built;
    dw::Composer composer{[this](const QString& name) { return settings_of(name); }};

    /// Called again for every name that is missing, because a library loaded later brings more resources.
    void read_new_files() {
        if (folder.isEmpty())
            return;
        for (const QString& name : QDir(folder).entryList({"*.toml"}, QDir::Files)) {
            if (known_files.contains(name))
                continue;
            // Noted before the file is opened, so a file that cannot be opened is not tried again.
            known_files.insert(name);
            QFile file(folder + '/' + name);
            if (file.open(QIODevice::ReadOnly))
                unparsed[name.toLower()] = file.readAll();
        }
    }

    void add(const QString& name, Source source) {
        // The first definition keeps its settings but gets the error, so neither of the two can be
        // composed from then on. The source is copied here because the message still needs it.
        const auto [kept, is_new] = sources.try_emplace(name, source);
        if (!is_new)
            kept->second.error = QString("%1: \"%2\" is also defined at %3")
                                     .arg(source.settings.place, name, kept->second.settings.place);
    }

    /// What `define` lists is like the rest of its file, unless it says otherwise.
    void add_defined(const QString& file_stem, const Setting& define) {
        // Each entry is a copy, so a missing "like" can be filled in. In orders.toml, an entry
        // "small" without one gets like = "orders".
        for (Setting object : define.table()) {
            if (!object.find(u"like"))
                object.put({.kind = Setting::Kind::Text,
                            .key = "like",
                            .content = file_stem,
                            .place = object.place});
            add(object.key.toLower(), {object, !object.on(u"fragment")});
        }
    }

    void parse(const QString& file_name) {
        // Taken out before it is parsed, so a file is parsed once even when that fails. The name
        // must be a key of `unparsed`.
        const auto file = unparsed.extract(file_name);
        const QString stem = file_name.section('.', 0, 0);
        try {
            const Setting settings = dw::read_toml(file_name, file.mapped());
            const Setting* define = settings.find(u"define");
            if (define)
                add_defined(stem, *define);
            // A file with a `define` only serves as the base of what it lists, so its own name is
            // no object.
            add(stem, {settings, !define && !settings.on(u"fragment")});
        } catch (const Fault& fault) {
            add(stem, {.error = fault.message});
        }
    }

    void parse_files_containing(QByteArrayView word) {
        // The names are collected first, because parse() removes entries from the map this loop
        // walks.
        QStringList chosen;
        for (const auto& [file_name, contents] : unparsed)
            if (contents.contains(word))
                chosen << file_name;
        for (const QString& file_name : chosen)
            parse(file_name);
    }

    // Looks for a name in its own file first and then in files that mention "define". The own file
    // is parsed even if the name is already known from elsewhere, which lets add() notice the
    // duplicate.
    const Source* source(const QString& name) {
        const QString own_file = name + ".toml";
        if (!sources.contains(name) && !unparsed.contains(own_file))
            read_new_files();
        if (unparsed.contains(own_file))
            parse(own_file);
        if (!sources.contains(name))
            parse_files_containing("define");
        const auto found = sources.find(name);
        return found == sources.end() ? nullptr : &found->second;
    }

    // Null means that the name is unknown; a name with a stored error throws instead.
    const Setting* settings_of(const QString& name) {
        const Source* found = source(name);
        if (found && !found->error.isEmpty())
            throw Fault{found->error};
        return found ? &found->settings : nullptr;
    }
};

DefinitionStore::DefinitionStore(QString folder) : shelf_(std::make_unique<Shelf>()) {
    shelf_->folder = std::move(folder);
}

DefinitionStore::DefinitionStore(std::map<QString, QByteArray> files) : shelf_(std::make_unique<Shelf>()) {
    for (auto& [name, contents] : files)
        shelf_->unparsed[name.toLower()] = std::move(contents);
}

// Defined here because Shelf is an incomplete type in the header.
DefinitionStore::~DefinitionStore() = default;

DefinitionResult DefinitionStore::find(const QString& name) {
    const QString wanted = name.toLower();
    if (const auto known = shelf_->built.find(wanted); known != shelf_->built.end())
        return {known->second, {}};
    const Shelf::Source* source = shelf_->source(wanted);
    // A source with an error passes this test, so that the caller gets its own message from
    // settings_of() rather than "there is no".
    if (!source || (!source->is_object && source->error.isEmpty()))
        return {std::nullopt, QString("there is no DataWindow object \"%1\"").arg(name)};
    try {
        const Setting reference{
            .kind = Setting::Kind::Text, .content = wanted, .place = source->settings.place};
        Definition definition = dw::build_definition(shelf_->composer.complete(reference));
        // Only success is kept. A name that failed is composed again at the next call.
        return {shelf_->built[wanted] = std::move(definition), {}};
    } catch (const Fault& fault) {
        return {std::nullopt, fault.message};
    }
}

QStringList DefinitionStore::names() {
    shelf_->read_new_files();
    shelf_->parse_files_containing("");
    QStringList names;
    for (const auto& [name, source] : shelf_->sources)
        if (source.is_object || !source.error.isEmpty())
            names << name;
    return names;
}

namespace {

DefinitionStore& resources() {
    // Created at the first call and shared from then on, so definitions built for one caller serve
    // the next.
    static DefinitionStore store(QString(":/datawindows"));
    return store;
}

} // namespace

DefinitionResult stored_definition(const QString& name) {
    return resources().find(name);
}

QStringList stored_definition_names() {
    return resources().names();
}

} // namespace riri
