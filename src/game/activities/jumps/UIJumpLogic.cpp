/*
 * Looks a jump key up in a table and opens the matching feature. Each row pairs a key with two
 * plain functions: one says whether the feature may be shown now, the other opens it and returns
 * the result. The opener runs only after the check has passed, and a false from either goes back
 * through JumpLogic to the caller. Checks mostly ask the activity logics held by LogicMgr, while
 * openers go through a window from UI or through the feature's own logic. Jump makes sure that
 * both singletons exist, and the functions it calls rely on that.
 */
#include "game/activities/jumps/UIJumpLogic.h"

#include "game/activities/ActivityLogic.h"
#include "game/activities/AllTicketFreeActLogic.h"
#include "game/activities/BookRewardLogic.h"
#include "game/activities/EActivityType.h"
#include "game/activities/ECustomActivity.h"
#include "game/activities/TapjoyOfferWallLogic.h"
#include "game/activities/UIActivityBookWindow.h"
#include "game/activities/entries/UIAllTicketFreeActWindow.h"
#include "game/ads/TapjoyManager.h"
#include "game/ads/adfree/UIActivityRemoveAdWindow.h"
#include "game/ads/video/UIVideoBigRewardWindow.h"
#include "game/config/Config.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/events/AnniversarySignInLogic.h"
#include "game/events/anniversarygift/AnniversaryGiftLogic.h"
#include "game/events/anniversarygift/PuzzleGiftLogic.h"
#include "game/events/battlepass/UIBattlePassWindow.h"
#include "game/events/flop/LuckyFlopLogic.h"
#include "game/events/moneytree/MoneyTreeLogic.h"
#include "game/events/premium/PremiumOptionLogic.h"
#include "game/events/puzzle/CollectPuzzleLogic.h"
#include "game/events/signin/UISignInWindow.h"
#include "game/events/wheel/WheelLogic.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/shell/ELobbyBottomBtnType.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/records/events/ActivityRecords.h"
#include "game/platform/account/UILoginWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELoginType.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/profile/UIProfileWindow.h"
#include "game/profile/bag/UIExchangeCodeWindow.h"
#include "game/shop/DiamondBankLogic.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/EVipSourceType.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/UIShopWindow.h"
#include "game/shop/bank/UIDiamondBankWindow.h"
#include "game/shop/card/UIDiamondCardWindow.h"
#include "game/shop/gifts/UIInfullPackageWindow.h"
#include "game/shop/gradient/GradientLogic.h"
#include "game/social/invite/UIInviteCodeWindow.h"
#include "game/social/invite/UIInviteWindow.h"
#include "game/ui/UI.h"
#include "game/ui/waiting/UIWaitforLoadingWindow.h"

