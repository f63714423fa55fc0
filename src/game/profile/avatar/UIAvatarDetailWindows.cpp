/*
 * Runs the two detail windows, for head frames and for avatar sculptures, on one shared base.
 * ShowWindow stores the list and the index, and RefreshShow draws that entry, clears its new mark
 * and sets up button and arrows. The base's button then asks the subclass whether the entry is
 * owned and current, and closes, applies, buys or offers currency accordingly. Changes that matter
 * to the settings window are gathered in m_bNeedRefresh, and Hide passes them on with a single
 * redraw.
 */
#include "game/profile/avatar/UIAvatarDetailWindows.h"
#include "game/activities/EPopUpType.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/shop/UIShopWindow.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/templates/Theme.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/profile/ConfigHeadFrame.h"
#include "game/config/profile/ConfigHeadSculpture.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/profile/HeadFrameLogic.h"
#include "game/profile/ProfileLogic.h"
#include "game/profile/UIHeadPanel.h"
#include "game/profile/avatar/UIAvatarSettingWindow.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/UIAlertWindow.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

constexpr int FrameSize = 370, PriceSize = 295;

HeadFrameLogic& Heads() {
    return *LogicMgr::Get()->m_headFrameLogic;
}

/// Not affordable: the diamond shop, or for R coins an alert that says which currency is short.
void OfferCurrency(int costType) {
    if (costType == HeadFrameLogic::Diamond) {
        // Once the shop closes, the pop-ups of a player short of diamonds.
        UI::Get()->GetWindow<UIShopWindow>()->ShowWindow(
            {LogicMgr::Get()->m_LobbyPopupLogic.Get(),
             [] { LogicMgr::Get()->m_LobbyPopupLogic->CheckPopUp(EPopUpType::Diamond); }},
            EVipSourceType::HeadFrame, {}, true);
        return;
    }
    std::string message = Text("^text_not_enough_r");
    // The text leaves a run of five spaces for the currency's name. Only the first such run is
    // replaced, by a space, the name and a full stop; a text without one is shown unchanged.
    if (const size_t gap = message.find("     "); gap != std::string::npos)
        message.replace(gap, 5, Concat(" ", Text("^text_rcoin"), "."));
    UI::Get()->GetWindow<UIAlertWindow>()->ShowWindow("^text_tips_title", message);
}

} // namespace

REGISTER_COMPONENT(UIHeadFrameDetailWindow)
REGISTER_COMPONENT(UIAvatarSculptureDetailWindow)

void UIAvatarDetailWindow::OnCreated() {
    UIPopupWindow::OnCreated();
    btnLeft->onClick.Add(this, &UIAvatarDetailWindow::OnClickLeft);
    btnRight->onClick.Add(this, &UIAvatarDetailWindow::OnClickRight);
    btnClaim->onClick.Add(this, &UIAvatarDetailWindow::OnClickButton);
    btnDetailClose->onClick.Add(this, &UIAvatarDetailWindow::OnClickClose);
}

void UIAvatarDetailWindow::OnClickLeft() {
    // Paging stops at both ends and does not wrap round. The arrows are hidden there too, by the
    // same limits.
    if (m_iIndex <= 0) return;
    --m_iIndex;
    RefreshShow();
}

void UIAvatarDetailWindow::OnClickRight() {
    if (m_iIndex >= Count() - 1) return;
    ++m_iIndex;
    RefreshShow();
}

void UIAvatarDetailWindow::OnClickButton() {
    // An owned entry never reaches the price checks: if it is already in use the tap just closes
    // the window, otherwise it is applied.
    if (IsOwned()) return IsCurrent() ? Hide() : SendSet();
    const ConfigPricedRow* row = Row();
    // No row, or a cost count below 1, means the entry cannot be bought. ShowButton draws that
    // case as locked, and the tap does nothing.
    if (!row || row->GetCostCount() < 1) return;
    if (Heads().HaveEnoughCost(row->GetCost())) return SendBuy();
    OfferCurrency(row->GetCostType());
}

void UIAvatarDetailWindow::OnClickClose() {
    Hide();
}

void UIAvatarDetailWindow::HandleEscape() {
    Hide();
}

void UIAvatarDetailWindow::Hide() {
    UIPopupWindow::Hide();
    // The flag is cleared as it is read, so hiding twice redraws the settings window once. That
    // window is redrawn only if FindWindow returns it.
    if (!std::exchange(m_bNeedRefresh, false)) return;
    if (const auto settings = UI::Get()->FindWindow<UIAvatarSettingWindow>()) settings->RefreshShow();
}

