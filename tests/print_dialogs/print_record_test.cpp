/*
 * Checks the dialog that asks how many pages came out. Its parameter holds document, printer and
 * planned pages, parted by \a, and the answer comes back through message.text as two numbers of
 * eight digits, printed before planned.
 */
#include "session/test_session.h"

namespace riri {
namespace {

class PrintRecord : public SessionTest {
protected:
    Screen open_record(const QString& parameter) {
        clerk.run([this, parameter] {
            // The answer is read right after the dialog returns, before anything else can use
            // message.
            OpenWithParm("w_cm_dw_print_record", parameter);
            answer = message.text;
        });
        return clerk.dialog();
    }

    QString answer;
};

TEST_F(PrintRecord, ThePagesPrintedAreAskedForAndHandedBackWithThePlannedOnes) {
    Screen record = open_record("  月报\aP1\a15  ");
    EXPECT_EQ(record.title(), "打印结果确认");
    EXPECT_EQ(record.text("sle_doc_name") + "|" + record.text("sle_printer"), "月报|P1");
    EXPECT_EQ(record.text("em_pnum") + "|" + record.text("em_snum"), "15|15");
    EXPECT_EQ(record.focused(), "em_snum");
    record.inspect();

    // 16 exceeds the 15 planned, so the dialog stays, even against close, until 12 is entered.
    record.type("em_snum", "16").click("cb_ok");
    EXPECT_EQ(record.focused(), "em_pnum");
    record.close();
    EXPECT_TRUE(record.is_open());
    record.type("em_snum", "12").press(Key::Enter);
    EXPECT_FALSE(record.is_open());
    EXPECT_EQ(answer, "0000001200000015");
}

TEST_F(PrintRecord, EachCountTakesEightDigitsAndAParameterWithoutTwoPartsGivesZeros) {
    Screen record = open_record("年报\a\a20000000");
    EXPECT_EQ(record.text("sle_printer"), "");
    // The ninth digit is dropped, which leaves 12345678.
    record.type("em_snum", "123456789").click("cb_ok");
    EXPECT_EQ(answer, "1234567820000000");

    open_record("年报\a20000000").close();
    EXPECT_EQ(answer, "0000000000000000");
}

} // namespace
} // namespace riri
