/*
 * Finds or builds a book's task centre and passes progress and rewards on. Each lookup offers the
 * centre the current config and unlock record again; a part that is already filled ignores them,
 * so data that loads late is picked up by the next lookup.
 */
#include "game/storywindows/UIHideOptionTaskLogic.h"

#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/kernel/util/UtilString.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {

Shared<DataChoiceTaskCenter> UIHideOptionTaskLogic::GetTaskInfoByBigId(int bigBookId) {
    const auto book = BookData().GetBookDataByBigId(bigBookId);
    const auto record = BookData().GetOfficialBookReadById(bigBookId);
    const auto config = book ? book->m_hideOptionConfigInfo : nullptr;
    const auto unlock = record ? record->m_HideOptionUnlockInfo : nullptr;
    Shared<DataChoiceTaskCenter> center = dataChoiceTaskCenter.Get(bigBookId);
    if (!center) {
        // Nothing is stored for a book with neither, so the next call looks at both sources again.
        if (!config && !unlock) return nullptr;
        center = MakeShared<DataChoiceTaskCenter>();
        center->bookId = bigBookId;
        dataChoiceTaskCenter.Set(bigBookId, center);
    }
    center->InitConfig(bigBookId, config);
    center->InitProgress(bigBookId, unlock);
    return center;
}

void UIHideOptionTaskLogic::ShowHideOptionReward(const std::string& awardStr, int propTime) {
    // The flight is only for show: the reward is credited below whether or not the float window is
    // found.
    if (const auto floats = UI::Get()->FindWindow<UIBookActivityFloatWindow>())
        floats->ShowHideOptionReward(pos, awardStr);
    UserData().AddProp(UtilString::SplitStrToIntArr2(awardStr), propTime);
    // Comes after the credit, so that the refreshed UI can show the new amounts.
    UtilUI::Get()->RefreshUI();
}

void UIHideOptionTaskLogic::AddProgress(int bigBookId, int taskId) {
    if (const auto center = GetTaskInfoByBigId(bigBookId)) center->AddProgress(taskId);
}

} // namespace Zandrel