void UIAvatarDetailWindow::ShowButton(const ConfigPricedRow* row, bool owned) {
    // Exactly one of owned, locked and for sale holds. An unowned row with a cost count of 50 is
    // for sale, with 0 it is locked, and an owned row shows the apply text whatever its cost.
    const bool locked = !owned && (!row || row->GetCostCount() < 1);
    const bool forSale = !owned && !locked;
    txtApply->OwnNode().SetActive(owned);
    panelLock->SetActive(locked);
    panelDiamond->SetActive(forSale);
    imgClaim->SetColor(Theme::ColorOf(owned ? "rose" : forSale ? "gold" : "line"));
    // Past this line the row cannot be null, because a missing row counts as locked unless it is
    // owned.
    if (!forSale) return;
    imgIcon->RefreshShow(row->GetCost(), {}, PriceSize);
    txtDiamondCost->SetLiteralText(std::to_string(row->GetCostCount()));
}

void UIAvatarDetailWindow::ShowTexts(const std::string& nameKey, const std::string& desKey,
                                     const std::string& unlockTip) {
    txtFrameName->SetText(nameKey);
    txtDescription->SetText(desKey);
    // An empty tip hides its label, so a tip left from the previous entry does not stay on screen.
    txtUnlockTip->OwnNode().SetActive(!unlockTip.empty());
    if (!unlockTip.empty()) txtUnlockTip->SetText(unlockTip);
}

void UIAvatarDetailWindow::ShowArrows(int count) {
    // In a list of three, index 0 shows only the right arrow, 1 both and 2 only the left; a single
    // entry shows neither.
    btnLeft->OwnNode().SetActive(m_iIndex > 0);
    btnRight->OwnNode().SetActive(m_iIndex < count - 1);
}

// Frames

void UIHeadFrameDetailWindow::ShowWindow(const List<Shared<ConfigHeadFrame>>& configs, int index) {
    Show();
    m_configs = configs;
    m_iIndex = index;
    // Reset before RefreshShow, which may set it again at once when the first frame shown is still
    // marked new.
    m_bNeedRefresh = false;
    RefreshShow();
}

void UIHeadFrameDetailWindow::RefreshShow() {
    if (m_iIndex < 0 || m_iIndex >= m_configs.Count()) return;
    const ConfigHeadFrame& row = *m_configs[m_iIndex];
    // The id has to be set before the calls below, since IsOwned() and IsCurrent() work from it
    // and not from the index.
    m_iFrameId = row.frameId;
    // Frame 0 has no prop icon to load; the plain image stands in for it.
    imgHeadFrame->OwnNode().SetActive(m_iFrameId != 0);
    imgPlainFrame->OwnNode().SetActive(m_iFrameId == 0);
    if (m_iFrameId != 0) imgHeadFrame->RefreshShow(m_iFrameId, {}, FrameSize);
    // An unlockTip of "0" means the row has no tip, and a frame already among the props needs
    // none.
    const bool hint = row.unlockTip != "0" && !PropData().HasProp(m_iFrameId);
    txtTitle->SetText(Concat("^text_head_title", row.type));
    ShowTexts(Concat(HEADFRAMENAMEROOT, m_iFrameId), Concat(HEADFRAMEDESROOT, m_iFrameId), hint ? row.unlockTip : "");
    ShowButton(&row, IsOwned());
    ShowArrows(Count());
    // Looking at a new frame is what makes it old.
    const std::string flag = std::to_string(m_iFrameId);
    // The frame's id is the key of the saved flag, the same one the settings page reads for its
    // new mark. Clearing it makes that page out of date, hence the refresh on closing.
    if (ISavedPrefs::GetBool(flag, false, true)) {
        ISavedPrefs::SetBool(flag, false, true);
        m_bNeedRefresh = true;
    }
    // Comes after the flag is cleared, so the red point is worked out from the new state.
    LogicMgr::Get()->m_ProfileLogic->RefreshRedPoint();
}

bool UIHeadFrameDetailWindow::IsOwned() const {
    return Heads().HasAvatarFrame(m_iFrameId);
}

bool UIHeadFrameDetailWindow::IsCurrent() const {
    return UserData().m_iHeadFrameId == m_iFrameId;
}

const ConfigPricedRow* UIHeadFrameDetailWindow::Row() const {
    return m_iIndex < m_configs.Count() ? m_configs[m_iIndex].Get() : nullptr;
}

