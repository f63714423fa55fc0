#include "game/interpreter/BookScriptCmdFrame.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/reader/support/ChapterTest.h"
#include "game/script/BookScriptParserList.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Compiled chapters as the reader reads them, on the stage of the skeletal sample book.
class ChapterReadingTest : public ChapterTest {
protected:
    /// Taps through the chapter and gives each line that waited for a tap, up to the one that the chapter's ending
    /// follows, which it leaves untapped: the ending needs the lobby's record of the book.
    List<std::string> ReadToTheEnd() {
        List<std::string> shown;
        for (int taps = 0; taps < 20; ++taps) {
            if (!RunUntil([&] { return m_cmds->IsWaiting(); }, 10)) break;
            shown.push_back(Current());
            const auto next = m_cmds->SearchCmd(m_cmds->GetCurCmd()->index + 1);
            if (next && next->GetCmdType() == ECmdType::End) {
                m_endIsNext = true;
                break;
            }
            m_cmds->Continue();
            RunFrames(1);
        }
        return shown;
    }

    bool m_endIsNext = false;
};

TEST_F(ChapterReadingTest, AFaultyLineIsLoggedAndTheChapterReadsOn) {
    Read("begin\nMara : One\nJuno : Two\nMara : Three\n* play sound\nJuno : Four\nend");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("][chapter 1][line 5][script:* play sound]")));
    EXPECT_THAT(ReadToTheEnd(), ElementsAre("Mara : One", "Juno : Two", "Mara : Three", "Juno : Four"));
    EXPECT_TRUE(m_endIsNext);
}

TEST_F(ChapterReadingTest, ReadingResumesInsideANestedBranch) {
    // No "end" line: the chapter has its ending all the same.
    Read(
        "Mara : Ask\n#option_go\nA. Stay\nB. Go\nA\nMara : Stayed\n(inner)\nA. Sit\nB. Stand\nA\nJuno : Sat\n"
        "Theo : Still sitting\nB\nJuno : Stood\n* * *\nB\nMara : Went\n* * *\nMara : Both");
    m_cmds->SetCurCmdIndex(Line("Theo : Still sitting")->index);
    EXPECT_EQ(Current(), "Theo : Still sitting");
    EXPECT_THAT(ReadToTheEnd(), ElementsAre("Theo : Still sitting", "Mara : Both"));
    EXPECT_TRUE(m_endIsNext);
}

} // namespace
} // namespace Zandrel
