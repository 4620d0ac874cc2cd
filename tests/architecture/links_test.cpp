// The libraries link as the table of docs/architecture.md says: what each uses, and only downwards.

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace riri {
namespace {

using Uses = std::map<QString, std::set<QString>>;

QString read(const char* path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

/// The names in backticks.
std::vector<QString> quoted_names(const QString& text) {
    static const QRegularExpression name("`([A-Za-z0-9_-]+)`");
    std::vector<QString> names;
    for (const QRegularExpressionMatch& match : name.globalMatch(text))
        names.push_back(match.captured(1));
    return names;
}

/// The table of the layers, from the top: the libraries of each row and what they use.
struct Table {
    Uses uses;
    std::map<QString, int> row;
};

/// "| folder | library | layer | holds | uses |", a row for one or more libraries.
Table documented(const QString& text) {
    Table table;
    int row = 0;
    for (const QString& line : text.split('\n')) {
        const QStringList cells = line.split('|');
        if (cells.size() != 7 || !cells[1].trimmed().startsWith('`'))
            continue;
        const std::vector<QString> used = quoted_names(cells[5]);
        for (const QString& library : quoted_names(cells[2])) {
            table.uses[library] = {used.begin(), used.end()};
            table.row[library] = row;
        }
        ++row;
    }
    return table;
}

/// "name: library library" for each target, as the build links it.
Uses linked(const QString& text) {
    Uses links;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        QStringList names = line.split(QRegularExpression("[: ]+"), Qt::SkipEmptyParts);
        const QString target = names.takeFirst();
        links[target] = {names.begin(), names.end()};
    }
    return links;
}

/// Everything that the library reaches, directly or through others.
std::set<QString> reached(const Uses& uses, const QString& library) {
    std::set<QString> found;
    std::vector<QString> open{library};
    while (!open.empty()) {
        const QString next = open.back();
        open.pop_back();
        if (const auto it = uses.find(next); it != uses.end())
            for (const QString& used : it->second)
                if (found.insert(used).second)
                    open.push_back(used);
    }
    return found;
}

QString listed(const std::set<QString>& names) {
    return QStringList(names.begin(), names.end()).join(", ");
}

class Links : public testing::Test {
protected:
    const Table table = documented(read(RIRI_ARCHITECTURE));
    const Uses links = linked(read(RIRI_LINKS_FILE));
};

TEST_F(Links, EveryLibraryAndProgramHasItsRowAndEveryRowIsBuilt) {
    ASSERT_GT(links.size(), 20U);
    for (const auto& [target, _] : links)
        EXPECT_TRUE(table.uses.contains(target)) << target.toStdString() << " has no row in the table";
    for (const auto& [library, _] : table.uses)
        EXPECT_TRUE(links.contains(library)) << library.toStdString() << " has a row but is not built";
}

/// A library may name a use that it reaches through another, as the modules name the shared libraries.
TEST_F(Links, EachReachesWhatItsRowSaysAndNothingElse) {
    for (const auto& [target, _] : links)
        EXPECT_EQ(listed(reached(links, target)), listed(reached(table.uses, target)))
            << target.toStdString() << " links (first) otherwise than its row says (second)";
}

TEST_F(Links, TheRowsOnlyUseRowsBelowThem) {
    for (const auto& [library, uses] : table.uses)
        for (const QString& used : uses) {
            ASSERT_TRUE(table.row.contains(used)) << used.toStdString() << " has no row";
            EXPECT_GT(table.row.at(used), table.row.at(library))
                << library.toStdString() << " uses " << used.toStdString() << ", which is not below it";
        }
}

/// The training's plans, records and files stand on the employees alone.
TEST_F(Links, TheTrainingUsesOnlyTheSharedLibrariesAndTheEmployees) {
    const std::set<QString> allowed = reached(links, "hr_staff");
    for (const QString& used : reached(links, "tr_course"))
        EXPECT_TRUE(used == "hr_staff" || allowed.contains(used))
            << "tr_course reaches " << used.toStdString();
}

} // namespace
} // namespace riri
