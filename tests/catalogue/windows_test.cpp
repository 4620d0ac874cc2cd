// Opens every window of every library, and inspects its looks. The pictures are in screenshots/catalogue/.

#include "catalogue/opening.h"

namespace riri {

std::map<QString, Opening>& openings() {
    // Made at the first call, so entries can be added during static initialisation from any source
    // file, whatever the order.
    static std::map<QString, Opening> all;
    return all;
}

namespace {

QStringList window_names() {
    QStringList names = registered_windows();
    for (const QString& name : openings() | std::views::keys)
        names << name;
    // A window may be both registered and in openings(). GoogleTest refuses two tests of the same
    // name, and these are named by their window alone.
    names.removeDuplicates();
    return names;
}

class Catalogue : public AppTest, public testing::WithParamInterface<QString> {};

TEST_P(Catalogue, OpensAndLooksRight) {
    SCOPED_TRACE("A window that needs a parameter gets it in tests/catalogue/openings/.");
    const QString name = GetParam();
    open_window(clerk, db, name);
    clerk.window(name).inspect("catalogue/" + name);
}

INSTANTIATE_TEST_SUITE_P(Windows, Catalogue, testing::ValuesIn(window_names()),
                         [](const auto& each) { return each.param.toStdString(); });

} // namespace
} // namespace riri
