/*
 * Shows the offered amount, requests it from the service on a tap, and credits it when the reply
 * comes. The claim tap only sends the request; the reply handler adds the diamonds, redraws the
 * balances and tells the window, if it is still there, to swap its panels. The guide record's gd
 * is the state they share: it holds the amount until the claim and Taken afterwards.
 */
#include "game/platform/guide/UINewUserGuildDiamondWindow.h"

#include "engine/canvas/Group.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/Tweens.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SendAgainWhenLost.h"
#include "game/net/records/HttpMsgId.h"
#include "game/net/records/account/UserStateRecords.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/net/replies/ReplyHandlers.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/rewards/IBalanceDisplay.h"

namespace Zandrel {
namespace {

constexpr float RewardDelay = 0.5f, RewardFade = 0.5f, InfoFade = 0.5f, RewardOut = 0.2f;

int OfferedDiamonds() {
    const auto& guide = UserData().m_userGuild;
    return guide ? guide->gd : 0;
}

// A repeated reply finds gd already at Taken and returns, so the amount is added once. With gd at
// 30, the first reply adds 30 and leaves gd at 1.
void HandleGetUserGuildDiamond(const GetNewUserGuildDiamondRes& res) {
    if (res.code != HttpResultCode::SUCCESS) return;
    const auto& guide = UserData().m_userGuild;
    if (!guide || guide->gd == UINewUserGuildDiamondWindow::Taken) return;
    // The service has paid, so the diamonds are the player's even when the window has gone meanwhile.
    UserData().AddDiamond(std::exchange(guide->gd, UINewUserGuildDiamondWindow::Taken));
    if (UtilUI::Get()) UtilUI::Get()->RefreshUI();
    const auto window = UI::Get() ? UI::Get()->FindWindow<UINewUserGuildDiamondWindow>() : nullptr;
    if (!window) return;
    // The choice underneath shows the balance too.
    const auto redraw = [](std::string_view name, bool onlyVisible) {
        const Ref<UIWindow> shown = UI::Get()->FindWindow(name);
        if (onlyVisible && !UI::IsWindowVisible(shown)) return;
        if (const auto display = dynamic_cast<IBalanceDisplay*>(shown.Get())) display->RedrawBalances();
    };
    redraw("UIBookSelectAvatarWindow", true);
    redraw("UIBookOptionWindow", false);
    window->ShowDiamondInfo();
}
REPLY_HANDLER(GET_USER_GUILD_DIAMOND, HandleGetUserGuildDiamond)

} // namespace

REGISTER_COMPONENT(UINewUserGuildDiamondWindow)

void UINewUserGuildDiamondWindow::OnCreated() {
    UIWindow::OnCreated();
    m_claim->onClick.Add(this, &UINewUserGuildDiamondWindow::OnClickCliamDiamond);
    m_got->onClick.Add(this, &UINewUserGuildDiamondWindow::OnClickGot);
}

// Both labels get the amount here because the claim overwrites gd: an offer of 30 still reads 30
// on the info panel when gd has become 1.
void UINewUserGuildDiamondWindow::ShowWindow() {
    Show();
    rewardPanel->SetActive(true);
    infoPanel->SetActive(true);
    rewardPanel->SetAlpha(0);
    infoPanel->SetAlpha(0);
    infoPanel->SetActive(false);
    const std::string amount = Concat(OfferedDiamonds());
    labReward->SetText(amount);
    labInfo->SetText(amount);
    Tweens::Fade(rewardPanel, 1, RewardFade).Delay(RewardDelay);
    got = false;
}

void UINewUserGuildDiamondWindow::OnClickCliamDiamond() {
    if (OfferedDiamonds() != Taken)
        SendAgainWhenLost(HttpMsgReq::SendNewUserGuildDiamondReward(), HttpMsgId::GET_USER_GUILD_DIAMOND);
}

void UINewUserGuildDiamondWindow::ShowDiamondInfo() {
    Tweens::Fade(rewardPanel, 0, RewardOut).OnComplete({this, [this] { rewardPanel->SetActive(false); }});
    infoPanel->SetActive(true);
    Tweens::Fade(infoPanel, 1, InfoFade);
    got = true;
}

// Taps do nothing until ShowDiamondInfo has set got, so the button cannot close the window before
// the grant is confirmed.
void UINewUserGuildDiamondWindow::OnClickGot() {
    if (got) Hide();
}

} // namespace Zandrel
