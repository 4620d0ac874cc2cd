/*
 * Applies arbitrary text as a modification and a description request to a copy of a small fixed
 * grid, then requires the result to survive a round trip. The same text must also come back
 * unchanged as a quoted property.
 */
#include "../definition_text/round_trip.h"
#include "runtime/datawindow/properties.h"

using namespace riri;

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size) {
    // Parsed once and const: each run changes a copy, so one input cannot affect the next.
    static const Definition grid = *parse_definition_text(uR"text(
        table(column=(name=a type=char(9)) column=(name=b type=decimal(2)) column=(name=c type=date))
        text(name=a_t band=header width=200) column(id=1 width=200) column(id=2 x=200 width=300)
        compute(name=s band=trailer.1 x=200 width=300 expression="sum(b for group 1)")
        line(name=l x2=90) report(name=r band=summary) group(by=a))text")
                                        .definition;

    const QString input = QString::fromUtf8(bytes, static_cast<qsizetype>(size));
    Definition changed = grid;
    dw::modify(changed, input);
    dw::describe(changed, input,
                 {.evaluate = [](const QString& expression, std::int64_t) { return expression; }});
    for (const dw::Object& object : changed.objects)
        dw::for_row(object, [](const QString& expression) { return expression; });
    require_round_trip(changed);

    // Starts from the grid again, since the first modification may have altered `a_t`.
    dw::modify(changed = grid, QString("a_t.text=" + dw::quoted_property(input)));
    if (changed.object(u"a_t")->text != input)
        qFatal("a quoted value is not read back");
    return 0;
}
