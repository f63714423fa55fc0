/*
 * Fills the gift offer's panels from the gift logic and starts the purchases made in them.
 * InitPanel hands each held slot its index and scale, then RefreshPanel lets the slots read their
 * gift, rewards, price and bought state. The top panel picks the newer or the ice-break pack
 * itself and checks the countdowns once a second. Both kinds of purchase go through StartPayGift,
 * whose callback reports a result of 1 to the gift logic that is current by then. The panels reach
 * that logic through CurrentGiftLogic and return early when there is none.
 */
#include "game/shop/gifts/UINewGiftPanels.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/config/Config.h"
#include "game/config/shop/ConfigGift.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/UtilString.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/TATools.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/shop/UIGiftLogic.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int IconSize = 295;
constexpr int LargeCount = 1000;
constexpr float LargeCountScale = 0.5f, SoldOutAlpha = 0.6f;

// One inner list per reward. The amount sits at index 1, and readers test for it with HasIndex, so
// a shorter entry shows 0.
List<List<int>> RewardsOf(const Shared<ConfigGift>& gift) {
    return UtilString::SplitStrToIntArr2(Config::Get()->gift_config->GetRewardStr(gift));
}

void SetSprite(const Ref<Image>& image, const std::string& name) {
    // An unknown sprite name leaves the picture the image already has.
    if (const auto sprite = UIAtlasMgr::Get()->GetSpriteByName(name, EAtlasType::Lobby)) image->SetSprite(sprite);
}

} // namespace

REGISTER_COMPONENT(UINewGiftLimitRewardItem)
REGISTER_COMPONENT(UINewGiftLimitItem)
REGISTER_COMPONENT(UINewGiftLimitDetailPanel)
REGISTER_COMPONENT(UINewGiftTopPanel)
REGISTER_COMPONENT(UINewGiftMultipalDetailPanel)
REGISTER_COMPONENT(UINewGiftSingleDetailPanel)

Ref<UIGiftLogic> CurrentGiftLogic(Ref<UIGiftLogic>& held) {
    // Looks the logic up only while the held reference is empty. A caller that must have the
    // newest one sets its reference to null first, as InitPanel does.
    if (!held && LogicMgr::Get()) held = LogicMgr::Get()->m_GiftLogic;
    return held;
}

// A reward

void UINewGiftLimitRewardItem::Refresh(const List<int>& entry, float scale) {
    imgIcon->RefreshShow(entry, {}, IconSize);
    txtRewardCount->SetText("{0}", entry.HasIndex(1) ? entry[1] : 0);
    // The scale goes on the amount's label alone; the icon keeps its size.
    txtRewardCount->OwnNode().SetLocalScale(scale);
}

// A slot

void UINewGiftLimitItem::OnCreated() {
    btnBuy->onClick.Add(this, &UINewGiftLimitItem::OnClick);
    // The template hides itself here, so RefreshRewards has to switch each clone on.
    prefNewGiftLimitGiftItem->SetActive(false);
}

// Must run before Refresh, which finds its gift by this index; until then the index is -1.
void UINewGiftLimitItem::InitItem(int index, float scale) {
    m_iIndex = index;
    m_fScale = scale;
}

float UINewGiftLimitItem::RewardScale(int count) const {
    // At slot scale 0.6 an amount of 999 stays at 0.6 and 1000 drops to 0.5; the wider middle slot
    // at 0.7 keeps 0.7 for both. The exact float comparison holds because InitPanel passes this
    // very constant.
    return m_fScale == UINewGiftLimitDetailPanel::SlotScale && count >= LargeCount ? LargeCountScale : m_fScale;
}

void UINewGiftLimitItem::Refresh() {
    const auto logic = CurrentGiftLogic(m_logic);
    // The list of limit gifts may be shorter than the row of slots. Leaving here keeps the last
    // gift and its look.
    if (!logic || !logic->m_limitGiftConfigs.HasIndex(m_iIndex)) return;
    m_config = logic->m_limitGiftConfigs[m_iIndex];
    RefreshRewards();
    txtCost->SetLiteralText(m_config->GetShowPrice());
    const bool bought = logic->IsGiftBought(m_config->giftId);
    imgSoldOut->SetActive(bought);
    imgSoldBottom->SetActive(bought);
    OpacityGroup->SetAlpha(bought ? SoldOutAlpha : 1);
}

