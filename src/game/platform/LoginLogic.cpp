/*
 * Takes the player from the start of the app to the lobby or straight into a book, and back to the
 * login when a session ends. After the boot's steps the lobby calls `CheckLoginIntoBook`, which
 * tries the first books, then the book being read, then gives up. The book lookups answer through
 * callbacks that meet in `Enter`, which opens the book or falls back to the lobby's own callback.
 * Saved settings carry the login type and the count of automatic returns over a restart, while
 * `UserData()` holds what belongs to the session.
 */
#include "game/platform/LoginLogic.h"

#include "game/ads/GoogleAdMobController.h"
#include "game/ads/TapjoyManager.h"
#include "game/config/Texts.h"
#include "game/events/BonusRewardLogic.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/TimerMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/nodes/ObjectPoolManager.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/net/HttpMsgReq.h"
#include "game/net/SimpleMsgDispatchCenter.h"
#include "game/platform/FootPrint.h"
#include "game/platform/NativeSender.h"
#include "game/platform/account/StoredAccounts.h"
#include "game/platform/boot/UIStartWindow.h"
#include "game/platform/guide/UINewChoiceWindow.h"
#include "game/platform/guide/UINewUserGuildWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/opening/ETicketType.h"
#include "game/reader/stage/BookSoundMgr.h"
#include "game/resources/ResLoader.h"
#include "game/shop/BillingController.h"
#include "game/shop/GuildLogic.h"
#include "game/shop/IosPayManager.h"
#include "game/shop/exclusive/ExclusiveGiftLogic.h"
#include "game/shop/life/LifeGiftLogic.h"
#include "game/ui/UI.h"
#include "game/ui/transitions/LoadTransitonManager.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/windows/UIWardrobeLoadingWindow.h"

