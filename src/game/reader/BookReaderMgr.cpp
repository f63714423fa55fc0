/*
 * Carries an open book from its tables to the lobby again. OpenBook fills the tables, and
 * PrepareAdShow leads to StartReading, at once or through the advertisement's callback.
 * StartReading loads the chapter into cmdMgr, then the story's state, and resumes at the saved
 * command if there is one. The saved state lives in storyData, which the restoring of the stage,
 * the read clock, the items and the role properties all share. The stage members roleMgr, sceneMgr
 * and bookCamera must be bound before reading, restoring or resetting.
 */
#include "game/reader/BookReaderMgr.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "game/activities/EPopUpType.h"
#include "game/activities/popups/LobbyPopupLogic.h"
#include "game/ads/AdFreeUILogic.h"
#include "game/ads/AdLogic.h"
#include "game/ads/UserLogic.h"
#include "game/ads/VideoManager.h"
#include "game/config/WorldParam.h"
#include "game/events/BonusRewardLogic.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/reader/BookNetMgr.h"
#include "game/reader/CurrentBook.h"
#include "game/reader/StaticActorDownloadLogic.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/roles/layered/StaticRoleData.h"
#include "game/reader/stage/BookCamera.h"
#include "game/reader/stage/BookSceneMgr.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/resources/FileSystemMgr.h"
#include "game/script/BookScriptParserList.h"
#include "game/shop/UIGiftLogic.h"
#include "game/storywindows/choices/UIBookOptionWindow.h"
#include "game/storywindows/lines/UIRoleTalkWindow.h"
#include "game/storywindows/things/UIStoryPropsWindow.h"
#include "game/tester/DebugTools.h"
#include "game/ui/UI.h"
#include "game/ui/transitions/LoadTransitonManager.h"