void UINewGiftLimitItem::RefreshRewards() {
    const List<List<int>> rewards = RewardsOf(m_config);
    // Cells are made once and reused. Going from three rewards to two refills the first two cells
    // and hides the third, which comes back when a later gift needs it.
    for (int i = 0; i < rewards.Count(); ++i) {
        if (!m_listRewardItems.HasIndex(i)) {
            const Ref<Node> made = prefNewGiftLimitGiftItem->Clone(content);
            m_listRewardItems.push_back(made->Get<UINewGiftLimitRewardItem>());
        }
        m_listRewardItems[i]->OwnNode().SetActive(true);
        m_listRewardItems[i]->Refresh(rewards[i], RewardScale(rewards[i].HasIndex(1) ? rewards[i][1] : 0));
    }
    for (int i = rewards.Count(); i < m_listRewardItems.Count(); ++i) m_listRewardItems[i]->OwnNode().SetActive(false);
}

void UINewGiftLimitItem::OnClick() {
    const auto logic = CurrentGiftLogic(m_logic);
    if (!logic || !m_config) return;
    // A bought gift starts no payment, yet the click is still reported below with 1.
    if (!logic->IsGiftBought(m_config->giftId))
        logic->StartPayGift(m_config, {Owner::None(), [config = m_config](int result) {
                                           // The callback has no owner and carries its own copy of
                                           // the config, so it touches nothing of this slot, which
                                           // may show another gift when the payment ends.
                                           if (result != 1) return;
                                           // The logic is fetched again instead of captured,
                                           // because a new one may have replaced it while the
                                           // payment ran.
                                           if (const auto gifts = LogicMgr::Get()->m_GiftLogic)
                                               gifts->HandleLimitGiftBuyCallBack();
                                           UIGiftLogic::SendGiftTA(config, 2);
                                       }});
    UIGiftLogic::SendGiftTA(m_config, 1);
}

// The slots

void UINewGiftLimitDetailPanel::InitPanel(bool isMul) {
    m_bIsMul = isMul;
    // Dropping the held logic makes the next line take the current one, so a reopened panel does
    // not start from an older login's gifts.
    m_logic = nullptr;
    const auto logic = CurrentGiftLogic(m_logic);
    if (!logic) return;
    constexpr int MiddleSlot = 1;
    for (int i = 0; i < m_items.Count(); ++i) {
        const bool held = logic->m_limitGiftConfigs.HasIndex(i);
        m_items[i]->OwnNode().SetActive(held);
        if (!held) continue;
        // With three gifts shown alone the scales are 0.6, 0.7, 0.6; under a top pack all of them
        // are 0.6. The index has to be set before RefreshPanel below reads it.
        m_items[i]->InitItem(i, i == MiddleSlot && !isMul ? SingleMiddleScale : SlotScale);
    }
    RefreshPanel();
}

void UINewGiftLimitDetailPanel::RefreshPanel() {
    const auto logic = CurrentGiftLogic(m_logic);
    if (!logic) return;
    // Visibility is worked out again here, since the number of gifts can change between InitPanel
    // and a later refresh.
    for (int i = 0; i < m_items.Count(); ++i) {
        const bool held = logic->m_limitGiftConfigs.HasIndex(i);
        m_items[i]->OwnNode().SetActive(held);
        if (held) m_items[i]->Refresh();
    }
}

void UINewGiftLimitDetailPanel::SendTAGift() {
    m_logic = nullptr;
    const auto logic = CurrentGiftLogic(m_logic);
    // Slot 0 stands for the whole offer in the report, so an empty list has nothing to send.
    if (!logic || logic->m_limitGiftConfigs.empty()) return;
    const Shared<ConfigGift>& first = logic->m_limitGiftConfigs[0];
    TATools::SendShowGift(first->giftId, logic->GetGiftSourceType());
    UIGiftLogic::SendGiftTA(first, 0);
}

// The pack on top

void UINewGiftTopPanel::OnCreated() {
    btnBuy->onClick.Add(this, &UINewGiftTopPanel::OnClickBuy);
}