namespace Zandrel {

namespace {

constexpr int AgentId = 100001;
// Marks that no language has been saved, in which case the current one is left alone.
constexpr int NoLanguage = -1;
/// The limit gift model that needs no update on the way into the lobby.
constexpr int StaticLimitGiftModel = 2;
// Exactly seven days away still returns to the book; eight do not.
constexpr int MaxDaysAwayForReturn = 7;
constexpr int MaxReturnsInARow = 3;

// Damaged text counts as no record. The zero ids then match no book being read, so `CanIntoBook`
// starts a new count.
LastIntoBookInfo LoadLastIntoBookInfo() {
    try {
        return Json::Read<LastIntoBookInfo>(ISavedPrefs::GetString(ISavedPrefs::lastAutoIntoBookInfo, true));
    } catch (const JsonError&) {
        return {};
    }
}

void Store(const LastIntoBookInfo& info) {
    ISavedPrefs::SetString(ISavedPrefs::lastAutoIntoBookInfo, Json::Write(info), true);
}

// A lookup may answer without a book. The null exposure does no harm then, because `Enter` turns
// back before using it.
Shared<BookExposureData> ExposureOf(const Shared<DataOfficialBook>& book, EBookLinkPage page) {
    return book ? BookExposureData::On(page, book->m_iId) : nullptr;
}

} // namespace

void LastIntoBookInfo::ClearData() {
    *this = {};
}

// Falls back to the version built into the client as long as no other has been saved.
std::string LoginLogic::StoredVersion() {
    const std::string stored = ISavedPrefs::GetString(ISavedPrefs::SystemVersion, false);
    return stored.empty() ? DataGameParam::BUNDLE_VERSION_NUMBER : stored;
}

void LoginLogic::InitGame() {
    // Comes first because steps reported before `Init` are dropped for lack of a token.
    FootPrint::Get()->Init();
    if (const int language = ISavedPrefs::GetInt(ISavedPrefs::GameLanguage, NoLanguage, false); language != NoLanguage)
        UserData().m_curLanguage.SetValue(ELanguageType(language));
    UserData().m_iAgentId = AgentId;

    const Ref<NativeSender> host = NativeSender::Get();
    host->Init();
    host->ParseCDNIP();
    host->CheckNotifySetting();
    host->NativeGetDeviceInfo();
    GoogleAdMobController::Get()->AbMobAdsInit();
    TapjoyManager::Get()->Init();
}

void LoginLogic::SendGetInit() {
    HttpMsgReq::SendGetInitReq();
}

// The type comes from the saved settings and not from memory, so whoever changes the account must
// call `SetLoginType` before this. A type whose stored pair is incomplete logs in with the guest's
// pair, though `m_iLoginType` keeps the saved type.
void LoginLogic::StartLogin() {
    FootPrint::Get()->ReportFootPrintDelay(EFootPrint::step_400);
    UserData().m_iLoginType = ISavedPrefs::GetInt(ISavedPrefs::LoginType, int(ELoginType::Guest), false);
    AccountPair pair = StoredAccounts::Load(ELoginType(UserData().m_iLoginType));
    if (!pair.IsComplete()) pair = StoredAccounts::Guest();
    HttpMsgReq::SendLoginReq(pair.id, pair.key);
}

void LoginLogic::BeforeToLobby(bool stayLoading) {
    // While loading goes on, nothing here may run: neither the stores are connected nor does the
    // node reach `Ready`.
    if (stayLoading) return;
    FootPrint::Get()->ReportFootPrintDelay(EFootPrint::step_900);
    BillingController::Get()->Connect();
    IosPayManager::InitIosPay(UserData().m_iUserID);
    SetLoginProgress(ELoginProcess::Ready);
}

void LoginLogic::EnterToLobby() {
    SimpleMsgDispatchCenter::Get()->StartHeartBeat();
    ResLoader::LoadScene(EnumName(EDomain::Lobby));
}

// A late answer cannot move the bar back: after `Ready` (98), a report of `LoginAccount` (87)
// leaves 98. `Reload` therefore sets the field directly.
void LoginLogic::SetLoginProgress(ELoginProcess value) {
    m_iLoginNode = std::max(m_iLoginNode, value);
}

ELoginProcess LoginLogic::GetLoginNode() const {
    return m_iLoginNode;
}

void LoginLogic::SetLoginType(ELoginType type) {
    UserData().m_iLoginType = int(type);
    ISavedPrefs::SetInt(ISavedPrefs::LoginType, int(type), false);
}

// Stops whatever still works for the old session first, then clears its data, and asks for the
// login scene last. Work that is added to a session needs its own line here, before `ClearData`,
// or it may reach into the next one.
void LoginLogic::Reload() {
    m_iLoginNode = ELoginProcess::Start;
    if (UIStartWindow::Instance) UIStartWindow::Instance->AbandonBoot();
    SimpleMsgDispatchCenter::Get()->AbandonRequests();
    if (const auto sounds = BookSoundMgr::Get()) {
        sounds->StopAudio(true);
        sounds->StopAudio(false);
    }
    WardrobeMgr::Get()->Release();
    // The outfits and a buy whose answer was lost belong to the session that ends here: the next login may be another
    // player's, and a lost buy sent again under the old session would be refused as signed out.
    WardrobeMgr::Get()->ForgetPlayer();
    if (const auto loading = LoadTransitonManager::Get()->FindWindow<UIWardrobeLoadingWindow>()) loading->Abandon();

    LogicMgr& logics = *LogicMgr::Get();
    logics.RenewLuckyFlopLogic();
    logics.m_BonusRewardLogic->Clear();
    // These two exist only from the first login on.
    if (logics.m_ExclusiveGiftLogic) logics.m_ExclusiveGiftLogic->Clear();
    if (logics.m_LifeGiftLogic) logics.m_LifeGiftLogic->Clear();

    ObjectPoolManager::Get()->ClearAllPools();
    EventComponent::Get()->ShutDown();
    TimerMgr::Get()->Clear();
    UserData().ClearData();
    ResLoader::LoadScene(EnumName(EDomain::Login), true);
}

void LoginLogic::ReloadAsGuest() {
    // Saved before the reload, because `StartLogin` reads the type back from the settings when the
    // new boot gets there.
    SetLoginType(ELoginType::Guest);
    Reload();
}

// The callback is kept in a field because the decision may take several answers from the server.
// It runs at once when nothing is to open, or later when a chosen book turns out to be unusable.
void LoginLogic::CheckLoginIntoBook(Action<> nothingCallback) {
    m_nothingCallback = std::move(nothingCallback);
    const Action<> nothing{this, &LoginLogic::ContinueWithNothing};
    // The flag is set as it is read, so the first books and the return to a chapter are tried on
    // the first visit only. Later visits go on to the gift update below.
    if (!std::exchange(UserData().m_bCheckLoginIntoBook, true)) {
        if (OpenFirst() || ResumeReading()) return;
        // Nothing opened by itself this time, so the row of automatic returns is broken and counts
        // from zero again.
        ClearLastIntoBookInfo();
        return nothing();
    }
    if (UserData().m_iLimitGiftModel == StaticLimitGiftModel) return nothing();
    // Success and failure both continue, so a failed update does not keep the lobby waiting.
    HttpMsgReq::SendUpdateLimitGiftReq(0, "", nothing).OnFailure({this, &LoginLogic::ContinueWithNothing});
}

// The order is the priority: the guide, the book of a link, the single book for newcomers, then a
// choice of books. True means that something has been started, even if its answer is still to
// come.
bool LoginLogic::OpenFirst() {
    DataCenterUser& user = UserData();
    if (LogicMgr::Get()->m_guildLogic->ShowNewUserGuild()) {
        loadingTips = Text("^text_load_tip1");
        UI::Get()->ShowWindow<UINewUserGuildWindow>();
    } else if (user.m_iDeepLinkBookId > 0) {
        // The id is taken out as it is used, so a link opens its book once and does not come back
        // on the next decision.
        BookData().GetLocalBookAndServerBookByBigid(std::exchange(user.m_iDeepLinkBookId, 0),
                                                    {this, &LoginLogic::DeepLinkBookCallback});
    } else if (user.m_iNewerBookId > 0) {
        loadingTips = Text("^text_load_tip1");
        BookData().GetLocalBookAndServerBookByBigid(user.m_iNewerBookId, {this, &LoginLogic::IntoBookCallback});
    } else if (user.m_arrNewerBook.Count() >= 3) {
        loadingTips = Text("^text_load_tip1");
        UI::Get()->GetWindow<UINewChoiceWindow>()->ShowWindow(user.m_arrNewerBook,
                                                              {this, &LoginLogic::SelectIntoBookCallback});
    } else {
        return false;
    }
    return true;
}

// Needs both a current book and a current chapter. When the return is refused, the server is told
// to forget the book, so the next login does not offer it again.
bool LoginLogic::ResumeReading() {
    if (UserData().m_iCurBookId <= 0 || UserData().m_iCurChapterId <= 0) return false;
    if (!CanIntoBook()) {
        HttpMsgReq::SendClearReadBook();
        return false;
    }
    // The reader sets it again, so an entry that never gets that far is not tried twice.
    ISavedPrefs::SetBool(ISavedPrefs::lastAutoIntoBookSuccess, false, true);
    loadingTips = Text("^text_load_tip2");
    BookData().GetLocalBookAndServerBookById(UserData().m_iCurBookId, {this, &LoginLogic::ResumeBookCallback});
    return true;
}

// Asking changes the answer: a yes is counted and saved at once. For one chapter the counts 0, 1
// and 2 allow a return and become 1, 2 and 3; the fourth question finds 3 and is refused.
bool LoginLogic::CanIntoBook() {
    const DataCenterUser& user = UserData();
    // The default is true, so a player without a saved result may return. `ResumeReading` sets it
    // to false before each attempt.
    if (!ISavedPrefs::GetBool(ISavedPrefs::lastAutoIntoBookSuccess, true, true)) return false;
    if (UtilTime::GetDaysDifference(UtilTime::GetServerTime(), user.m_iLastLoginTime) > MaxDaysAwayForReturn)
        return false;

    LastIntoBookInfo info = LoadLastIntoBookInfo();
    // Another book or chapter means that the player has read on, so the count starts at 0 again.
    if (info.bigBookId != user.m_iCurBookId || info.chapterId != user.m_iCurChapterId)
        info = {user.m_iCurBookId, user.m_iCurChapterId};
    if (info.count >= MaxReturnsInARow) return false;
    ++info.count;
    Store(info);
    return true;
}

void LoginLogic::ClearLastIntoBookInfo() {
    LastIntoBookInfo info = LoadLastIntoBookInfo();
    info.ClearData();
    Store(info);
}

void LoginLogic::ContinueWithNothing() {
    loadingTips.clear();
    // Emptied before the call, so a callback that starts a new decision can store its own without
    // losing it here.
    std::exchange(m_nothingCallback, nullptr)();
}

void LoginLogic::IntoBookCallback(Book book) {
    Enter(book, ExposureOf(book, EBookLinkPage::NewbieInto), "new_user_single");
}

void LoginLogic::DeepLinkBookCallback(Book book) {
    Enter(book, ExposureOf(book, EBookLinkPage::DeepLink), "new_user_deep");
}

void LoginLogic::ResumeBookCallback(Book book) {
    Enter(book, ExposureOf(book, EBookLinkPage::Resume), "read_last");
}

void LoginLogic::SelectIntoBookCallback(Book book, Shared<BookExposureData> exposure) {
    Enter(book, exposure, "new_user_select");
}

// Every way into a book ends here, with `openSource` naming the way. A missing book or one without
// chapters leads back to the lobby's callback, and the start window is then left as it is.
void LoginLogic::Enter(const Book& book, const Shared<BookExposureData>& exposure, const std::string& openSource) {
    if (!book || book->m_iChapterCount <= 0) return ContinueWithNothing();
    LogicMgr::Get()->m_LobbyBookInfoLogic->ConfirmRead(book, exposure, openSource, ETicketType::Normal, false, 0,
                                                       loadingTips, {}, 0);
    CloseUIStartWindow();
}

void LoginLogic::CloseUIStartWindow() {
    LoadTransitonManager::Get()->HideWindow<UIStartWindow>();
}

} // namespace Zandrel
