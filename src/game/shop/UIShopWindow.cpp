#include "game/shop/UIShopWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/activities/EPopUpType.h"
#include "game/activities/TapjoyOfferWallLogic.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/ads/UserLogic.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/config/shop/ConfigNewDiamondAdd.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/shops/LaidOffset.h"
#include "game/ui/UI.h"
#include "game/widgets/currency/UITopPanel.h"

namespace Zandrel {
namespace {

/// Award types of the rows that this shop lists.
enum EShopRow { PaidDiamonds = 2, PaidTickets = 4, FreeDiamonds = 15, FreeTickets = 16 };

/// Free rows look at themselves this often, in frames.
constexpr int FreeRefreshFrames = 20;
constexpr int CooldownDays = 1;

// The entry: each block rises in turn, and the VIP box comes in from the right.
constexpr float BlockStarts[] = {0, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f};
constexpr float VipSlideAt = 0.3f, VipSlide = 0.4f;
constexpr float VipFadeAt = 0.4f, VipFade = 0.5f;
constexpr float VipButtonSwellAt = 0.6f, VipButtonSwell = 0.15f, VipButtonScale = 1.08f;
constexpr float StarDelay = 1;

UserLogic& Ads() {
    return *LogicMgr::Get()->m_userLogic;
}

/// The time left of a video's cool-down, as a clock.
std::string CooldownText(int seconds) {
    return UtilString::GetRemainTimeStr(UtilTime::GetServerTime() + seconds, CooldownDays, EMulTextType::FirstUpper);
}

int BaseAmount(const Shared<ConfigInfull>& row) {
    const std::string numbers = Config::Get()->infull_config->GetRewardNum(row);
    return Numbers::ParseInt(Strings::Split(numbers, '|').front()).value_or(0);
}

} // namespace

REGISTER_COMPONENT(UIShopWindow)
REGISTER_COMPONENT(UIShopItem_New)

// The window

void UIShopWindow::OnCreated() {
    UIShopPage::OnCreated();
    btnBuyVip->onClick.Add(this, &UIShopWindow::OnClickBuyVip);
    btnVideoDiamond->onClick.Add(this, &UIShopWindow::OnClickVideoDiamond);
    btnTapjoy->onClick.Add(this, &UIShopWindow::OnClickTapjoy);
    uiTopPanel->vipSourceType = EVipSourceType::Shop;
    for (const Ref<Node>& block : AnimatedBlocks()) block->GetOrAdd<LaidOffset>();
    imgVipBg->OwnNode().GetOrAdd<LaidOffset>();
}

void UIShopWindow::ShowWindow(Action<> callback, EVipSourceType sourceType, Action<> showCompleteCallBack,
                              bool isShowTopAnim, Action<> backCallBack) {
    Show();
    TakeShowing(std::move(callback), sourceType, std::move(showCompleteCallBack), isShowTopAnim,
                std::move(backCallBack));
    if (!isInit) {
        SplitRows();
        MakeItems(listDiamond, diamondContent);
        MakeItems(listTicket, ticketContent);
        isInit = true;
    }
    // The note's figure is the template's 120, replaced by what VIP brings now.
    const ShopLogic& shop = *LogicMgr::Get()->m_ShopLogic;
    txtVipDiamond->SetLiteralText(Concat(shop.GetVipUpToDiadmondCount(), Text("^text_vip_month")));
    txtVipNote->SetLiteralText(
        Strings::Replace(Text("^text_shop_vip_note"), "120", Concat(shop.GetVipImmediateDiamondCount())));
    UpdateVipRemainTimeShow();
    const auto wall = LogicMgr::Get()->m_TapjoyOfferWallLogic;
    objTapjoy->SetActive(wall && wall->IsShow());
    freeModule->SetActive(listDiamond.Any([](const auto& row) { return row->awardType == FreeDiamonds; }) ||
                          objTapjoy->IsActiveSelf());
    // A free row hidden while it would pay nothing comes back once the player's segment pays.
    for (const Ref<Node>& content : {diamondContent, ticketContent})
        for (const Ref<UIShopItem_New>& item : content->GetAllInChildren<UIShopItem_New>(true))
            item->RefreshFreeTxtShow();
    InitElementAnim();
    uiTopPanel->RefreshTopUI();
    if (const auto logics = LogicMgr::Get()) logics->m_LobbyPopupLogic->CheckPopUp(EPopUpType::Shop);
}

// Free rows come first; with several of one kind the later stands first.
void UIShopWindow::SplitRows() {
    for (const Shared<ConfigInfull>& row : Config::Get()->infull_config->values()) {
        switch (row->awardType) {
            case PaidDiamonds: listDiamond.push_back(row); break;
            case FreeDiamonds: listDiamond.insert(listDiamond.begin(), row); break;
            case PaidTickets: listTicket.push_back(row); break;
            case FreeTickets: listTicket.insert(listTicket.begin(), row); break;
            default: break;
        }
    }
}

void UIShopWindow::MakeItems(const List<Shared<ConfigInfull>>& rows, const Ref<Node>& content) {
    for (const Shared<ConfigInfull>& row : rows) {
        const Ref<Node> made = shopItem->Clone(content);
        made->SetActive(true);
        made->Get<UIShopItem_New>()->Init(row, {});
    }
}

List<Ref<Node>> UIShopWindow::AnimatedBlocks() const {
    return {rectDiamondTop, rectDiamondContent, rectFreeTop, freeContent, rectTicketTop, ticketContent};
}

void UIShopWindow::InitElementAnim() {
    DropBlocks(AnimatedBlocks());
    scrContent->SetAnchoredPosition({0, 0});
    // The content rides inside the background, so one offset moves both.
    PanelOut(imgVipBg);
    vipInfoContent->SetAlpha(0);
    objEffStar->SetActive(false);
    objEffBtnGlow->SetActive(false);
}

void UIShopWindow::PlayElementAnim(Action<> done) {
    const Sequence entry = RaiseBlocks(AnimatedBlocks(), BlockStarts);
    PanelIn(entry, imgVipBg, VipSlideAt, VipSlide);
    entry.Insert(VipFadeAt, Tweens::Fade(vipInfoContent, 1, VipFade).Ease(EEase::InCubic));
    const Ref<Node> button = btnBuyVip->IsActiveSelf() ? &btnBuyVip->OwnNode() : &btnVipTime->OwnNode();
    button->SetLocalScale(1);
    entry.Insert(VipButtonSwellAt, Tweens::Scale(button, VipButtonScale, VipButtonSwell).Ease(EEase::Linear))
        .Insert(VipButtonSwellAt + VipButtonSwell, Tweens::Scale(button, 1, VipButtonSwell).Ease(EEase::Linear))
        .OnComplete(std::move(done));
    if (btnBuyVip->IsActiveSelf()) objEffBtnGlow->SetActive(true);
    Delay::After(StarDelay, {this, &UIShopWindow::DelayShowEffStar});
}

void UIShopWindow::DelayShowEffStar() {
    objEffStar->SetActive(true);
}

void UIShopWindow::UpdateVipRemainTimeShow() {
    const bool isVip = UserData().IsVip();
    btnBuyVip->SetActive(!isVip);
    btnVipTime->SetActive(isVip);
    if (isVip) txtVipTime->SetLiteralText(UserData().GetVipRemainTimeStr());
}

void UIShopWindow::OnFrame() {
    UIShopPage::OnFrame();
    m_fUpdateTime += Time::Delta();
    if (m_fUpdateTime < 1) return;
    UpdateVipRemainTimeShow();
    uiTopPanel->CheckTicketTimer();
    m_fUpdateTime = 0;
}

// How long the player looked at the shop, and where from.
void UIShopWindow::ReportVisit() {
    TATools::SendChargePageInfo(stayTime, ShopType::STORE, m_source);
}

void UIShopWindow::OnClickBuyVip() {
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(1, {}, true, EVipSourceType::Shop);
}

void UIShopWindow::OnClickVideoDiamond() {
    if (Ads().IsShowAdShopDiamond() && Ads().UpdateNewAdShopDiamond() < 1) Ads().WatchNewAdShopDiamond({});
}

void UIShopWindow::OnClickTapjoy() {
    if (const auto wall = LogicMgr::Get()->m_TapjoyOfferWallLogic) wall->OnClickItem({});
}

void UIShopWindow::RefreshVideoDiamond(bool enable, const std::string& text) {
    // A video that would pay nothing is not offered: without a rule of the player's segment the row reads 0.
    const int reward = Ads().GetNewAdShopDiamond();
    btnVideoDiamond->SetActive(reward > 0);
    freeModule->SetActive(reward > 0 || objTapjoy->IsActiveSelf());
    btnVideoDiamond->SetInteractable(enable);
    txtVideoDiamond->SetLiteralText(text);
    txtFreeDiamond->SetLiteralText(Concat(reward));
}

// One row

void UIShopItem_New::OnCreated() {
    btnBuy->onClick.Add(this, &UIShopItem_New::OnClickBuy);
    btnFree->onClick.Add(this, &UIShopItem_New::OnClickBuy);
}

bool UIShopItem_New::IsFreeRow() const {
    return m_config && (m_config->awardType == FreeDiamonds || m_config->awardType == FreeTickets);
}

void UIShopItem_New::OnFrame() {
    if (!IsFreeRow() || ++m_frames < FreeRefreshFrames) return;
    m_frames = 0;
    RefreshFreeTxtShow();
}

void UIShopItem_New::RefreshFreeTxtShow() {
    if (!IsFreeRow()) return;
    const bool diamonds = m_config->awardType == FreeDiamonds;
    const bool offered = diamonds ? Ads().IsShowAdShopDiamond() : Ads().IsShowAdShopTicket();
    const int cooldown = diamonds ? Ads().UpdateNewAdShopDiamond() : Ads().UpdateNewAdShopTicket();
    // Diamonds are ready below one second left, tickets at none.
    const bool ready = diamonds ? cooldown < 1 : cooldown <= 0;
    std::string text = !offered ? Text("^text_ad_loading") : ready ? Text("^text_claim") : CooldownText(cooldown);
    btnFree->SetInteractable(offered);
    const int reward = diamonds ? Ads().GetNewAdShopDiamond() : Ads().GetNewAdShopTicket();
    // A video that would pay nothing is not offered.
    OwnNode().SetActive(reward > 0);
    txtCount->SetLiteralText(Concat(reward));
    if (diamonds && winShop) winShop->RefreshVideoDiamond(offered, !offered ? text : ready ? Text("^text_free") : text);
    if (text != txtFree->Text()) txtFree->SetLiteralText(text);
}

void UIShopItem_New::Init(const Shared<ConfigInfull>& config, Action<> onPaid) {
    paySuccessCB = std::move(onPaid);
    winShop = OwnNode().GetInParents<UIShopWindow>();
    RefreshUI(config);
}

void UIShopItem_New::RefreshUI(const Shared<ConfigInfull>& config) {
    m_config = config;
    imgIcon->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(config->iconName, EAtlasType::Lobby));
    txtPrice->SetLiteralText(config->GetShowPrice());
    imgFree->SetActive(false);
    btnFree->SetActive(false);
    objExtra->SetActive(false);
    btnBuy->SetActive(false);
    int amount = BaseAmount(config);
    switch (config->awardType) {
        case PaidDiamonds: {
            btnBuy->SetActive(true);
            amount += config->addValue;
            const auto& bonus = *Config::Get()->new_shop_diamond_add;
            if (bonus.GetAddPercent(config->payId) > 0 && UserData().GetPayIdBuyCount({config->payId}) == 0) {
                txtExtra->SetLiteralText(Concat(bonus.GetAddPercent(config->payId), "%"));
                objExtra->SetActive(true);
                amount += bonus.GetAddDiamond(config->payId);
            }
            break;
        }
        case PaidTickets:
            btnBuy->SetActive(true);
            amount += config->addValue;
            break;
        default:
            imgFree->SetActive(true);
            btnFree->SetActive(true);
            txtCount->SetLiteralText(Concat(amount));
            RefreshFreeTxtShow();
            return;
    }
    txtCount->SetLiteralText(Concat(amount));
}

void UIShopItem_New::OnClickBuy() {
    if (!m_config) return;
    if (m_config->awardType == FreeDiamonds) {
        if (Ads().IsShowAdShopDiamond() && Ads().UpdateNewAdShopDiamond() < 1) Ads().WatchNewAdShopDiamond({});
        return;
    }
    if (m_config->awardType == FreeTickets) {
        if (Ads().IsShowAdShopTicket() && Ads().UpdateNewAdShopTicket() <= 0) Ads().WatchNewAdShopTicket({});
        return;
    }
    const Vec3 from = imgIcon->OwnNode().Position();
    LogicMgr::Get()->m_ShopLogic->StartPay(m_config, {this, &UIShopItem_New::PayResultCallBack}, "", {}, from);
}

void UIShopItem_New::PayResultCallBack(int result) {
    if (result != 1 || !m_config) return;
    RefreshUI(m_config);
    const Action<> paid = paySuccessCB;
    paid();
}

} // namespace Zandrel