void UINewGiftTopPanel::RefreshPanel() {
    const auto logic = CurrentGiftLogic(m_logic);
    if (!logic) return;
    // The newer pack wins when both offers run.
    if (logic->IsNewGiftEnable())
        m_config = logic->GetNewerGift();
    else if (logic->IsIceBreakEnable())
        m_config = logic->GetIceBreakGift();
    // Else the pack already shown stays, so that a refresh never empties the panel.
    if (!m_config) return;
    const bool newer = m_config->type == UIGiftLogic::NewerGiftType;
    SetSprite(imgBg, newer ? "beginner_pack_img_bottom07" : "beginner_pack_img_bottom05");
    SetSprite(imgIcon, newer ? "beginner_pack_img_only_once04" : "beginner_pack_img_starter_pack02");
    imgTitle->SetText(newer ? "^text_gift_newer_title" : "^text_gift_ice_title");
    txtCost->SetLiteralText(m_config->GetShowPrice());
    const List<List<int>> rewards = RewardsOf(m_config);
    // The two icons and amounts are filled as a pair; with fewer than two rewards they keep their
    // former content.
    if (rewards.Count() >= 2) {
        imgRewardIcon1->RefreshShow(rewards[0], {}, IconSize);
        imgRewardIcon2->RefreshShow(rewards[1], {}, IconSize);
        txtCount1->SetText("{0}", rewards[0].HasIndex(1) ? rewards[0][1] : 0);
        txtCount2->SetText("{0}", rewards[1].HasIndex(1) ? rewards[1][1] : 0);
    }
    // No server second equals -1, so the next frame updates the countdown at once instead of
    // waiting for the second to change.
    m_iShownSecond = -1;
}

void UINewGiftTopPanel::OnFrame() {
    const auto logic = CurrentGiftLogic(m_logic);
    if (!logic || !m_config) return;
    // The clock moves by whole seconds: nothing is laid out again in between.
    const int now = UtilTime::GetServerTime();
    // The exchange stores the new second and returns the old one, so of all frames within one
    // second only the first gets past this line.
    if (now == std::exchange(m_iShownSecond, now)) return;
    if (m_config->type == UIGiftLogic::IceBreakGiftType) {
        // Only the ice-break pack shows a clock here. When its time is up the clock is hidden
        // first, then the window is told through onExpired.
        logic->RefreshIceBreakTime(panelTime, txtTime, {this, &UINewGiftTopPanel::RefreshPanel},
                                   {this, [this] {
                                        panelTime->SetActive(false);
                                        if (onExpired) onExpired();
                                    }});
    } else {
        panelTime->SetActive(false);
    }
    if (!m_config) return;
    // No node and no label are passed: this call is there for the limit gift's expiry, which
    // matters to this panel although it draws no clock for it.
    logic->RefreshLimitGiftTime({}, {}, {this, [this] {
                                             if (onLimitExpired) onLimitExpired();
                                         }});
}

void UINewGiftTopPanel::SendTaGift() {
    const auto logic = CurrentGiftLogic(m_logic);
    if (!logic || !m_config) return;
    TATools::SendShowGift(m_config->giftId, logic->GetGiftSourceType());
    UIGiftLogic::SendGiftTA(m_config, 0);
}

void UINewGiftTopPanel::OnClickBuy() {
    const auto logic = CurrentGiftLogic(m_logic);
    if (!logic || !m_config) return;
    // As in the slots, the callback keeps its own config. The type of that config, not of the pack
    // on show when the payment ends, decides which handler runs.
    logic->StartPayGift(m_config, {Owner::None(), [config = m_config](int result) {
                                       if (result != 1) return;
                                       const auto gifts = LogicMgr::Get()->m_GiftLogic;
                                       if (gifts && config->type == UIGiftLogic::IceBreakGiftType)
                                           gifts->HandleIceBreakBuyCallBack();
                                       if (gifts && config->type == UIGiftLogic::NewerGiftType)
                                           gifts->HandleNewerBuyCallBack();
                                       UIGiftLogic::SendGiftTA(config, 2);
                                   }});
    // Sent right after the payment is started, whatever its result; 2 follows only on success, and
    // SendTaGift sends 0 when the pack is shown.
    UIGiftLogic::SendGiftTA(m_config, 1);
}

} // namespace Zandrel
