#include "game/shop/vip/UIVipExperienceWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/config/texts/ConfigMulLanguage.h"
#include "game/kernel/util/UtilTime.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/ui/UI.h"
#include "game/ui/rewards/UICongratulationsWindow.h"

namespace Zandrel {

REGISTER_COMPONENT(UIVipExperienceWindow)

void UIVipExperienceWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnConfirm->onClick.Add(this, &UIVipExperienceWindow::OnClickConfirmButton);
}

void UIVipExperienceWindow::ShowWindow(Action<> hideAction) {
    Show();
    SetFontSize();
    action = std::move(hideAction);
    TATools::SendPopupWindow(PopupId);
}

void UIVipExperienceWindow::SetFontSize() {
    const float size = CurrentLanguage() == ELanguageType::EN ? EN_FONT_SIZE : MUL_FONT_SIZE;
    for (const Ref<Label>& text : txtDesciptions) text->SetFontSize(size);
}

void UIVipExperienceWindow::OnClickConfirmButton() {
    // Granted before an answer lost on the way back: it goes once more for the service's first answer.
    SendAgainWhenLost(HttpMsgReq::SendGetFreeVipReq(), HttpMsgId::GET_FREE_VIP);
}

// No daily award on the day of the trial, the service's day of it: an answer that comes after midnight leaves the
// new day's award.
void UIVipExperienceWindow::HandleGetFreeVipRes(const std::string& awardStr, int propTime) {
    DataCenterUser& user = UserData();
    user.m_iHaveFreeVip = 0;
    user.m_iMonthCardAwardDate = propTime > 0 ? propTime : UtilTime::GetServerTime();
    UI::Get()->GetWindow<UICongratulationsWindow>()->ShowWindow(awardStr, propTime, {this, [this] { Hide(); }});
}

void UIVipExperienceWindow::HidePopup() {
    UIPopupWindow::HidePopup();
    const Action<> hidden = std::exchange(action, nullptr);
    hidden();
}

} // namespace Zandrel