// Worn before an answer lost on the way back: it goes once more, so the frame shows as the service wears it.
void UIHeadFrameDetailWindow::SendSet() {
    // Set as the request goes out, so closing the window before the answer still redraws the
    // settings page.
    m_bNeedRefresh = true;
    SendAgainWhenLost(HttpMsgReq::SendChangeHeadFrameReq(m_iFrameId), HttpMsgId::PICTURE_FRAME_SET);
}

void UIHeadFrameDetailWindow::SendBuy() {
    m_bNeedRefresh = true;
    // Relies on a valid index; OnClickButton gets here only after Row() has returned a row.
    SendAgainWhenLost(HttpMsgReq::SendBuyHeadFrameReq(m_iFrameId, m_configs[m_iIndex]->costNew),
                      HttpMsgId::PICTURE_FRAME_BUY);
}

// Sculptures

void UIAvatarSculptureDetailWindow::ShowWindow(const List<int>& avatarIds, int index) {
    Show();
    m_AvatarIds = avatarIds;
    m_iIndex = index;
    m_bNeedRefresh = false;
    RefreshShow();
}

void UIAvatarSculptureDetailWindow::RefreshShow() {
    if (m_iIndex < 0 || m_iIndex >= m_AvatarIds.Count()) return;
    m_iAvatarId = m_AvatarIds[m_iIndex];
    uiHeadPanel->RefreshHeadIcon(m_iAvatarId, 0);
    // Avatar 0 has no config row. It gets no tip and no price, so ShowButton draws it as locked
    // unless it is owned.
    const Shared<ConfigHeadSculpture> row =
        m_iAvatarId == 0 ? nullptr : Config::Get()->head_sculpture->GetConfigHeadSculpture(m_iAvatarId);
    const bool hint = row && row->unlockTip != "0" && !IsOwned();
    ShowTexts(Concat(HEADFRAMENAMEROOT, m_iAvatarId), Concat(HEADFRAMEDESROOT, m_iAvatarId),
              hint ? row->unlockTip : "");
    ShowButton(row.Get(), IsOwned());
    ShowArrows(Count());
    // The new mark of a sculpture lives in its prop's red point, not in the saved preferences as
    // for frames. It is switched off once seen, and only a real change asks for a refresh.
    if (m_iAvatarId != 0)
        if (const Shared<DataProp> prop = PropData().FindProp(m_iAvatarId);
            prop && prop->redPoint && prop->redPoint->State()) {
            prop->SetRedPoint(false);
            m_bNeedRefresh = true;
        }
    LogicMgr::Get()->m_ProfileLogic->RefreshRedPoint();
}

bool UIAvatarSculptureDetailWindow::IsOwned() const {
    return Heads().HasAvatar(m_iAvatarId);
}

bool UIAvatarSculptureDetailWindow::IsCurrent() const {
    return Heads().IsAvatarEquip(m_iAvatarId);
}

const ConfigPricedRow* UIAvatarSculptureDetailWindow::Row() const {
    if (m_iAvatarId == 0) return nullptr;
    return Config::Get()->head_sculpture->GetConfigHeadSculpture(m_iAvatarId).Get();
}

void UIAvatarSculptureDetailWindow::SendSet() {
    // Unlike the frame window, nothing is marked for refresh here; HandleSetAvatarSculpture does
    // that.
    SendAgainWhenLost(HttpMsgReq::SendSetHeadSculpture(m_iAvatarId), HttpMsgId::SET_HEAD_SCULPTURE);
}

void UIAvatarSculptureDetailWindow::SendBuy() {
    // A buy whose answer was lost may have been charged: it goes once more for the service's first answer.
    SendAgainWhenLost(HttpMsgReq::SendBuyHeadSculpture(
                          m_iAvatarId, Config::Get()->head_sculpture->GetConfigHeadSculpture(m_iAvatarId)->cost),
                      HttpMsgId::BUY_HEAD_SCULPTURE);
}

void UIAvatarSculptureDetailWindow::HandleBuyAvatarSculpture() {
    // The window stays open after a buy and redraws, so the button can change from the price to
    // apply. The settings page follows when the window closes.
    RefreshShow();
    m_bNeedRefresh = true;
}

void UIAvatarSculptureDetailWindow::HandleSetAvatarSculpture() {
    // Must be set before Hide(), which reads and clears it.
    m_bNeedRefresh = true;
    Hide();
}

} // namespace Zandrel
