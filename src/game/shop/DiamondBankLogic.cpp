/*
 * Tracks the player's diamond bank and the two red dots that point to it, one in the activity
 * centre and one in the book. The bank's state lives in the player's data, while the config tables
 * give its size and price. Init makes the dots at sign-in, AddProcess fills the bank, and
 * RefreshBank swaps in the next one after a purchase. The time of the last announced bank is
 * saved, so that an empty new bank raises its dots once.
 */
#include "game/shop/DiamondBankLogic.h"

#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/config/Config.h"
#include "game/config/shop/ConfigDiamondBank.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/AnalyticsEnums.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/playerdata/UserFeatureRecords.h"
#include "game/shop/EGiftSourceType.h"
#include "game/shop/bank/UIDiamondBankWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

constexpr auto ActivityPointKey = "DiamondBankActivityPoint", BookPointKey = "DiamondBankBookPoint",
               LastBankTimeKey = "LastDiamondBankTime";

// Makes a blank record on first use, so callers can read and write the bank without a null check.
DataDiamondBank& Bank() {
    DataCenterUser& user = UserData();
    if (!user.m_DataDiamondBank) user.m_DataDiamondBank = MakeShared<DataDiamondBank>();
    return *user.m_DataDiamondBank;
}

} // namespace

void DiamondBankLogic::Init(const Shared<ConfigActivity>& activity, bool dayFirstLogin) {
    SystemActivityLogic::Init(activity, dayFirstLogin);
    Init();
}

void DiamondBankLogic::Init() {
    m_diamondBankActivityPoint = MakeShared<LocalSwitch>(ActivityPointKey, false, true);
    m_diamondBankBookPoint = MakeShared<LocalSwitch>(BookPointKey, false, true);
    // Must follow the two switches above: until they exist, setting a dot does nothing.
    SetDimaondBankRedPoint();
}

bool DiamondBankLogic::ActivityPoint() const {
    return m_diamondBankActivityPoint && m_diamondBankActivityPoint->State();
}

bool DiamondBankLogic::BookPoint() const {
    return m_diamondBankBookPoint && m_diamondBankBookPoint->State();
}

void DiamondBankLogic::SetActivityPoint(bool on) {
    if (m_diamondBankActivityPoint) m_diamondBankActivityPoint->Set(on);
}

void DiamondBankLogic::SetBookPoint(bool on) {
    if (m_diamondBankBookPoint) m_diamondBankBookPoint->Set(on);
}

bool DiamondBankLogic::HaveRedPoint() {
    return ActivityPoint();
}

bool DiamondBankLogic::IsShow() {
    return SystemActivityLogic::IsShow() && IsDiamondBankEnable();
}

void DiamondBankLogic::OnClickItem(const Ref<UIActivityItem>&) {
    // The source is noted before the window opens, so that it is already in place while the window
    // is being shown.
    TATools::SetPopupWindowSource(GiftSource::BannerOffer);
    ISavedPrefs::SetBool("DiamondBankBannerHit", true, true);
    ShowBankWindow(EDiamondBankOpenType::Activity, EGiftSourceType::Banner);
}

void DiamondBankLogic::ShowBankWindow(EDiamondBankOpenType openType, EGiftSourceType giftSource) {
    UI::Get()->GetWindow<UIDiamondBankWindow>()->ShowWindow(openType, giftSource);
}

Shared<ConfigDiamondBank> DiamondBankLogic::GetCurrentDiamondBank() const {
    // The bank exists only if the tables have a row for the player's bank id; the result is null
    // otherwise, and the offer then counts as disabled.
    return Config::Get()->diamond_bank->GetDiamondBank(Bank().m_iBankId);
}

bool DiamondBankLogic::IsDiamondBankEnable() const {
    return bool(GetCurrentDiamondBank());
}

bool DiamondBankLogic::IsFull() const {
    const auto bank = GetCurrentDiamondBank();
    // Without a config row the bank is never full. A charge equal to the maximum is enough: with a
    // maximum of 500, 499 is not full and 500 is.
    return bank && Bank().m_iCharge >= Config::Get()->diamond_bank->GetMaxDiamondByBank(bank);
}

bool DiamondBankLogic::IsEmpty() const {
    return Bank().m_iCharge == 0;
}

Shared<ConfigInfull> DiamondBankLogic::GetBankPayInfo() const {
    const auto bank = GetCurrentDiamondBank();
    return bank ? Config::Get()->infull_config->GetInfullConfigById(bank->payId) : nullptr;
}

std::string DiamondBankLogic::GetDiamondBankPrice() const {
    const auto row = GetBankPayInfo();
    // Gives an empty text when the bank or its pay row is missing, so a caller may show the price
    // without checking first.
    return row ? row->GetShowPrice(false) : "";
}

// A charge of nothing leaves even the bank's time as it was.
void DiamondBankLogic::AddProcess(int count) {
    if (count == 0) return;
    DataDiamondBank& bank = Bank();
    bank.m_iCharge += count;
    bank.m_iBankTime = UtilTime::GetServerTime();
    // Tested after the charge is added, so the addition that reaches the maximum raises the dots,
    // and so does each later one while the bank stays full.
    if (!IsFull()) return;
    SetActivityPoint(true);
    SetBookPoint(true);
    RefreshBookFloatWindow();
}

void DiamondBankLogic::RefreshBookFloatWindow() {
    if (const auto ui = UI::Get())
        if (const auto floats = ui->FindWindow<UIBookActivityFloatWindow>()) floats->RefreshShow();
}

void DiamondBankLogic::RefreshBank() {
    DataDiamondBank& bank = Bank();
    bank.m_iCharge = 0;
    // The next id must have been stored in m_iNextBankId before this call.
    bank.m_iBankId = m_iNextBankId;
    bank.m_iBankTime = UtilTime::GetServerTime();
    SetActivityPoint(true);
    SetBookPoint(true);
    // Saving the new bank's time marks it as announced, so the next Init does not raise the dots
    // for it again.
    ISavedPrefs::SetInt(LastBankTimeKey, bank.m_iBankTime, true);
    RefreshBookFloatWindow();
}

void DiamondBankLogic::SetDimaondBankRedPoint() {
    if (!IsDiamondBankEnable()) {
        SetActivityPoint(false);
        SetBookPoint(false);
        return;
    }
    const DataDiamondBank& bank = Bank();
    // A full bank reminds the player in the book only, and only at the day's first login.
    if (IsFull() && UserData().m_iDayFirstLogin == 1) SetBookPoint(true);
    // An empty bank with a time not yet saved is a new one. With 1000 saved, an empty bank of time
    // 2000 raises both dots and saves 2000; the next call finds them equal and stops. A bank with
    // a charge stops here too, and its time is not saved.
    if (ISavedPrefs::GetInt(LastBankTimeKey, 0, true) == bank.m_iBankTime || bank.m_iCharge != 0) return;
    ISavedPrefs::SetInt(LastBankTimeKey, bank.m_iBankTime, true);
    SetActivityPoint(true);
    SetBookPoint(true);
}

} // namespace Zandrel
