// The service's answer to a one-time operation: the free gift of a story's gift choice, and the first showing of the
// recommendations at a story's end.

#include "game/net/records/HttpResultCode.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/storywindows/choices/UIBookGiftOptionWindow.h"
#include "game/storywindows/ending/UIBookEndingWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr int FreeGift = 2, ChapterEndExtra = 3;

void HandleOneTimeGift(const OneTimeGiftResDef& res, const OneTimeGiftReqDef& req) {
    if (res.code != HttpResultCode::SUCCESS) return;
    if (req.operateType == FreeGift) {
        if (const auto gift = UI::Get()->FindWindow<UIBookGiftOptionWindow>())
            gift->OnFreeRewardClaimed(res.awardStr, res._pt);
    } else if (req.operateType == ChapterEndExtra) {
        UserData().m_iIsTriggerChapterEndExtra = 1;
        if (const auto ending = UI::Get()->FindWindow<UIBookEndingWindow>()) ending->FlyToTop(false);
    }
}
REPLY_HANDLER(ONE_TIME_OPERATE, HandleOneTimeGift)

} // namespace
} // namespace Zandrel