namespace Zandrel {
namespace {

constexpr int VipShowType = 1;
constexpr int NewPlayerLoginDays = 6;

using Can = bool (*)(const std::string& param);
using Open = bool (*)(const std::string& param);

// Makes a check for one system activity as a plain function, so that a table row needs no function
// of its own. The parameter plays no part.
template <EActivityType Type>
bool System(const std::string&) {
    return UIJumpLogic::CanShowConfigActivity(Type);
}

// A non-null record from the server activity's logic means that it can be shown; the record itself
// is dropped here.
template <ECustomActivity Type>
bool Custom(const std::string&) {
    return bool(UIJumpLogic::CanShowServerActivity(Type));
}

bool Always(const std::string&) {
    return true;
}

// For windows that need no arguments. A window that UI cannot supply gives false, which the caller
// sees as a jump that led nowhere.
template <class Window>
bool ShowPlain(const std::string&) {
    const auto window = UI::Get()->GetWindow<Window>();
    if (!window) return false;
    window->Show();
    return true;
}

/// A key that the table knows and that never opens anything.
bool Never(const std::string&) {
    return false;
}

bool ShowSignIn(const std::string&) {
    UI::Get()->GetWindow<UISignInWindow>()->ShowWindow();
    return true;
}

bool ShowBattlePass(const std::string&) {
    UI::Get()->GetWindow<UIBattlePassWindow>()->ShowWindow({});
    return true;
}

bool ShowVipPurchase(const std::string&) {
    LogicMgr::Get()->m_ShopLogic->ShowBuyVipWindow(VipShowType, {}, true, EVipSourceType::SlapFace);
    return true;
}

// Three keys end here: FreePackage, TypeRechargeDouble and TypeRechargeRebate. The shop is not
// told which of them was followed.
bool ShowShop(const std::string&) {
    const auto shop = UI::Get()->GetWindow<UIShopWindow>();
    if (!shop) return false;
    shop->ShowWindow({}, EVipSourceType::SlapFace, {}, true, {});
    return true;
}

// The wall's own entry does it all: its red dot off, the wall, and "^text_loading" while it is on its way.
bool ShowOfferWall(const std::string&) {
    const auto wall = LogicMgr::Get()->m_TapjoyOfferWallLogic;
    if (!wall) return false;
    wall->OnClickItem({});
    return true;
}

bool CanInvite(const std::string& param) {
    const auto& user = UserData();
    // Holds back a guest whose isInvited is not 1 and who has at most 6 login days. With 6 days
    // such a guest is refused; with 7 the system activity alone decides, as it does for a player
    // with another login type.
    const bool newGuest = user.isInvited != 1 && user.m_iLoginDays <= NewPlayerLoginDays &&
                          ELoginType(user.m_iLoginType) == ELoginType::Guest;
    return System<EActivityType::Invite>(param) && !newGuest;
}

bool ShowGradientPackageWindow(const std::string&) {
    LogicMgr::Get()->m_GradientLogic->ShowWindow(EGiftSourceType::Slap_Face);
    return true;
}

bool ShowDiamondCardWindow(const std::string&) {
    UI::Get()->GetWindow<UIDiamondCardWindow>()->ShowWindow({});
    return true;
}

bool ShowDiamondBankWindow(const std::string&) {
    ISavedPrefs::SetBool(ISavedPrefs::DiamondBankBannerHit, true, true);
    UI::Get()->GetWindow<UIDiamondBankWindow>()->ShowWindow(EDiamondBankOpenType::Activity, EGiftSourceType::Slap_Face);
    return true;
}

/// The parameter names a top-up row by its id; anything else opens nothing.
bool ShowInfullConfig(const std::string& param) {
    // The id is the third field of the jump text: "ui,InfullPackage,12" arrives here as "12".
    // Without a number the table is not searched, and a number with no row gives false too.
    const std::optional<int> infullId = Numbers::ParseInt(param);
    const auto row = infullId ? Config::Get()->infull_config->GetInfullConfigById(*infullId) : nullptr;
    if (!row) return false;
    UI::Get()->GetWindow<UIInfullPackageWindow>()->ShowWindow(row, {});
    return true;
}

bool ShowActivityCentre(const std::string&) {
    LogicMgr::Get()->m_LobbyLogic->ShowActivityWindow({});
    return true;
}

bool ShowFreeBooks(const std::string&) {
    LogicMgr::Get()->m_newLobbyLogic->ShowFreeBookWindow();
    return true;
}

bool CanShowValid(ECustomActivity type) {
    // Asks IsValid where Custom asks for a record from GetShow; the free books and the anniversary
    // calendar are checked this way.
    const auto logic = LogicMgr::Get()->GetCustomActivityLogic(type);
    return logic && logic->IsValid();
}

bool ValidBookFree(const std::string&) {
    return CanShowValid(ECustomActivity::TYPE_BOOK_FREE);
}

/// The profile window's page of achievements.
constexpr int AchievementsPage = 2;

// The page is set last, after the window is shown and the lobby's bottom button switched; that
// switch is skipped when no lobby window is found. JumpLogic lists this key in notResumeList, so
// closing the profile does not run the caller's callback.
bool ShowAchievements(const std::string&) {
    const auto profile = UI::Get()->GetWindow<UIProfileWindow>();
    if (!profile) return false;
    profile->Show();
    if (const auto lobby = UI::Get()->FindWindow<UILobbyWindow>())
        lobby->OnClickBottomBtn(ELobbyBottomBtnType::Profile, true);
    profile->SetPage(AchievementsPage);
    return true;
}

bool ShowMoneyFreeWindow(const std::string&) {
    // The result of the logic's own OpenWindow is passed back, so a refusal there reaches the
    // caller as a failed jump. The puzzle, flop, wheel and choice openers below work the same way.
    return LogicMgr::Get()->m_MoneyTreeLogic->OpenWindow();
}

// Shown before it starts, or its gift already taken, the gift leads nowhere: the caller then says so.
bool ShowAnniversaryGift(const std::string&) {
    const auto logic = LogicMgr::Get()->m_AnniversaryGiftLogic;
    if (!logic->IsValid() || logic->IsFinish()) return false;
    logic->Open();
    return true;
}

bool ShowPuzzleGift(const std::string&) {
    return LogicMgr::Get()->m_PuzzleGiftLogic->Open(EGiftSourceType::Slap_Face);
}

bool ShowCollectIconWindow(const std::string&) {
    return LogicMgr::Get()->m_CollectPuzzleLogic->OpenWindow();
}

bool ShowFlipCardWindow(const std::string&) {
    return LogicMgr::Get()->m_LuckyFlopLogic->OpenWindow();
}

bool ShowWheelWindow(const std::string&) {
    return LogicMgr::Get()->m_WheelLogic->ShowWindow();
}

bool ShowGoodChoice(const std::string&) {
    return LogicMgr::Get()->m_PremiumOptionLogic->OpenWindow();
}

// Opens no window itself: it sends a request and reports success without looking at an answer.
// JumpLogic therefore treats the CumulativeConsumption key as opened and keeps the caller's
// callback waiting.
bool AskRebate(const std::string&) {
    HttpMsgReq::SendCcGetInfoReq();
    return true;
}

bool ShowVideoBigReward(const std::string&) {
    UI::Get()->GetWindow<UIVideoBigRewardWindow>()->ShowWindow({});
    return true;
}

bool ShowInviteCode(const std::string&) {
    const auto window = UI::Get()->GetWindow<UIInviteCodeWindow>();
    window->Show();
    window->Refresh();
    return true;
}

bool ShowInvite(const std::string&) {
    const auto window = UI::Get()->GetWindow<UIInviteWindow>();
    window->Show();
    window->ForceRefresh();
    return true;
}

// Opened as its centre entry opens it, so that the window shows its price.
bool ShowRemoveAd(const std::string&) {
    // The callback captures nothing and looks UI up again when it runs, so it does nothing once UI
    // is gone.
    UI::Get()->ShowWindow<UIWaitforLoadingWindow>()->OpenWindow<UIActivityRemoveAdWindow>([] {
        if (UI::Get())
            UI::Get()->GetWindow<UIActivityRemoveAdWindow>()->ShowWindow(ENormalAdFreeOpenType::NormalBanner,
                                                                         EVipAdFreeOpenType::None);
    });
    return true;
}

bool ShowBookReward(const std::string&) {
    const auto logic = LogicMgr::Get()->m_BookRewardLogic;
    if (!logic || !logic->activity) return false;
    UI::Get()->GetWindow<UIActivityBookWindow>()->ShowWindow(logic->activity->actiType, logic->GetBigBookIds());
    return true;
}

bool ValidAnniversarySignIn(const std::string&) {
    return CanShowValid(ECustomActivity::ANNIVERSARY_SIGNIN);
}

// The calendar's own entry sets its first visit and opens it through the waiting window with its record.
bool ShowAnniversarySignIn(const std::string&) {
    const auto logic = LogicMgr::Get()->m_AnniversarySignInLogic;
    // Checked here as well, since the check in the table asks for the logic by activity type, not
    // through this field.
    if (!logic) return false;
    logic->OnClickItem({});
    return true;
}

bool ShowAllTicketFree(const std::string&) {
    UI::Get()->GetWindow<UIAllTicketFreeActWindow>()->ShowWindow();
    return true;
}

// One row of the table. The functions are plain pointers and carry no state, so what varies from
// jump to jump comes in through param.
struct KeyRule {
    std::string_view key;
    Can can;
    Open open;
};

// Rows are tried from the top and the first equal key wins, so a key should appear once. Keys are
// case-sensitive, because Parse lowers only the kind: "ui,signin" finds no row. A new feature
// needs a check and an opener here; for its window to resume the caller, the jump config also
// needs a row with that window's name and a sign contained in the key.
const KeyRule s_rules[] = {
    {"SignIn", System<EActivityType::SignIn>, ShowSignIn},
    {"Login", System<EActivityType::Login>, ShowPlain<UILoginWindow>},
    {"InfullPackage", System<EActivityType::InfullPackage>, ShowInfullConfig},
    {"ExchangeCode", System<EActivityType::ExchangeCode>, ShowPlain<UIExchangeCodeWindow>},
    {"BuyVip", System<EActivityType::BuyVip>, ShowVipPurchase},
    {"VideoBigReward", System<EActivityType::VideoBigReward>, ShowVideoBigReward},
    {"FreePackage", System<EActivityType::FreePackage>, ShowShop},
    {"DiamondCard", System<EActivityType::DiamondCard>, ShowDiamondCardWindow},
    {"MonthCardDiscount", System<EActivityType::MonthCardDiscount>, ShowVipPurchase},
    {"BattlePass", System<EActivityType::BattlePass>, ShowBattlePass},
    {"DiamondBank", System<EActivityType::DiamondBank>, ShowDiamondBankWindow},
    {"TapjoyOfferWall", System<EActivityType::TapjoyOfferWall>, ShowOfferWall},
    {"GradientPackage", System<EActivityType::GradientPackage>, ShowGradientPackageWindow},
    {"InviteCode", System<EActivityType::InviteCode>, ShowInviteCode},
    {"Invite", CanInvite, ShowInvite},
    {"RemoveAd", System<EActivityType::RemoveAd>, ShowRemoveAd},
    {"TypeRechargeDouble", Custom<ECustomActivity::TYPE_RECHARGE_DOUBLE>, ShowShop},
    // The rebate key asks for the double recharge, as the table has always done.
    {"TypeRechargeRebate", Custom<ECustomActivity::TYPE_RECHARGE_DOUBLE>, ShowShop},
    {"TypeBookFree", ValidBookFree, ShowFreeBooks},
    {"TypeBookReward", Custom<ECustomActivity::TYPE_BOOK_REWARD>, ShowBookReward},
    {"TypeMoneyTree", Custom<ECustomActivity::TYPE_MONEY_TREE>, ShowMoneyFreeWindow},
    {"TypeValentine", Always, ShowActivityCentre},
    {"CumulativeConsumption", Custom<ECustomActivity::CUMULATIVE_CONSUMPTION>, AskRebate},
    {"PuzzleGift", Custom<ECustomActivity::PUZZLE_GIFT>, ShowPuzzleGift},
    {"AnniversaryGift", Custom<ECustomActivity::ANNIVERSARY_GIFT>, ShowAnniversaryGift},
    {"AnniversarySignin", ValidAnniversarySignIn, ShowAnniversarySignIn},
    {"WheelGift", Custom<ECustomActivity::WHEEL_GIFT>, ShowWheelWindow},
    {"CollectPuzzle", Custom<ECustomActivity::COLLECT_PUZZLE>, ShowCollectIconWindow},
    {"GoodChoice", Custom<ECustomActivity::HIGH_QUALITY_CHOICE>, ShowGoodChoice},
    {"FlipCard", Custom<ECustomActivity::FLIP_CARD>, ShowFlipCardWindow},
    {"Anniversary_New", Custom<ECustomActivity::ALL_TICKET_FREE>, ShowAllTicketFree},
    {"Achievement", Always, ShowAchievements},
    {"TypeContineLogin", Never, Never},
};

} // namespace

// For "Invite", CanInvite runs first and ShowInvite only if it returns true. An unknown key gives
// false, just like a refused one.
bool UIJumpLogic::Jump(const std::string& key, const std::string& param) {
    if (!UI::Get() || !LogicMgr::Get()) return false;
    for (const auto& rule : s_rules)
        if (rule.key == key) return rule.can(param) && rule.open(param);
    return false;
}

bool UIJumpLogic::CanShowConfigActivity(EActivityType type) {
    // LogicMgr must exist: Jump has checked that, and other callers must do so themselves. A type
    // without a logic counts as not shown.
    const auto logic = LogicMgr::Get()->GetSystemActivityLogic(type);
    return logic && logic->IsShow();
}

Shared<DataCustomActivity> UIJumpLogic::CanShowServerActivity(ECustomActivity type) {
    const auto logic = LogicMgr::Get()->GetCustomActivityLogic(type);
    return logic ? logic->GetShow() : nullptr;
}

} // namespace Zandrel
