#include "game/shop/gifts/UIGiftWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/ShopLogic.h"

namespace Zandrel {
namespace {

constexpr int DiamondProp = 1, TicketProp = 2;
constexpr float AwardScale = 0.9f;
enum EResetType { Daily = 1, Weekly = 2, Monthly = 3 };

void SetSprite(const Ref<Image>& image, const std::string& name, EAtlasType atlas) {
    const auto sprite = UIAtlasMgr::Get()->GetSpriteByName(name, atlas);
    image->OwnNode().SetActive(bool(sprite));
    if (sprite) image->SetSprite(sprite);
}

} // namespace

REGISTER_COMPONENT(UIGiftWindow)

void UIGiftWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    purchaseBtn->onClick.Add(this, &UIGiftWindow::OnClickBuy);
}

void UIGiftWindow::SetGift(const Shared<ConfigGift>& config, int end, EGiftSourceType sourceType) {
    gift = config;
    endTime = end;
    giftSource = sourceType;
}

void UIGiftWindow::Show() {
    UIPopupWindow::Show();
    if (!gift) return;
    SetSprite(giftIcon, gift->iconName, EAtlasType::Lobby);
    const bool random = gift->giftId == RandomGift;
    SetSprite(offIcon, Concat("permanent_img_title_", random ? gift->valueRate : gift->offRate, "_en"),
              EAtlasType::MulLanguage);
    groupAward306->SetActive(random);
    if (random) {
        const auto& rows = Config::Get()->gift_306_config->values();
        diamondTxt->SetText("{0}", rows.empty() ? 0 : rows.front()->diamond);
    } else {
        int diamonds = 0, tickets = 0;
        for (const List<int>& entry : UtilString::SplitStrToIntArr2(Config::Get()->gift_config->GetRewardStr(gift))) {
            if (!entry.HasIndex(1)) continue;
            if (entry[0] == DiamondProp) diamonds += entry[1];
            if (entry[0] == TicketProp) tickets += entry[1];
        }
        diamondTxt->SetText("{0}", diamonds);
        ticketTxt->SetText("{0}", tickets);
        SetSprite(imgAward1, gift->rewardIconName1, EAtlasType::Lobby);
        SetSprite(imgAward2, gift->rewardIconName2, EAtlasType::Lobby);
        imgAward1->OwnNode().SetLocalScale(AwardScale);
        imgAward2->OwnNode().SetLocalScale(AwardScale);
    }
    priceTxt->SetLiteralText(gift->GetShowPrice());
    priceSrcTxt->OwnNode().SetActive(false);
    RefreshTime();
    TATools::SendShowGift(gift->giftId, giftSource);
    TATools::NewGiftShowWindow("NormalGift", gift->giftId);
}

void UIGiftWindow::RefreshTime() {
    groupLimit->SetActive(!LogicMgr::Get()->m_ShopLogic->IsNewRegularGift());
    const int now = UtilTime::GetServerTime();
    if (endTime > 0 && now < endTime) {
        const int left = endTime - now;
        timeText->SetLiteralText(Format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
        return;
    }
    const std::string label = Text("^text_limited1");
    const int reset = UserData().m_iGiftResetType;
    if (reset == Daily || (gift && gift->giftId == RandomGift))
        timeText->SetLiteralText(Format("{} 1/{}", label, Strings::ToLower(Text("^text_day"))));
    else if (reset == Weekly)
        timeText->SetLiteralText(Format("{} 1/{}", label, Strings::ToLower(Text("^text_week"))));
    else if (reset == Monthly)
        timeText->SetLiteralText(Format("{} 1{}", label, Text("^text_vip_month")));
    else
        timeText->SetLiteralText("");
    // The period is shown once; there is nothing to count down.
    endTime = 0;
}

void UIGiftWindow::OnFrame() {
    UIPopupWindow::OnFrame();
    if (endTime <= 0) return;
    const int now = UtilTime::GetServerTime();
    if (now != std::exchange(m_iShownSecond, now)) RefreshTime();
}

void UIGiftWindow::OnClickBuy() {
    if (!gift) return;
    LogicMgr::Get()->m_ShopLogic->StartPay(gift,
                                           {this,
                                            [this](int result) {
                                                if (result != 1) return;
                                                Hide();
                                                TATools::NewGiftBuySucess("NormalGift", gift->giftId);
                                            }},
                                           "", {}, purchaseBtn->OwnNode().Position());
    TATools::NewGiftClickBuyBtn("NormalGift", gift->giftId);
}

void UIGiftWindow::Hide() {
    UIPopupWindow::Hide();
    TATools::ClearPopupWindowSource();
}

} // namespace Zandrel
