/*
 * Checks the five lists from which the segments of an account are chosen. Each is retrieved
 * through its own data object and compared with a direct query of ei_gl_flexfield, then its
 * columns and headings are read back through Describe. The sample company has to supply values for
 * all five segments.
 */
#include "session/test_session.h"

namespace riri {
namespace {

class SegmentLists : public SessionTest {
protected:
    SegmentLists() : SessionTest(sample_company()) {}
};

/// Each list offers the values of its own segment only, with the prompt above the two columns it shows.
TEST_F(SegmentLists, OfferTheValuesOfTheirSegmentUnderItsPrompt) {
    const QStringList columns = {"flex_value_id",
                                 "id_flex_code",
                                 "application_table_name",
                                 "application_column_name",
                                 "flex_value_set_id",
                                 "flex_value",
                                 "description",
                                 "form_above_prompt"};
    for (int segment = 1; segment <= 5; ++segment) {
        SCOPED_TRACE(segment);
        DataStore list(QString("dddw_gl_flex_segment%1").arg(segment));
        // A negative result is an error, and going on would compare rows that were never read.
        ASSERT_GE(list.Retrieve(), 0) << sqlca.SQLErrText.toStdString();
        QStringList read;
        // Joined in the form in which db.lines() returns a row.
        for (Row row = 1; row <= list.RowCount(); ++row)
            read << list.GetItem(row, "flex_value").text() + "|" + list.GetItem(row, "description").text();
        const QStringList stored = db.lines(
            "SELECT flex_value, description FROM ei_gl_flexfield WHERE application_column_name = :column",
            {{"column", QString("SEGMENT%1").arg(segment)}});
        // Without this, an empty list would match an empty table and prove nothing.
        EXPECT_FALSE(stored.isEmpty());
        // The order of the values is left open.
        EXPECT_THAT(read, testing::UnorderedElementsAreArray(stored));

        QStringList names;
        for (int column = 1; column <= list.Describe("DataWindow.Column.Count").toInt(); ++column)
            names << list.Describe(QString("#%1.Name").arg(column));
        EXPECT_EQ(names, columns);
        EXPECT_EQ(list.Describe("flex_value_t.Text"), "编码");
        EXPECT_EQ(list.Describe("description_t.Text"), "说明");
        EXPECT_EQ(list.Describe("form_above_prompt.Band"), "header");
        EXPECT_EQ(list.Describe("form_above_prompt.X"), list.Describe("flex_value.X"));
        // The prompt starts at the left edge of the value and is 4 wider than both columns
        // together.
        EXPECT_EQ(list.Describe("form_above_prompt.Width").toInt(),
                  list.Describe("flex_value.Width").toInt() + list.Describe("description.Width").toInt() + 4);
        for (const char* hidden : {"flex_value_id", "application_column_name", "flex_value_set_id"})
            EXPECT_EQ(list.Describe(QString(hidden) + ".Visible"), "0") << hidden;
    }
}

} // namespace
} // namespace riri
