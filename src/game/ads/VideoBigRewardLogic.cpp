#include "game/ads/VideoBigRewardLogic.h"

#include "game/ads/video/UIVideoBigRewardWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/ui/UI.h"

namespace Zandrel {

namespace {

constexpr auto RedPointKey = "bigVideoRedPoint";

} // namespace

bool VideoBigRewardLogic::HaveRedPoint() {
    return ISavedPrefs::GetBool(RedPointKey, true, true);
}

bool VideoBigRewardLogic::IsShow() {
    return SystemActivityLogic::IsShow() && UserData().GetBigVideoRemainTime() > 0;
}

int VideoBigRewardLogic::GetEndTime() {
    return UserData().GetBigVideoRemainTime();
}

void VideoBigRewardLogic::OnClickItem(Action<> onHide) {
    ISavedPrefs::SetBool(RedPointKey, false, true);
    if (const auto ui = UI::Get()) ui->GetWindow<UIVideoBigRewardWindow>()->ShowWindow(std::move(onHide));
}

} // namespace Zandrel
