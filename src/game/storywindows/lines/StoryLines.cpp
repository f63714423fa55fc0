/*
 * Gives the line boards their shared tap handling, screen test, reading counts and typing times.
 */
#include "game/storywindows/lines/StoryLines.h"

#include "game/events/BattlePassLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyLogic.h"
#include "game/reader/BookReaderMgr.h"
#include "game/storywindows/hud/ScreenEffectWindows.h"
#include "game/ui/UI.h"

namespace Zandrel::StoryLines {
namespace {

constexpr float PadRatio = 1.5f;

} // namespace

void CatchTaps(const Ref<Node>& catcher, Action<> action) {
    if (!catcher) return;
    if (const auto click = catcher->Get<UIBookClickWindow>()) click->m_onClick = std::move(action);
}

bool IsPadScreen() {
    // A screen 768 wide and 1024 high gives 1.33 and counts as a pad; 1080 by 1920 gives 1.78 and
    // does not. A width of 0 gives 0, which is no pad.
    const float ratio = UI::SCREEN_WIDTH > 0 ? UI::SCREEN_HEIGHT / UI::SCREEN_WIDTH : 0;
    return ratio > 0 && ratio <= PadRatio;
}

void CountParagraph() {
    if (const auto pass = LogicMgr::Get()->m_BattlePassLogic) pass->MinusParagraph();
}

void CountLine() {
    const auto reader = BookReaderMgr::Get();
    if (!reader) return;
    const auto lobby = LogicMgr::Get()->m_LobbyLogic;
    // The count rises before the test, so the 20th line is the first to raise the flag.
    if (++reader->readLine > LinesBeforeCollect && lobby) lobby->m_bIsShowCollectWindow = true;
}

float TypingTime(int length) {
    // A line of 20 units gets 4; an empty one gets 1.
    return length > 0 && length < UsualLineLength ? float(UsualLineLength) / float(length) : 1;
}

} // namespace Zandrel::StoryLines
