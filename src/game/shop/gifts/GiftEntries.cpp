#include "game/shop/gifts/GiftEntries.h"

#include "engine/canvas/text/Label.h"
#include "game/activities/EActivityType.h"
#include "game/activities/centre/UIActivityItem.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/shop/UIGiftLogic.h"
#include "game/shop/gifts/UIIceGiftDetailWindow.h"
#include "game/shop/gifts/UILimitlGiftDetailWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr std::string_view NewerRedPoint = "giftNewGiftRedPoint", IceRedPoint = "giftNewIceRedPoint",
                           LimitRedPoint = "giftNewLimitRedPoint";
/// Beyond a day the time shows in days.
constexpr int DayLimit = 1;

Ref<UIGiftLogic> Gifts() {
    return LogicMgr::Get() ? LogicMgr::Get()->m_GiftLogic : Ref<UIGiftLogic>();
}

bool IsModel2() {
    return UserData().m_iLimitGiftModel == UIGiftLogic::NewGiftModel;
}

bool RedPoint(std::string_view key) {
    return ISavedPrefs::GetBool(key, true, true);
}

void ClearRedPoint(std::string_view key) {
    ISavedPrefs::SetBool(key, false, true);
}

void ShowTime(const Ref<UIActivityItem>& item, int endTime) {
    const bool timed = endTime > 0;
    item->imgTime->SetActive(timed);
    item->txtTime->OwnNode().SetActive(timed);
    if (timed) item->txtTime->SetLiteralText(UtilString::GetRemainTimeStr(endTime, DayLimit, EMulTextType::FirstUpper));
}

} // namespace

// The newer gift

bool GiftNewGiftLogic::IsShow() {
    const auto gifts = Gifts();
    return SystemActivityLogic::IsShow() && gifts && gifts->IsNewGiftEnable();
}

bool GiftNewGiftLogic::HaveRedPoint() {
    return RedPoint(NewerRedPoint);
}

void GiftNewGiftLogic::OnClickItem(const Ref<UIActivityItem>&) {
    ClearRedPoint(NewerRedPoint);
    if (!IsModel2()) {
        if (const auto window = UI::Get()->GetWindow<UILimitlGiftDetailWindow>())
            window->ShowWindow(EGiftSourceType::Banner);
        return;
    }
    TATools::SendClickBanner(int(EActivityType::GiftNewGift), GetBannerImage());
    if (const auto gifts = Gifts()) gifts->ShowNewGiftWindow(EGiftSourceType::Banner, {}, {}, "");
}

// The ice-break gift

bool GiftNewIceLogic::IsShow() {
    const auto gifts = Gifts();
    return SystemActivityLogic::IsShow() && gifts && gifts->IsIceBreakEnable();
}

bool GiftNewIceLogic::HaveRedPoint() {
    return RedPoint(IceRedPoint);
}

int GiftNewIceLogic::GetEndTime() {
    const auto gifts = Gifts();
    return gifts ? gifts->m_iIceBreakTime : 0;
}

void GiftNewIceLogic::InitShow(const Ref<UIActivityItem>& item) {
    SystemActivityLogic::InitShow(item);
    if (IsModel2()) ShowTime(item, GetEndTime());
}

void GiftNewIceLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    SystemActivityLogic::UpdateShow(item);
    if (IsModel2()) ShowTime(item, GetEndTime());
}

void GiftNewIceLogic::OnClickItem(const Ref<UIActivityItem>&) {
    TATools::SetPopupWindowSource(GiftSource::BannerOffer);
    ClearRedPoint(IceRedPoint);
    if (!IsModel2()) {
        if (const auto window = UI::Get()->GetWindow<UIIceGiftDetailWindow>())
            window->ShowWindow(EGiftSourceType::Banner);
        return;
    }
    TATools::SendClickBanner(int(EActivityType::GiftNewIce), GetBannerImage());
    if (const auto gifts = Gifts()) gifts->ShowIceBreakWindow(EGiftSourceType::Banner, {}, {}, "");
}

// The limit gift

bool GiftNewLimitGiftLogic::IsShow() {
    const auto gifts = Gifts();
    return SystemActivityLogic::IsShow() && IsModel2() && gifts && gifts->IsLimitGiftEnable();
}

bool GiftNewLimitGiftLogic::HaveRedPoint() {
    return RedPoint(LimitRedPoint);
}

int GiftNewLimitGiftLogic::GetEndTime() {
    const auto gifts = Gifts();
    return gifts ? gifts->m_iLimitGiftTime : 0;
}

void GiftNewLimitGiftLogic::UpdateShow(const Ref<UIActivityItem>& item) {
    SystemActivityLogic::UpdateShow(item);
    ShowTime(item, GetEndTime());
}

void GiftNewLimitGiftLogic::OnClickItem(const Ref<UIActivityItem>&) {
    if (!IsModel2()) return;
    TATools::SetPopupWindowSource(GiftSource::BannerOffer);
    ClearRedPoint(LimitRedPoint);
    TATools::SendClickBanner(int(EActivityType::GiftNewLimitGift), GetBannerImage());
    if (const auto gifts = Gifts()) gifts->ShowLimitGiftWindow(EGiftSourceType::Banner, {}, {}, "");
}

} // namespace Zandrel
