#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/support/ProtocolTest.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/SavedPrefKeys.h"
#include "game/social/notice/NoticeLogic.h"
#include "game/social/notice/UINoticePupupWindow.h"

namespace Zandrel {
namespace {

/// The notices a device holds: the service sends them only when its key differs, and they outlive the run.
class NoticeLogicTest : public ProtocolTest {
protected:
    void Answer(std::string_view reply) { m_service.Will({Answer::Reply(reply)}); }
    NoticeLogic& Notices() { return *LogicMgr::Get()->m_NoticeLogic; }
    /// What a new start has in memory: nothing.
    void Forget() { Notices().RefreshData("", {}, {}, {}); }

    static constexpr std::string_view NewSet =
        R"({"code":0,"same":"0","noticeKey":"k2","popupList":[{"id":"7","title":"Ball","frequency":"1"}]})";
    static constexpr std::string_view Unchanged = R"({"code":0,"same":"1","noticeKey":"k2"})";
};

TEST_F(NoticeLogicTest, ANewSetIsCachedAndAnUnchangedAnswerTakesTheCache) {
    int called = 0;
    Answer(NewSet);
    Notices().SendNoticeReq({m_global, [&] { ++called; }});
    Settle();
    EXPECT_EQ(ISavedPrefs::GetString(SavedPrefKeys::NoticeKey, false), "k2");
    ASSERT_EQ(Notices().m_listPopupList.size(), 1u);

    Forget();
    Answer(Unchanged);
    Notices().SendNoticeReq({m_global, [&] { ++called; }});
    Settle();
    ASSERT_EQ(Notices().m_listPopupList.size(), 1u);
    EXPECT_EQ(Notices().m_listPopupList.front().title, "Ball");
    EXPECT_EQ(Notices().m_sNoticeKey, "k2");

    // The same key as in memory changes nothing, but the waiting callback still runs, once.
    Notices().m_listPopupList.clear();
    Answer(Unchanged);
    Notices().SendNoticeReq({m_global, [&] { ++called; }});
    Settle();
    EXPECT_TRUE(Notices().m_listPopupList.empty());
    EXPECT_EQ(called, 3);
    Notices().OnNoticeRes("1", "k2", {}, {}, {});
    EXPECT_EQ(called, 3);
}

TEST_F(NoticeLogicTest, ACacheThatDoesNotReadCountsAsNone) {
    ISavedPrefs::SetString(SavedPrefKeys::NoticeyData, "{\"popupList\":[{\"id\":", false);
    Notices().OnNoticeRes("1", "k9", {}, {}, {});
    EXPECT_TRUE(Notices().m_listPopupList.empty());
}

TEST_F(NoticeLogicTest, APopUpCountsUntilReadAndAskedOnlyOnesOnlyWhenAsked) {
    User().m_iUserID = 41;
    Notices().RefreshData("k", {}, {}, {{.id = "1", .frequency = "0"}});
    EXPECT_FALSE(Notices().CheckPopShow(false));
    EXPECT_TRUE(Notices().CheckPopShow(true));

    Notices().m_hReadedIds.insert("1");
    EXPECT_FALSE(Notices().CheckPopShow(true));
    Notices().m_hReadedIds.clear();

    ISavedPrefs::SetInt(SavedPrefKeys::MailIsReadIdList + std::string("1"), 1, true);
    EXPECT_FALSE(Notices().CheckPopShow(true));
    // The marks are the player's: another account on the device still has it to read.
    User().m_iUserID = 42;
    EXPECT_TRUE(Notices().CheckPopShow(true));
}

TEST(NoticeContentTest, ParagraphsStandOneBlankLineApart) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {{"One\n\n\nTwo", "One\n\nTwo"}, {"\nOne\nTwo\n", "One\n\nTwo"}, {"", ""}, {"One", "One"}};
    for (const auto& c : cases) EXPECT_EQ(UINoticePupupWindow::GetContent(c.text), c.shown) << c.text;
}

// A notice without a link, as the service or the maintenance alert leaves it, offers no button; an empty link one that
// only closes the pop-up.
TEST(NoticeContentTest, OnlyALinkOtherThanZeroGetsTheButton) {
    const struct {
        const char* notice;
        bool button;
    } cases[] = {{R"({"id":"1"})", false},
                 {R"({"id":"1","link":null})", false},
                 {R"({"id":"1","link":"0"})", false},
                 {R"({"id":"1","link":""})", true},
                 {R"({"id":"1","link":"example.org"})", true}};
    for (const auto& c : cases)
        EXPECT_EQ(UINoticePupupWindow::HasLink(Json::Read<Notice>(c.notice)), c.button) << c.notice;
    EXPECT_FALSE(UINoticePupupWindow::HasLink(Notice{.title = "Maintenance"}));
}

} // namespace
} // namespace Zandrel
