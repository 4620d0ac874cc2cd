#include "base/messages/wait_message.h"
#include "driver/clerk.h"
#include "runtime/ui/controls.h"

namespace riri {
namespace {

TEST(PleaseWait, OnePopupShowsTheLatestTextUntilItIsClosed) {
    Clerk clerk;
    clerk.run([] {
        message.put("the caller's parameter");
        gf_cm_openmessage("系统正在连接服务器，请稍候...");
        gf_cm_openmessage("系统正在分析查询条件，请稍候……");
        EXPECT_EQ(message.text, "the caller's parameter");
    });
    Screen popup = clerk.window("w_cm_message").inspect();
    EXPECT_EQ(popup.control<StaticText>("st_message").Text(), "系统正在分析查询条件，请稍候……");
    auto& process = popup.control<StaticText>("st_process");
    EXPECT_EQ(process.Text(), "");
    process.SetText("50%");
    clerk.run([] { gf_cm_openmessage("正在初始化用户数据,请稍候..."); });
    EXPECT_EQ(process.Text(), "");
    const Place place = popup.window().place();
    constexpr int pixel = 5;
    EXPECT_NEAR(place.x, (screen_size().width - place.width) / 2, pixel);
    EXPECT_NEAR(place.y, (screen_size().height - place.height) * 2 / 5, pixel);

    clerk.run(gf_cm_closemessage).run(gf_cm_closemessage);
    EXPECT_TRUE(open_windows().empty());

    clerk.run([] { OpenWithParm("w_cm_waiting", QString()); });
    EXPECT_EQ(clerk.window("w_cm_waiting").inspect().control<StaticText>("st_message").Text(),
              "正在运行，请等待...");
}

} // namespace
} // namespace riri
