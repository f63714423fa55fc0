/*
 * Drives the opening of a book from behind its cover, from unpacking to the reading scene. The
 * steps are chained by callbacks: a network step ends when a reply handler finds this window
 * through Opening and calls it, and a download step ends in the callback given to DownloadStart.
 * The bar runs apart from this, as OnFrame moves it towards the percentage that the steps have
 * reached. The loaded scene waits in operation until SyncProgress lets it go. Leaving sets
 * isReturningHome first, which cuts off replies that come late.
 */
#include "game/reader/opening/UIBookCoverWindow.h"

#include "engine/canvas/layout/Layout.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "game/ads/AdLogic.h"
#include "game/config/WorldParam.h"
#include "game/events/BonusRewardLogic.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/util/Util.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/covers/UIBigCoverPanel.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/FootPrint.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/CurrentBook.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResDownloadList.h"
#include "game/resources/ResDownloadMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/install/InternalBookResMgr.h"
#include "game/social/feedback/UIFeedbackWindow.h"
#include "game/ui/UI.h"
#include "game/ui/dialogs/Dialogs.h"
#include "game/ui/transitions/LoadTransitonManager.h"

namespace Zandrel {
namespace {

// Per cent.
constexpr int ChapterListKnown = 10;
constexpr int ScriptKnown = 20;
constexpr int Full = 100;
// This is 80: with the script known and half the files down, the bar's target is 20 + 80 * 0.5 =
// 60.
constexpr float DownloadShare = Full - ScriptKnown;

constexpr float ShortestStay = 1;
constexpr int SilentRetries = 3;
constexpr int LongestReportedLoad = 600;

// The stages that analytics know.
constexpr int StageScript = 1;
constexpr int StageFiles = 2;

FileInfoList AddTables(ResDownloadList& batch, std::string_view bookName) {
    FileInfoList files;
    FileSystemMgr::Get()->CollectBookRes(bookName, "config", files);
    for (const auto& file : files) batch.AddFile(file->fileName);
    return files;
}

// False asks for a new download. A file that the disk's list does not know passes, since there is
// no hash to hold it against. A missing file fails, and a damaged one is deleted as well, so that
// the bad copy does not stay for the next try.
bool CheckTable(const std::string& fileName) {
    const Ref<FileSystem> disk = FileSystemMgr::Get()->diskFileSystem();
    const Shared<FileSystemInfo> listed = disk->FindFileInfo(fileName);
    if (!listed) return true;
    const std::string path = disk->GetFullPath(listed->fileName);
    if (!Files::Exists(path)) return false;
    if (Strings::EqualsIgnoreCase(Util::GetMD5HashFromFile(path), listed->md5)) return true;
    Files::Delete(path);
    return false;
}

} // namespace

REGISTER_COMPONENT(UIBookCoverWindow)

Ref<UIBookCoverWindow> UIBookCoverWindow::Opening(int bookId) {
    // Reply handlers go through here, so a reply for another book, or one that comes after the
    // player has left, reaches no window.
    const auto window = LoadTransitonManager::Get()->FindWindow<UIBookCoverWindow>();
    if (!window || !window->IsActiveSelf() || window->isReturningHome || !window->m_curBookInfo) return {};
    return window->m_curBookInfo->m_iId == bookId ? window : nullptr;
}

void UIBookCoverWindow::OnCreated() {
    BaseLoadingWindow::OnCreated();
    // An empty list stands in until the first download, because OnDeactivated and ReturnToLobby
    // use it without a null test.
    resDownloadList = MakeShared<ResDownloadList>();
    btnBack->onClick.Add(this, &UIBookCoverWindow::OnClickPause);
    btnFeedback->onClick.Add(this, &UIBookCoverWindow::OnFeedback);
}

void UIBookCoverWindow::OnDeactivated() {
    resDownloadList->StopDownLoad();
    isReturningHome = false;
}

void UIBookCoverWindow::Show() {
    m_fBeginTime = Time::Now();
    m_iProgress = m_iReqProgress = 0;
    ShowProgress();

    m_tipChangeTime = WorldParam("COVER_TIPS_CHANGE_TIME", 3.f);
    // At least 1, since ShowTip takes the index modulo this count.
    m_tipCount = std::max(1, WorldParam("COVER_TIPS_COUNT", 4));
    m_tipTime = 0;
    m_tipIndex = Random::Range(0, m_tipCount - 1);
    ShowTip();

    btnBack->SetActive(false);
    isReturningHome = false;
    m_delayBackBtn = 0;
    BaseLoadingWindow::Show();
    ResDownloadMgr::Get()->ChangeDownloadTagAndClear(EnumName(EDomain::Transition));
}

void UIBookCoverWindow::SetProperty(const Shared<DataOfficialBook>& book, const std::string& openSource,
                                    ETicketType ticketType, bool isTester, int testChapter, const std::string& notice,
                                    int buyoutType, int buyoutPrice) {
    m_curBookInfo = book;
    m_openSrouce = openSource;
    m_ticketType = ticketType;
    m_iBuyoutType = buyoutType;
    m_iBuyoutPrice = buyoutPrice;
    m_bIsTester = isTester;
    m_iTestChapterOrderNum = testChapter;
    UserData().m_iCurBookId = book->m_iId;

    // The notice must be in place before ShowCover, which measures the panel around it.
    noticePanel->SetActive(!notice.empty());
    labNoticeContent->SetText(notice);
    SetActive(true);
    ShowCover();

    m_bStartSyncResDownProgress = false;
    m_bStartSyncProgress = true;
    m_bLoadFinish = false;
    StartRoutine(CoOpenBook());
}

// What the player sees

void UIBookCoverWindow::ShowCover() {
    // A title without a place, or with one along the bottom edge, stands enlarged in the middle of that edge.
    constexpr int BottomMiddle = 8;
    constexpr float Enlarged = 1.2f;
    const DataOfficialBook& book = *m_curBookInfo;
    // Positions 0, 7, 8 and 9 become 8 at 1.2 times the size; a title at 3, say, stays at 3 in its
    // normal size.
    const bool isCentred = List<int>{0, 7, 8, 9}.Contains(book.m_titlePos);
    FitCoverAboveTips();
    bigCoverPanel->SetActive(true);
    bigCoverPanel->SetProperty(book.m_iId, book.m_sGlobalName, isCentred ? BottomMiddle : book.m_titlePos, false,
                               isCentred ? Enlarged : 1, FileSystemMgr::DefaultPriority, {});
}

void UIBookCoverWindow::FitCoverAboveTips() {
    // A notice makes the tips taller; the cover's title along its bottom edge must stay clear of both.
    const Ref<Node> tips = noticePanel->Parent();
    // The notice has just changed, so the size read below could be out of date without this. With
    // the tips' lower edge at 40 and a height of 200, the cover starts at 240.
    Layout::RebuildNow(tips);
    Node& cover = bigCoverPanel->OwnNode();
    cover.SetOffsetMin({cover.OffsetMin().x, tips->OffsetMin().y + tips->Size().y});
}

void UIBookCoverWindow::OnFrame() {
    if (m_bStartSyncProgress) SyncProgress();

    m_tipTime += Time::Delta();
    if (m_tipTime >= m_tipChangeTime) {
        m_tipTime = 0;
        ++m_tipIndex;
        ShowTip();
    }
    m_delayBackBtn += Time::Delta();
    if (m_delayBackBtn >= BACK_BTN_DELAY && !btnBack->IsActiveSelf()) {
        m_delayBackBtn = 0;
        btnBack->SetActive(true);
    }
}

void UIBookCoverWindow::ShowTip() {
    // The index only grows during a showing, and the modulo wraps it: with 4 tips, index 5 gives 5
    // % 4 + 1 = 2.
    textTip->SetText(Format("^text_load_des{0}", m_tipIndex % m_tipCount + 1));
}

void UIBookCoverWindow::ShowProgress() {
    imgProgress->SetValue(float(m_iProgress) / Full);
    textPercent->SetText(Format("{0}%", m_iProgress));
}

void UIBookCoverWindow::SyncProgress() {
    // The table downloads do not move the bar: until LoadAsset sets the flag, the share is 0.
    const float downloaded = m_bStartSyncResDownProgress ? std::min(resDownloadList->GetProgress(), 1.f) : 0;
    // The bar climbs one per cent a call and does not fall back when the target drops; once
    // loading is finished it jumps to the end.
    if (m_bLoadFinish)
        m_iProgress = Full;
    else if (m_iProgress < m_iReqProgress + DownloadShare * downloaded)
        ++m_iProgress;
    ShowProgress();
    // The scene is let in only with the bar full and one second gone since Show, so files that are
    // ready after 0.4 seconds leave the cover up for at least 0.6 more.
    if (m_iProgress == Full && operation && Time::Now() - m_fBeginTime >= ShortestStay)
        operation->allowActivation = true;
}

// The chapter and its script

Routine UIBookCoverWindow::CoOpenBook() {
    // It runs on its own manager, so that closing this window cannot leave the book half unpacked.
    const auto unpacker = InternalBookResMgr::Get();
    RoutineHandle unpacking = unpacker->StartRoutine(unpacker->UnZipBookResources());
    co_await unpacking;
    ResLoader::LoadSceneAsync(EnumName(EDomain::Transition));
    co_await NextFrame();

    // An empty list is requested, and its reply handler calls GetChapterListFinished; a list that
    // is already here goes there at once.
    if (m_curBookInfo->m_listChapter.empty())
        HttpMsgReq::SendGetOfficalChapterListReq(m_curBookInfo->m_iId, 1, m_curBookInfo->m_iChapterCount);
    else
        GetChapterListFinished();
}

int UIBookCoverWindow::ChapterToOpen() const {
    if (!m_bIsTester) return m_curBookInfo->GetCurChapterId(true);
    const Shared<DataChapter> chapter = m_curBookInfo->GetChapterByNum(m_iTestChapterOrderNum);
    return chapter ? chapter->m_iId : 0;
}

void UIBookCoverWindow::GetChapterListFinished() {
    m_iReqProgress = std::max(m_iReqProgress, ChapterListKnown);
    // Also stored in the user data, since ReportLoading reads it from there. A tester's unknown
    // chapter number gives 0 and stops at the next line.
    const int chapterId = UserData().m_iCurChapterId = ChapterToOpen();
    if (chapterId < 1) return Log::Error("没找到章节id chapterList.Count ={0}", m_curBookInfo->m_listChapter.Count());

    // Must be read before the request goes out, as the reply handler creates the record for a new
    // book.
    const int initSource = m_curBookInfo->GetReadRecord() ? 0 : 1;
    HttpMsgReq::SendOpenOfficalBookReq(m_curBookInfo->m_iId, chapterId, int(m_ticketType), m_openSrouce, m_bIsTester,
                                       initSource, m_iBuyoutType, m_iBuyoutPrice);
}

void UIBookCoverWindow::OpenBookReqFinished(const std::string& script) {
    m_iReqProgress = std::max(m_iReqProgress, ScriptKnown);
    m_sScriptContent = script;
    ReportLoading(StageScript);
    if (Constant::editorMode)
        OnFirstChapterLoadFinished();
    else
        LoadConfig();
}

// The book's tables

void UIBookCoverWindow::LoadConfig() {
    resDownloadList = MakeShared<ResDownloadList>();
    const FileInfoList files = AddTables(*resDownloadList, m_curBookInfo->m_sGlobalName);
    resDownloadList->DownloadStart({this, [this, files] { OnConfigLoadFinished(files); }});
}

// Puts a frame between two attempts when AlertTitled returns false, so that failures do not follow
// each other without a pause.
Routine UIBookCoverWindow::LoadConfigLater() {
    co_await NextFrame();
    LoadConfig();
}

bool UIBookCoverWindow::CheckBookConfig(const FileInfoList& files) {
    bool isSound = true;
    // The &= does not stop at the first bad file, so one pass checks the whole list and deletes
    // every damaged table in it.
    for (const auto& file : files) isSound &= CheckTable(file->fileName);
    return isSound;
}

void UIBookCoverWindow::OnConfigLoadFinished(const FileInfoList& files) {
    if (CheckBookConfig(files)) return LoadAsset();
    if (RetryCount < SilentRetries) {
        Log::Error("配置有损坏，重新下载 {0}", ++RetryCount);
        return LoadConfig();
    }
    // Reached from the fourth bad check on. Choosing to retry leaves RetryCount at 3, so the next
    // bad check comes straight back here.
    if (!Dialogs::AlertTitled("^text_download_failed_title", "^text_download_failed",
                              {this, &UIBookCoverWindow::LoadConfig}, {this, &UIBookCoverWindow::CloseBook}))
        StartRoutine(LoadConfigLater());
}

// The chapter's first files

void UIBookCoverWindow::LoadAsset() {
    // The loading time reported later starts here, so it leaves out the chapter list, the script
    // and the book's tables.
    m_curBookInfo->m_iInitSourceStartTime = Time::Now();
    // A new list, so that the bar's share counts only the files added below, all of them before
    // DownloadStart.
    resDownloadList = MakeShared<ResDownloadList>();
    AddTables(*resDownloadList, "common");
    CheckFirstEndRecommend();
    m_bStartSyncResDownProgress = true;

    ResLoader::LoadBookParser();
    if (const auto reader = BookReaderMgr::Get()) {
        reader->OpenBook(m_curBookInfo->m_sGlobalName);
        reader->storyResLoader->SetProperty(m_curBookInfo->m_sGlobalName, m_sScriptContent);
        reader->storyResLoader->LoadChapterRes(m_curBookInfo->GetCurChapterOrderNum(), *resDownloadList);
    }
    resDownloadList->DownloadStart({this, &UIBookCoverWindow::OnFirstChapterLoadFinished});
}

void UIBookCoverWindow::CheckFirstEndRecommend() {
    const bool isLastChapter = m_curBookInfo->GetCurChapterOrderNum() == m_curBookInfo->m_iEngChapterCount;
    // The covers are fetched only with the last chapter, and only while the extra has not been
    // triggered; ids of unknown books are skipped.
    if (!isLastChapter || UserData().m_iIsTriggerChapterEndExtra == 1) return;
    for (const int bigBookId : WorldParam("first_end_recommend_book", List<int>()))
        if (const auto book = BookData().GetBookDataByBigId(bigBookId))
            resDownloadList->AddFile(Format("Books/{0}/bf/bf", book->m_sGlobalName));
}

void UIBookCoverWindow::OnFirstChapterLoadFinished() {
    // The download can end after the window has been closed, and then no scene may be loaded.
    if (!IsActiveSelf()) return;
    m_bLoadFinish = true;
    FootPrint::Get()->ReportFootPrintDelay(EFootPrint::step_990);
    StartRoutine(CoOnLoadFinished());
    ReportLoading(StageFiles);
}

Routine UIBookCoverWindow::CoOnLoadFinished() {
    // Sets the bar to full, and the wait lets that frame be drawn before the scene starts to load.
    SyncProgress();
    co_await EndOfFrame();

    DataOfficialBook& book = *m_curBookInfo;
    DataCenter::Get()->m_openingBookName = book.m_sGlobalName;
    // Times outside 0 to 600 are sent as 0: 45 goes out as 45, but 700 as 0.
    const int seconds = int(Time::Now() - book.m_iInitSourceStartTime);
    HttpMsgReq::SendOpenOfficalBookFinishReq(book.m_iId, book.GetCurChapterId(), book.m_iInitSource,
                                             seconds >= 0 && seconds <= LongestReportedLoad ? seconds : 0);
    FootPrint::Get()->ReportFootPrintDelay(EFootPrint::step_1000);
    LogReading(EBookLinkAction::start_read, book);
    book.m_iInitSource = 0;

    operation = LoadScene(EDomain::BookReader);
    operation->allowActivation = false;
}

// Relies on the chapter id that GetChapterListFinished stored and the script id that came with the
// open reply, so it belongs after both.
void UIBookCoverWindow::ReportLoading(int stage) const {
    TATools::SendChapterLoading(m_curBookInfo->m_sName, m_curBookInfo->m_iId, UserData().m_iCurChapterId,
                                UserData().m_iCurScriptId, stage);
}

// Leaving

Shared<SceneLoad> UIBookCoverWindow::LoadScene(EDomain scene) {
    const Shared<SceneLoad> load = ResLoader::LoadSceneAsync(EnumName(scene));
    load->completed.Add(this, [] { LoadTransitonManager::Get()->HideWindow<UIBookCoverWindow>(); });
    return load;
}

void UIBookCoverWindow::ReturnToLobby() {
    // Nothing that is still under way may carry on into the reading scene.
    isReturningHome = true;
    // This ends the opening's own routines, while the unpacking goes on under its manager.
    StopAllRoutines();
    resDownloadList->StopDownLoad();
    LoadScene(EDomain::Lobby);
}

void UIBookCoverWindow::OnClickPause() {
    // Keeps a second press, or one that follows CloseBook from the dialog, from reporting and
    // leaving twice.
    if (isReturningHome) return;
    TATools::SendBookHomeBtn();
    ReportBookClosed(ECloseReason::LeftWhileLoading, UserData().m_iCurBookId);
    const bool isReading = LevelStartor::Get()->domain == EDomain::BookReader;
    if (isReading) CountReturnToLobby();
    TATools::SendBookQuitChapter(isReading ? "Reading" : "Loading");
    ReturnToLobby();
    LogicMgr::Get()->m_adLogic->HideForceAdBanner();
    LogicMgr::Get()->m_BonusRewardLogic->mLastUpdateNewBookTaskId = 0;
}

void UIBookCoverWindow::CloseBook() {
    if (isReturningHome) return;
    ReportBookClosed(ECloseReason::OpeningFailed, m_curBookInfo->m_iId);
    ReturnToLobby();
}

void UIBookCoverWindow::OnFeedback() {
    UI::Get()->GetWindow<UIFeedbackWindow>()->ShowWindow(false);
    TATools::SendChapterLoadingFeedBack(m_curBookInfo->m_sName, m_curBookInfo->m_iId, UserData().m_iCurChapterId,
                                        UserData().m_iCurScriptId);
}

} // namespace Zandrel
