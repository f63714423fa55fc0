#pragma once

#include "game/lobby/ERedDotType.h"
#include "game/shop/EVipSourceType.h"

namespace Engine {
class Button;
class Label;
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

class ReddotTrans;

/// The bar with the three balances, the countdown to the next free ticket, and a back button. It listens to nothing:
/// its window calls `RefreshTopUI`, and `CheckTicketTimer` once a second unless a recovery is pending.
///
///     <UITopPanel id="topPanel" vipSourceType="Message"/>
class UITopPanel : public Component {
public:
    void RefreshTopUI();
    /// Asks the service for the ticket once its time is up.
    void CheckTicketTimer();
    void SetRedDot(ERedDotType type, bool shown);

    void PlayShowAnim(Action<> callback = {});
    /// The callback comes just before the end, after which the content is hidden.
    void PlayHideAnim(Action<> callback = {});
    /// Shows everything in its place.
    void ResetPanel();
    void ShowContent();
    void HideContent();
    /// Makes a currency sparkle and count up. Other props do nothing.
    Routine NumJump(int propId, int addNum, int startCount);

    void OnClickDiamond();
    void OnClickTicket();
    void OnClickRMoney();

    /// The back button was tapped.
    Signal<> onBack;
    /// When set, a tap on the diamonds (or the tickets) or on the R coins runs it instead of opening that shop.
    Action<> diamondTap, rMoneyTap;
    /// What rewards fly to.
    Ref<Node> imgRmoney, imgDiamond, imgTicket;
    /// Reported to the shops that are opened from here.
    EVipSourceType vipSourceType = EVipSourceType::Normal;

private:
    struct Counter;

    void OnCreated() override;
    std::optional<Counter> CounterOf(int propId) const;
    void PlaceParts(float backOffset, float stripOffset);

    List<Ref<ReddotTrans>> RedDotTrans;
    Ref<Label> labDiamondNum, labTicketNum, labRmoneyNum, timer;
    Ref<Node> ticketTimer;
    /// Each currency's burst of sparks, and the light that sweeps over it.
    Ref<Node> zuanshi_fankui, shupiao_fankui, rbi_fankui;
    Ref<SkeletonGraphic> zuanshi_saoguang, shupiao_saoguang, rbi_saoguang;
    /// The back button stays in its place and takes taps while its arrow, `imgBack`, slides in.
    Ref<Node> btnClose, imgBack, currencyPanel, content;
    Ref<Button> btnDiamond, btnTicket, btnRmoney;
    FIELDS(UITopPanel, RedDotTrans, labDiamondNum, labTicketNum, labRmoneyNum, timer, ticketTimer, zuanshi_fankui,
           shupiao_fankui, rbi_fankui, zuanshi_saoguang, shupiao_saoguang, rbi_saoguang, btnClose, imgBack,
           currencyPanel, imgRmoney, imgDiamond, imgTicket, vipSourceType, content, btnDiamond, btnTicket, btnRmoney)

    Dict<ERedDotType, Ref<Node>> m_dicRedDot;
    float m_fOriginBackPosX = 0;
    float m_fOriginCurrencyPosY = 0;
    float m_fOriginLabRate = 1;
    float m_fOriginIconRate = 1;
};

} // namespace Zandrel
