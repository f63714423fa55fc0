#include "game/shop/UIShopWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/activities/EPopUpType.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/config/shop/ConfigNewDiamondAdd.h"
#include "game/kernel/LogicMgr.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/ShopLogic.h"
#include "game/ui/UI.h"
#include "game/widgets/currency/UITopPanel.h"

namespace Zandrel {
namespace {

/// Award types of the rows that this shop lists.
enum EShopRow { PaidDiamonds = 2, PaidTickets = 4, FreeDiamonds = 15, FreeTickets = 16 };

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
    uiTopPanel->vipSourceType = EVipSourceType::Shop;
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

void UIShopWindow::OnClickBuyVip() {
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(1, {}, true, EVipSourceType::Shop);
}

// One row

void UIShopItem_New::OnCreated() {
    btnBuy->onClick.Add(this, &UIShopItem_New::OnClickBuy);
}

void UIShopItem_New::Init(const Shared<ConfigInfull>& config, Action<> onPaid) {
    paySuccessCB = std::move(onPaid);
    RefreshUI(config);
}

void UIShopItem_New::RefreshUI(const Shared<ConfigInfull>& config) {
    m_config = config;
    imgIcon->SetSprite(UIAtlasMgr::Get()->GetSpriteByName(config->iconName, EAtlasType::Lobby));
    txtPrice->SetLiteralText(config->GetShowPrice());
    imgFree->SetActive(false);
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
            // TODO(ads): the free rows' videos; until they exist they stay grey and say so.
            imgFree->SetActive(true);
            break;
    }
    txtCount->SetLiteralText(Concat(amount));
}

void UIShopItem_New::OnClickBuy() {
    if (!m_config || m_config->awardType == FreeDiamonds || m_config->awardType == FreeTickets) return;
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
