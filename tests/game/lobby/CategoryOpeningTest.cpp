#include "engine/net/Http.h"
#include "game/kernel/DataGameParam.h"
#include "game/lobby/banners/BannerKinds.h"
#include "game/lobby/category/UICategoryWindow.h"
#include "game/net/support/ScriptedService.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/InstalledContent.h"
#include "game/support/WindowTest.h"

namespace Zandrel {
namespace {

/// The category page facing a scripted service that answers its first page with twelve books.
class CategoryOpening : public WindowTest {
protected:
    void BeforeStart() override { DataGameParam::s_sLobbyUrl = m_service.Url(); }

    void SetUp() override {
        WindowTest::SetUp();
        InstallPackedContent();
        Http::SetPatience(20);
        UserData().m_iUserID = 100;
        std::string books;
        for (int id = 601; id < 601 + UICategoryWindow::PageSize; ++id)
            books += Concat(books.empty() ? "" : ",", R"({"BookSource":1,"BookId":)", id,
                            R"(,"bookKey":"k","bookBase":{"BookName":"Book )", id, R"(","Language":2,"BigBookId":)", id,
                            R"(,"olBookId":[)", id, R"(],"OpenLanguages":[2],"olChapterCount":[3]}})");
        m_service.Will({ScriptedService::Answer::Reply(Concat(R"({"code":0,"bookList":[)", books, "]}"))});
    }

    static List<float> Heights(const Ref<UICategoryWindow>& window) {
        List<float> heights;
        for (const Ref<NormalCover>& card : window->Cards()) heights.push_back(card->GetNode()->Position().y);
        return heights;
    }
    static float TagColumnX(const Ref<UICategoryWindow>& window) {
        return window->GetNode()->FindDescendant("tagScrollRect")->Position().x;
    }

    ScriptedService m_service;
};

TEST_F(CategoryOpening, CardsRiseInPairsAndACloseMidwayLeavesNoneAstray) {
    const auto window = UI::Get()->GetWindow<UICategoryWindow>();
    window->ShowWindow(-1);
    ASSERT_TRUE(RunUntil([&] { return window->CardCount() == UICategoryWindow::PageSize; }, 5));
    RunSeconds(3);
    const List<float> placed = Heights(window);
    const float column = TagColumnX(window);
    const float row = placed[0] - placed[2];
    ASSERT_GT(row, 0);

    // Opened again, the third pair still waits a screen below while the first is on its way.
    window->Hide();
    RunSeconds(1);
    window->ShowWindow(-1);
    RunSeconds(0.75f);
    EXPECT_LT(Heights(window)[4], placed[4] - 3 * row);
    EXPECT_GT(Heights(window)[0], placed[0] - row);

    // Closed in the middle and opened once more, every card and the tag column come back to their places.
    window->Hide();
    RunSeconds(1);
    window->ShowWindow(-1);
    RunSeconds(3);
    EXPECT_EQ(Heights(window), placed);
    EXPECT_EQ(TagColumnX(window), column);
    TakeErrors();
}

} // namespace
} // namespace Zandrel
