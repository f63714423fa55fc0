/*
 * Credits rewards to the player's data and shows the gain, by a flying icon where a window offers
 * a target and by redraws otherwise. The string form is split into entries, and each entry goes
 * through the overload that credits it, picks a destination and starts the icon. The data
 * therefore holds the new balance before anything moves, and the old one travels along as
 * startNum. ShowNumJump plays the count on a visible window and redraws others afterwards.
 */
#include "engine/canvas/Canvas.h"
#include "game/kernel/util/UtilString.h"
#include "game/lobby/navigation/UINavigationPopupWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/playerdata/props/EPropId.h"
#include "game/profile/avatar/UIAvatarSettingWindow.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/ui/UI.h"
#include "game/ui/UtilUI.h"
#include "game/ui/rewards/IBalanceDisplay.h"
#include "game/widgets/currency/UIFlyIcon.h"

namespace Zandrel {
namespace {

constexpr float SecondsBetweenFlights = 0.25f;
// Icons leave in this order, whatever the order of the entries in the reward.
constexpr int FlightOrder[] = {EPropId::RMoney, EPropId::Ticket, EPropId::Diamond};

constexpr std::string_view Lobby = "UILobbyWindow", Shop = "UIShopWindow", RShop = "UIRShopWindow",
                           Messages = "UIMessageWindow", MoneyTree = "UIChristmasTreeWindow",
                           EndingRewards = "UIBookEndingCongratulationWindow", Wardrobe = "UIWardrobeWindow";

// Finds the window whether or not it is visible. The result is null without a UI, or when the
// window does not implement IBalanceDisplay.
IBalanceDisplay* Loaded(std::string_view window) {
    return UI::Get() ? dynamic_cast<IBalanceDisplay*>(UI::Get()->FindWindow(window).Get()) : nullptr;
}

IBalanceDisplay* Visible(std::string_view window) {
    return UI::Get() && UI::IsWindowVisible(UI::Get()->FindWindow(window)) ? Loaded(window) : nullptr;
}

// The order of the list is the priority.
IBalanceDisplay* FirstVisible(std::initializer_list<std::string_view> windows) {
    for (std::string_view window : windows)
        if (IBalanceDisplay* display = Visible(window)) return display;
    return nullptr;
}

void Redraw(IBalanceDisplay* display) {
    if (display) display->RedrawBalances();
}

/// The windows whose balance no icon flies to.
void RedrawBystanders(int propId) {
    if (propId == EPropId::Diamond) {
        Redraw(Visible("UIBookOptionWindow"));
        Redraw(Visible("UIBookSelectAvatarWindow"));
    }
    Redraw(Visible("UILobbyBookDetailsWindow"));
}

// The lobby counts as a destination even while it is hidden, as long as it is loaded. The ending
// window gets its turn only without a lobby.
IBalanceDisplay* FindDestination() {
    if (IBalanceDisplay* display = FirstVisible({Shop, RShop, MoneyTree, Messages})) return display;
    return Loaded(Lobby) ? Loaded(Lobby) : Visible(EndingRewards);
}

/// Gives the balance as it was before.
int CreditCurrency(int propId, int count) {
    // The balances are read before the switch adds to them: 5 diamonds on top of 20 store 25 and
    // return 20, from which the count starts.
    DataCenterUser& user = UserData();
    const int diamonds = user.GetDiamond(), tickets = user.GetTicket(), coins = user.GetRMoney();
    switch (propId) {
        case EPropId::Diamond: user.AddDiamond(count, false); return diamonds;
        case EPropId::Ticket: user.AddTicket(count, false); return tickets;
        case EPropId::RMoney: user.AddRMoney(count, false); return coins;
        default: return 0;
    }
}

// Needs a real destination, since null would compare equal to a money tree that is not loaded. The
// money tree's sprite does not depend on the currency.
const char* FlyingSprite(int propId, const IBalanceDisplay* destination) {
    if (destination == Loaded(MoneyTree)) return "shop_btn_diamonds1";
    if (propId == EPropId::Diamond) return "shop_btn_diamonds1_icon";
    return propId == EPropId::Ticket ? "shop_btn_ticket1_icon" : "shop_icon_rcoins_icon";
}

} // namespace

void UtilUI::RewardFlyAnimation(Vec3 startPos, std::string_view awardStr, int propTime, Action<> callBack) {
    if (!awardStr.empty()) RewardFlyAnimation(startPos, UtilString::SplitStrToIntArr2(awardStr), propTime, callBack);
}

void UtilUI::RewardFlyAnimation(Vec3 startPos, const List<List<int>>& arrRewards, int propTime, Action<> callBack) {
    // The code below reads the first two numbers of an entry without checking, so shorter entries
    // are dropped here.
    const List<List<int>> entries = arrRewards.Filter([](const List<int>& entry) { return entry.Count() >= 2; });
    // If no entry was usable, no flight will run the callback, so it runs here. A list that was
    // empty from the start runs nothing.
    if (entries.empty() && !arrRewards.empty()) callBack();
    // The callback goes with the last entry alone, so that a reward of several entries does not
    // run it several times.
    for (const List<int>& entry : entries)
        RewardFlyAnimation(startPos, entry, propTime, &entry == &entries.back() ? callBack : Action<>(), entries);
}

void UtilUI::RewardFlyAnimation(Vec3 startPos, const List<int>& rewardData, int propTime, Action<> callBack,
                                const List<List<int>>& rewardArr) {
    const int propId = rewardData[0], count = rewardData[1];
    Log::Info("propId{}|addCount{}", propId, count);
    // Has to come before the redraws, which would otherwise show the old balance.
    const int startNum = CreditCurrency(propId, count);
    IBalanceDisplay* destination = FindDestination();
    if (!destination) RedrawBystanders(propId);
    PropData().AddProp(rewardData, propTime);
    PropData().AddHeadFrame(rewardData);

    bool needRefresh = false;
    const int flyIndex = GetFlyIndex(rewardArr, propId, needRefresh);
    // There is no target without a destination, for a prop that is not one of the flying
    // currencies, or when the window declines.
    const Ref<Node> target = destination && flyIndex >= 0 ? destination->FlyTargetOf(propId) : nullptr;
    Ref<UIFlyIcon> icon;
    if (target)
        icon = ResLoader::LoadFromAll<UIFlyIcon>(UIFlyIcon::TemplatePath, UI::Get()->GetTopMostCanvas()->GetNode());
    // Also covers an icon that could not be loaded. The reward is credited by now, so the callback
    // and the redraw follow at once.
    if (!icon) {
        callBack();
        return RefreshUI();
    }
    icon->Init(startPos, UIAtlasMgr::Get()->GetSpriteByName(FlyingSprite(propId, destination), EAtlasType::Lobby),
               flyIndex * SecondsBetweenFlights);
    icon->PlayFlyIcon(target->Position(), propId, count, startNum, needRefresh, callBack);
}

int UtilUI::GetFlyIndex(const List<List<int>>& rewardArr, int propId, bool& needRefresh) {
    List<int> flights;
    for (int currency : FlightOrder)
        if (rewardArr.Any([&](const List<int>& entry) { return entry[0] == currency; })) flights.push_back(currency);
    needRefresh = !flights.empty() && flights.back() == propId;
    return flights.IndexOf(propId);
}

void UtilUI::ShowNumJump(int propId, int addCount, int startNum, bool needRefresh) {
    StartRoutine(NumJump(propId, addCount, startNum, needRefresh));
}

Routine UtilUI::NumJump(int propId, int addCount, int startNum, bool needRefresh) {
    // Diamonds prefer the money tree even when a shop is visible too; other currencies skip it.
    IBalanceDisplay* display = propId == EPropId::Diamond ? Visible(MoneyTree) : nullptr;
    if (!display) display = FirstVisible({Shop, RShop, Messages, Lobby});
    if (display) {
        // It runs on the window, so that it ends with it.
        RoutineHandle counting =
            dynamic_cast<Component&>(*display).StartRoutine(display->CountUp(propId, addCount, startNum));
        // The data already holds the final balance, so a redraw before the count has ended would
        // jump to its last number.
        co_await counting;
    }
    if (needRefresh) RefreshUI();
    RedrawBystanders(propId);
    Redraw(Visible(Wardrobe));
}

void UtilUI::RefreshUI() {
    constexpr std::string_view Windows[] = {Lobby,
                                            Shop,
                                            RShop,
                                            "UIAvatarSettingWindow",
                                            "UILikeDetailWindow",
                                            "UIProfileWindow",
                                            "UIChapterBuyOutWindow",
                                            "UIWholeBookBuyOutDetailWindow",
                                            Messages,
                                            "UIBookEndingWindow",
                                            EndingRewards,
                                            Wardrobe};
    // Hidden windows are redrawn too, so that they are current when they come back. Those that are
    // not loaded are passed over.
    for (std::string_view window : Windows) Redraw(Loaded(window));
}

void UtilUI::RefreshHeadFrame() {
    if (const auto navigation = UI::Get() ? UI::Get()->FindWindow<UINavigationPopupWindow>() : nullptr)
        navigation->RefreshHeadFrame();
    if (const auto settings = UI::Get() ? UI::Get()->FindWindow<UIAvatarSettingWindow>() : nullptr)
        settings->RefreshHeadFrame();
}

} // namespace Zandrel
