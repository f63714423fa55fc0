#include "game/ads/UserLogic.h"

#include "game/ads/EVideoResultType.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

void UserLogic::SetUserType(const std::string& layer) {
    DataCenter::Get()->m_dataCenterUser->m_UserLayer = layer;
}

bool UserLogic::HasChapterStartAd(int chapterId) const {
    return false;
}

void UserLogic::SetReadChapterToday() {}

void UserLogic::SetChapterBannerAd(int startTime) {}

void UserLogic::ClearChapterBannerAd() {}

void UserLogic::ResetChapterForceAd() {}

void UserLogic::AddNewShopAdCount() {}

int UserLogic::GetChapterEndAdRewardCount() const {
    return 0;
}
void UserLogic::UpdateChapterForceAd() {}

bool UserLogic::HasDoubleReward(EAwardReasonType reason) const {
    return false;
}

void UserLogic::GetDoubleReward(Action<EVideoResultType> callback) {
    callback(EVideoResultType::LoadFail);
}

bool UserLogic::ShowTapjoy() const {
    // TODO(ads): the offer-wall rules by registration country and user layer; none until they land.
    return false;
}

} // namespace Zandrel