namespace Zandrel {
namespace {

constexpr int LayeredRoles = 1;
constexpr auto ChapterStartPlacement = "ChapterStart";

bool HasRemovedAds() {
    return UserData().GetPayIdBuyCount({DataCenterUser::RemoveAdPayId}) > 0;
}

// An operator other than "+" or "-" gives a sign of 0, so the count comes back unchanged. The sum
// is made in 64 bits before it is narrowed. Nothing stops it at zero: Apply(5, "-", 3) gives 2,
// and Apply(2, "-", 5) gives -3.
int Apply(int count, std::string_view op, int operand) {
    const int64_t sign = op == "+" ? 1 : op == "-" ? -1 : 0;
    return Numbers::Narrow(count + sign * operand);
}

// A script command is one line, so breaks in the preface become a backslash and an n. The pair
// "\r\n" is replaced first, or a stray "\r" would stay behind. A preface of two lines, A and B,
// signed C, gives: Preface A\nB|C.
std::string PrefaceLine(const DataOfficialBook& book) {
    const std::string preface = Strings::Replace(Strings::Replace(book.m_sPreface, "\r\n", "\n"), "\n", "\\n");
    return Format("Preface {0}|{1}\n", preface, book.m_sSign);
}

// Exactly nine decimal digits: "012345678" passes, while "12345678" and "12345678a" do not.
bool IsAtlasId(std::string_view fileName) {
    constexpr std::size_t Digits = 9;
    return fileName.size() == Digits && fileName.find_first_not_of("0123456789") == fileName.npos;
}

// The more arrows, the closer the camera. A text that is none of the three gives the caller's
// fallback.
ECameraDis RoleDistance(std::string_view zCameraR, ECameraDis otherwise) {
    if (zCameraR == ">>>R") return ECameraDis::Closeup;
    if (zCameraR == ">>R") return ECameraDis::Near;
    return zCameraR == ">R" ? ECameraDis::Far : otherwise;
}

} // namespace

REGISTER_COMPONENT(BookReaderMgr)

BookReaderMgr::BookReaderMgr()
    : netMgr(MakeShared<BookNetMgr>()),
      storyResLoader(MakeShared<BookResLoader>()),
      staticRoleData(MakeShared<StaticRoleData>()) {
    // A member inherited from a base, so it cannot stand in the initializer list above.
    storyData = MakeShared<StoryDataMgr>();
}

void BookReaderMgr::OnCreated() {
    SingletonObject::OnCreated();
    MakeCurrent();
    cmdMgr = OwnNode().GetOrAdd<BookScriptCmdMgr>();
}

// Logs only when the player quits from the reading scene with a book open. The first entry carries
// a read time of 0, the second the seconds of this sitting.
void BookReaderMgr::OnQuit() {
    const auto level = LevelStartor::Get();
    const auto book = CurrentBook();
    if (!level || level->domain != EDomain::BookReader || !book) return;
    LogReading(EBookLinkAction::exit_read, *book);
    LogReading(EBookLinkAction::data_upload, *book, curReadTime);
}

// Opening, reading and leaving

void BookReaderMgr::OpenBook(const std::string& bookName) {
    try {
        // With no current book the id of the book before stays.
        if (const auto book = CurrentBook()) mBookId = book->m_iBigBookId;
        Log::Info("打开书名:{0}", bookName);
        curReadTime = isShowScrollAnim = isCheckPCOption = 0;
        UIRoleTalkWindow::SetOffset(0);
        UIBookOptionWindow::SetOffset(0);
        // If this throws, the three parameters below keep the values they had, at first the
        // defaults of their declarations.
        LoadTables(bookName);
        mSaveStepThreshold = WorldParam("GameSaveStepThreshold", 50);
        preCmdsCount = WorldParam("pre_download_cmds", 20);
        preLoadRoleCmdsCount = WorldParam("pre_load_role_cmds", 100);
    } catch (const Error& error) {
        Log::Error("{0}", error.what());
    }
}

void BookReaderMgr::LoadTables(const std::string& bookName) {
    // A new loader for each book. It needs the book's name before the tables are asked for, as
    // staticRole is read through it.
    storyResLoader = MakeShared<BookResLoader>();
    storyResLoader->SetProperty(bookName, {});
    LoadScriptTables(bookName);
    if (const auto roles = storyResLoader->LoadConfig("staticRole"); roles && IsStaticRoleBook())
        staticRoleData->Load(roles->text);
    configChapterResList = {};
    LoadStoryTable(configChapterResList, bookName, "book_res_list");
    LoadStoryTable(configPayItemList, bookName, "pay_item");
    LoadStoryTable(configUIItemDic, bookName, "ui_res");
}

// With an advertisement, reading starts in OnWatchAdCallBack; without one, here. Just one of the
// two calls StartReading.
void BookReaderMgr::PrepareAdShow() {
    if (HasPreAd(CurrentBook(), UserData().m_iCurChapterId))
        VideoManager::Get()->StartInterstitialAd(ChapterStartPlacement, {this, &BookReaderMgr::OnWatchAdCallBack});
    else
        StartReading();
    // These marks are set in both cases, and after HasPreAd has put its question to the same user
    // logic.
    LogicMgr::Get()->m_userLogic->SetReadChapterToday();
    LogicMgr::Get()->m_userLogic->SetChapterBannerAd(-1);
}

void BookReaderMgr::StartReading() {
    // A book with no chapter number yet, 0 or less, starts at chapter 1.
    LoadChapter(std::max(1, BookData().GetChapterOrderNumByBookId(UserData().m_iCurBookId)));
    storyData->Load(mBookName);
    // An earlier clock is stopped first, as two running at once would count each second twice.
    m_readClock.Stop();
    m_readClock = StartRoutine(CountReadTime());
    // Needs both the chapter's commands and the loaded state. At index 0 there is nothing to
    // restore, and the chapter runs from its beginning.
    if (storyData->cmdIndex > 0) Resume();
    StartDownload(storyData->cmdIndex);

    DebugTools::m_bToolsOpenBook = false;
    if (UI::Get()) UI::Get()->ShowWindow<UIStoryPropsWindow>();
    ShowNewBookTask();
    cmdMgr->SetCanReading(true);
    LogicMgr::Get()->m_userLogic->ResetChapterForceAd();
    LogicMgr::Get()->m_LobbyPopupLogic->CheckPopUp(EPopUpType::ChapterStart);
    ISavedPrefs::SetBool(ISavedPrefs::lastAutoIntoBookSuccess, true, true);
}

void BookReaderMgr::Resume() {
    // The saved state is back before the line begins: that line saves, and the camera's move to it must be the last.
    const auto restore = [this] {
        // Reloaded before RestoreReadState, which reads everything it puts back from storyData.
        storyData->Reload();
        RestoreReadState();
        storyData->ChangeAllRoleAvatar();
    };
    cmdMgr->SetCurCmdIndex(storyData->cmdIndex, {this, restore});
    LogicMgr::Get()->m_GiftLogic->nextPayChoice = cmdMgr->GetNextPayOption();
    storyData->Reload();
}

// An empty field skips its step and leaves that part of the stage as it is. The scene and the
// camera are used without a check, so both must be bound.
void BookReaderMgr::RestoreReadState() {
    const StoryDataMgr& saved = *storyData;
    if (!saved.sceneName.empty()) sceneMgr->LoadBG(saved.sceneName, true, true);
    if (!saved.musicRes.empty()) storyResLoader->PlayMusic(saved.musicRes, 0, true);
    // The state keeps the effect's script name; the loader turns it into the name of the resource.
    if (!saved.shaderEffect.empty()) bookCamera->ChangeEffect(storyResLoader->GetEffectResName(saved.shaderEffect), 1);
    if (!saved.hangEffect.empty()) sceneMgr->LoadHangEffect(saved.hangEffect, true);

    // The cameras jump, as each glide would cut the one before it short.
    const bool isKnown = saved.lastDeep >= 0 && saved.lastDeep < int(ECameraDis::Count);
    // A saved number outside the enum, such as -1, falls back to Far instead of being cast.
    const ECameraDis distance = isKnown ? ECameraDis(saved.lastDeep) : ECameraDis::Far;
    bookCamera->All_MoveToDisImmediate(distance);
    // The name is put in lower case for the enum's parser. One that it does not know puts the
    // camera at the left, while an empty one does not move it.
    if (!saved.cameraPos.empty())
        bookCamera->MoveToScenePosImmediate(
            ParseEnum<EScenePos>(Strings::ToLower(saved.cameraPos)).value_or(EScenePos::left));
    // The role camera has a distance of its own only if the script gave one. With the scene saved
    // at Near, ">R" gives Far for the roles, and an empty or unknown text gives Near.
    const ECameraDis roleDistance = saved.zCameraR.empty() ? distance : RoleDistance(saved.zCameraR, distance);
    if (!saved.zCameraR.empty()) bookCamera->Role_MoveToDisImmediate(roleDistance);
    // The fast run framed whoever spoke last before the saved line, and jumps keep no side distance of their own.
    bookCamera->RestoreFramingImmediate(roleDistance);
    bookCamera->RestoreCloseUp(roleDistance, !saved.zCameraR.empty());
}

void BookReaderMgr::ShowNewBookTask() const {
    if (LogicMgr::Get()->m_BonusRewardLogic->mLastUpdateNewBookTaskId > 0)
        LogicMgr::Get()->m_BonusRewardLogic->ShowNewBookTask();
}

// Runs until m_readClock is stopped. It counts before it waits, so a second is counted when it
// begins: stopped after 2.5 seconds, it has counted 3. readTime goes on from the saved state,
// while curReadTime starts at 0 when a book is opened.
Routine BookReaderMgr::CountReadTime() {
    while (true) {
        storyData->readTime = Apply(storyData->readTime, "+", 1);
        ++curReadTime;
        co_await Seconds(1);
    }
}

void BookReaderMgr::ChapterEnd() {
    m_readClock.Stop();
}

void BookReaderMgr::CloseReadBookLogic() {
    // The state is saved before the book is reported closed, which also makes netMgr leave the
    // book.
    storyData->Save(true, false);
    TATools::SendAddReadTime(curReadTime);
    ReportBookClosed(ECloseReason::LeftReader, UserData().m_iCurBookId);
    CountReturnToLobby();
    TATools::SendBookQuitChapter("Reading");
    LoadTransitonManager::Get()->OnBackToLobby();
    LogicMgr::Get()->m_adLogic->HideForceAdBanner();
}

void BookReaderMgr::ResetBook() {
    roleMgr->Reset();
    cmdMgr->Reset();
}

// The camera and the reader are switched together. Music starts again from the name in the state,
// so a track changed meanwhile in storyData is the one heard.
void BookReaderMgr::SetBookCameraOnEnable(bool enable) {
    bookCamera->SetEnabled(enable);
    SetEnabled(enable);
    if (enable && !storyData->musicRes.empty()) storyResLoader->PlayMusic(storyData->musicRes, 0, true);
}

// Chapters

void BookReaderMgr::LoadChapter(int i) {
    // Set before the script is looked up, so it moves on even when loading fails: Replay then
    // tries the same chapter again, and LoadNextChapter the one after it.
    mCurChapterIndex = i;
    std::string script;
    if (!LoadChapterScript(i, script))
        return Log::Error("加载章节脚本信息失败 bookName={0}章节Index={1}", mBookName, i);
    // The preface goes in front of the script, as the first command of chapter 1. The book is
    // there, since LoadChapterScript has just found a chapter in it.
    if (const auto book = CurrentBook(); i == 1 && !book->m_sPreface.empty()) script.insert(0, PrefaceLine(*book));
    cmdMgr->LoadChapterScript(script, i);
}

void BookReaderMgr::LoadNextChapter() {
    LoadChapter(mCurChapterIndex + 1);
}

void BookReaderMgr::Replay() {
    LoadChapter(mCurChapterIndex);
}

// On failure the caller's string is left untouched. A missing book, a missing chapter and an empty
// script all count as failure.
bool BookReaderMgr::LoadChapterScript(int i, std::string& script) const {
    const auto book = CurrentBook();
    const Shared<DataChapter> chapter = book ? book->GetChapterByNum(i) : nullptr;
    if (!chapter || chapter->m_sScript.empty()) return false;
    script = chapter->m_sScript;
    return true;
}

// Gives an empty pointer when the chapter does not compile, and then leaves the story's state
// unloaded.
Shared<BookScriptCmdFrame> BookReaderMgr::StartParsing(int chapterId, const std::string& content) {
    const auto compiler = BookScriptParserList::Get();
    if (!compiler->ParseContent(mBookName, chapterId, content)) return {};
    storyData->Load(mBookName);
    return compiler->GetInitialFrame();
}

int BookReaderMgr::GetCurChapterIndex() const {
    return mCurChapterIndex;
}

int BookReaderMgr::GetCurCmdIndexByParyName(const std::string& partName, int remainLine) const {
    return cmdMgr->GetCurCmdIndexByParyName(partName, remainLine);
}

int BookReaderMgr::GetSaveThreshold() const {
    return mSaveStepThreshold;
}

int BookReaderMgr::GetReadTime() const {
    return storyData->readTime;
}

void BookReaderMgr::StartDownload(int index) {
    const Shared<BookScriptCmdFrame> frame = BookScriptParserList::Get()->GetInitialFrame();
    if (!frame) return;
    const auto& commands = frame->cmdList;
    // Takes the first command at or after the index: with commands 0, 4 and 9, index 5 starts at
    // 9. An index past the last command starts from the beginning.
    auto start = std::ranges::find_if(commands, [&](const auto& cmd) { return cmd->index >= index; });
    if (start == commands.end()) start = commands.begin();

    BookResLoader::Infos infos;
    for (const auto& cmd : std::ranges::subrange(start, commands.end())) {
        // A command names either one resource or a list of them; the list is asked for only when
        // there is no single one.
        if (const auto info = cmd->FetchResInfo())
            infos.push_back(*info);
        else
            infos.Append(cmd->FetchResInfos());
    }
    // The place in the list is the priority, so the resource needed first has 0.
    for (int priority = 0; priority < infos.Count(); ++priority) {
        // A resource is one file, or a folder with a template of the same name.
        const std::string& name = infos[priority].fileName;
        // For "a/b" this asks for "a/b" and "a/b/b", both with the same priority, as the name
        // alone does not tell which form exists.
        for (const std::string& form : {name, Concat(name, "/", Files::StemOf(name))})
            FileSystemMgr::Get()->TestDownloadFile(form, {this, &BookReaderMgr::OnDownloadFinished}, false, priority);
    }
}

// Successful downloads with an atlas name are passed on, to the roles that wait for them. Other
// results need nothing here.
void BookReaderMgr::OnDownloadFinished(Shared<DownloadFileInfo> downloadInfo) {
    if (downloadInfo->status == EResDownloadStatus::Success && IsAtlasId(downloadInfo->fileName))
        LogicMgr::Get()->m_SActorDownloadLogic->OnAtlasDownloadSuccess(downloadInfo->fileName);
}

// The advertisement before a chapter

bool BookReaderMgr::HasPreAd(const Shared<DataOfficialBook>& book, int chapterId) const {
    return book && !HasRemovedAds() && LogicMgr::Get()->m_userLogic->HasChapterStartAd(chapterId);
}

// The book must not be null here, unlike in the overload above. Lots are drawn from the second
// chapter on, and only when the chapter is read for the first time.
bool BookReaderMgr::HasPreAd(const Shared<DataOfficialBook>& book) const {
    constexpr int Certain = 100;
    const float probability = UserData().m_iAdPushProbability;
    if (book->GetCurChapterOrderNum() <= 1 || !book->GetReadRecord()->m_bFirstReadChapter) return false;
    if (HasRemovedAds() || probability == 0) return false;
    const int lot = Random::Range(1, Certain + 1);
    // The probability is a fraction, cut to whole percent: 0.25 becomes 25, so a lot of 25 shows
    // the advertisement and one of 26 does not. Below 0.01 it becomes 0, which no lot from 1 up
    // can meet.
    const float percent = std::trunc(probability * Certain);
    Log::Info("Random={0}, current={1}", lot, percent);
    return percent >= lot;
}

// The result is only reported; reading starts whatever it was, so a failed advertisement does not
// hold the player up.
void BookReaderMgr::OnWatchAdCallBack(EVideoResultType result) {
    HttpMsgReq::SendEndWatchVideoReq(ChapterStartPlacement, int(result), UserData().m_iCurBookId,
                                     UserData().m_iCurChapterId);
    LogicMgr::Get()->mAdFreeUILogic->CheckAdFreePrivilegeShow();
    StartReading();
}

// Roles

int BookReaderMgr::FindFirstRoleName(std::string_view text, std::string& roleName) const {
    // Only the text is put in lower case, so the names in the list must be so already. With "ann"
    // and "anna" listed, "Anna smiles" gives "anna". Without a match roleName keeps its value.
    const std::string lower = Strings::ToLower(text);
    const std::string* longest = nullptr;
    for (const std::string& name : GetRoleList())
        if (lower.starts_with(name) && (!longest || name.size() > longest->size())) longest = &name;
    if (!longest) return -1;
    roleName = *longest;
    return 0;
}

bool BookReaderMgr::IsUnknownPlayer(std::string_view roleName) const {
    return GetUnknownRoleList().Contains(Strings::ToLower(roleName));
}

// A book counts as old when its avatar table has at least one row.
bool BookReaderMgr::IsOldStoryBook() const {
    return !configAvatarEnList.values().empty();
}

bool BookReaderMgr::IsStaticRoleBook() const {
    const auto book = CurrentBook();
    return book && book->m_iRoleResType == LayeredRoles;
}

bool BookReaderMgr::IsMainPlayer(std::string_view roleName) const {
    return mMainPlayerNames.Contains(Strings::ToLower(roleName));
}

// The name must come in lower case, here and in RemoveMainPlayer, because IsMainPlayer looks for
// the lower-cased form. Both lists hold a name once, however often it is added.
void BookReaderMgr::AddMainPlayer(const std::string& roleName) {
    if (!mMainPlayerNames.Contains(roleName)) mMainPlayerNames.push_back(roleName);
    if (!IsPlayerChanged(roleName)) mPlayerChangedList.push_back(roleName);
}

// Losing the part marks a role as changed just as gaining it does.
void BookReaderMgr::RemoveMainPlayer(const std::string& roleName) {
    mMainPlayerNames.Remove(roleName);
    if (!IsPlayerChanged(roleName)) mPlayerChangedList.push_back(roleName);
}

bool BookReaderMgr::IsPlayerChanged(std::string_view roleName) const {
    return mPlayerChangedList.Contains(roleName);
}

void BookReaderMgr::RemovePlayerChanged(std::string_view roleName) {
    mPlayerChangedList.Remove(roleName);
}

// Items and properties

void BookReaderMgr::AddItem(std::string_view item, int count, std::string_view op) {
    // Reads the main player's count, applies the operator and writes the result: 3 with "-" and 1
    // becomes 2. The empty role name makes SetItem choose the main player.
    SetItem({}, item, Apply(ItemCount(item), op, count));
}

void BookReaderMgr::SetItem(std::string_view roleName, std::string_view item, int count) {
    if (const auto role = storyData->GetRole(roleName.empty() ? mMainPlayerName : roleName)) role->SetItem(item, count);
}

void BookReaderMgr::AddRoleProp(std::string_view role, std::string_view prop, int value, std::string_view op) {
    // FindRole may come back empty, and then nothing is changed.
    if (const auto found = storyData->FindRole(role)) found->SetProp(prop, Apply(found->GetProp(prop), op, value));
}

} // namespace Zandrel
