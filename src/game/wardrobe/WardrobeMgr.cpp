/*
 * Keeps the wardrobe's state around one avatar: it builds and frees the scene objects, files what
 * the service reports, and passes changes on to the command, catalogue, download and camera
 * objects. InitDisplayBase has to run first, since it creates the avatar that ParseInfo,
 * ChangeGender and the outfit functions use without a check. Outfits are kept by sex name, and the
 * avatar's current sex chooses which one is read or written. mInit says that the scene objects are
 * built and mIsSelf that the avatar is dressed as the player; Clear resets only the second,
 * Release both.
 */
#include "game/wardrobe/WardrobeMgr.h"

#include "game/activities/TaskLogic.h"
#include "game/config/Config.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/net/records/social/WardrobeRecords.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/profile/PlayerInfoLogic.h"
#include "game/resources/ResLoader.h"
#include "game/ui/transitions/LoadTransitonManager.h"
#include "game/ui/transitions/WindowTransitionManager.h"
#include "game/wardrobe/WardrobeConstant.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/camera/WardrobeCamera.h"
#include "game/wardrobe/commands/CommandInvoker.h"
#include "game/wardrobe/downloads/WardrobeDownloadMgr.h"
#include "game/wardrobe/model/EntityMgr.h"

namespace Zandrel {
namespace {

constexpr int ReportEverySeconds = 60;
constexpr const char* CameraTemplate = "System/Blueprint/Wardrobe/WardrobeCamera";

void CountNewItems(int count) {
    LogicMgr::Get()->m_TaskLogic->UpdateTask(ETaskKey::GetWardrobeKey, count, EFinishTaskType::add);
}

} // namespace

WardrobeMgr::WardrobeMgr()
    : mCommandMgr(std::make_unique<CommandMgr>()),
      mEntityMgr(std::make_unique<EntityMgr>()),
      mDownloadMgr(std::make_unique<WardrobeDownloadMgr>()),
      mZipInfoList(std::make_unique<List<WardrobeZipInfo>>()) {}

// Defined here rather than in the header, which only forward-declares the owned types: the
// unique_ptr members need them complete to delete them.
WardrobeMgr::~WardrobeMgr() = default;

// The counter is stopped first, so that the seconds not yet reported are still sent.
void WardrobeMgr::OnDestroyed() {
    StopTimeCounter();
    PersistentSingleton::OnDestroyed();
}

void WardrobeMgr::Enter(EWardrobeEnterSource source) {
    mEWardrobeEnterSource = source;
    LoadTransitonManager::Get()->ShowWindow("UIWardrobeLoadingWindow");
}

void WardrobeMgr::StartWardrobe() {
    TATools::SendNormalEvent(TAEventName::wardrobe_join);
    // A counter left from an earlier start is stopped, since two running at once would count each
    // second twice.
    mTimeCounter.Stop();
    mTimeCounter = StartRoutine(CountTime());
}

// Reports in full minutes and keeps the rest, which StopTimeCounter sends. A stay of 150 seconds
// gives two reports of 60 and one of 30.
Routine WardrobeMgr::CountTime() {
    while (true) {
        co_await Seconds(1);
        if (++wardrobeTime >= ReportEverySeconds) {
            TATools::SendAddWardrobeTime(ReportEverySeconds);
            wardrobeTime -= ReportEverySeconds;
        }
    }
}

void WardrobeMgr::StopTimeCounter() {
    mTimeCounter.Stop();
    if (wardrobeTime > 0) TATools::SendAddWardrobeTime(wardrobeTime);
    wardrobeTime = 0;
}

void WardrobeMgr::Exit() {
    const bool fromLobby = mEWardrobeEnterSource == EWardrobeEnterSource::Lobby;
    WindowTransitionManager::Get()->ExecuteTransition(fromLobby ? WindowTransitionDefine::WardrobeToLobby
                                                                : WindowTransitionDefine::WardrobeToProfile);
}

// The camera is only switched off and mInit stays set, so the next InitDisplayBase just switches
// it on again. Resetting mIsSelf lets the next InitImage dress the emptied avatar.
void WardrobeMgr::Clear() {
    ClearFilter();
    ChangeCameraClearFlags(WardrobeCamera::ClearColor);
    mSelectedStyleSet.clear();
    mSelectedTagSet.clear();
    mCommandMgr->Clear();
    if (mCharacter) mCharacter->Clear();
    if (mWardrobeCamera) mWardrobeCamera->OwnNode().SetActive(false);
    // Goes back to the saved sex, so that GetCurItemList gives the outfit that belongs to it.
    if (mCharacter) ChangeGender(SexOfName(mSaveWardrobeName));
    mIsSelf = false;
    StopTimeCounter();
}

void WardrobeMgr::Hide() {
    ClearCurItemList();
    if (mWardrobeCamera) mWardrobeCamera->OwnNode().SetActive(false);
}

void WardrobeMgr::Release() {
    ChangeCameraClearFlags(WardrobeCamera::ClearColor);
    mCommandMgr->Clear();
    if (mCharacter) mCharacter->Clear();
    if (mWardrobeCamera) mWardrobeCamera->Release();
    mIsSelf = false;
    WardrobePool::Get().Clear();
    // Makes the next InitDisplayBase run Init in full, which replaces the avatar and reads the
    // clicked items again.
    mInit = false;
}

// The next login fills them again from the service, as a fresh start does.
void WardrobeMgr::ForgetPlayer() {
    mCurItemDic.clear();
    mSaveWardrobeName.clear();
    ForgetLostBuy();
}

void WardrobeMgr::InitDisplayBase() {
    if (mInit) {
        if (mWardrobeCamera) mWardrobeCamera->OwnNode().SetActive(true);
        return;
    }
    WardrobeUtil::InitUtil();
    // Set before Init runs, so a call that comes back here during the build does not start a
    // second one.
    mInit = true;
    Init();
}

// The avatar is made anew each time, and observers added to the former one are not carried over.
// The clicked ids must be loaded before the catalogue is initialised with them.
void WardrobeMgr::Init() {
    if (!mWardrobeCamera) mWardrobeCamera = WardrobeCamera::Create(GetNode());
    mClickedItemIds = WardrobeUtil::LoadClickedStates();
    mCharacter = std::make_unique<Character>();
    mCharacter->SetSexType(ESexType::female);
    // Does nothing when the configured sex is female, as the avatar was just set to that; the
    // camera is scaled here only for another sex.
    ChangeGender(ESexType(WardrobeUtil::Param(WardrobeConstant::GENDER_DEFAULT_ID_KEY, int(ESexType::female))));
    mEntityMgr->Init(mClickedItemIds);
}

void WardrobeMgr::ChangeCameraClearFlags(int flags) {
    if (mWardrobeCamera) mWardrobeCamera->ChangeCameraClearFlags(flags);
}

ESexType WardrobeMgr::GetCharacterSexType() const {
    return mCharacter->GetSexType();
}

// Changes neither the clothes worn nor the saved sex name, but from here on GetCurItemList and
// SetCurItemList work on the outfit of the new sex.
void WardrobeMgr::ChangeGender(ESexType sex) {
    if (mCharacter->GetSexType() == sex) return;
    mCharacter->SetSexType(sex);
    if (mWardrobeCamera) mWardrobeCamera->SetCharacterScaleBySex(sex);
}

// Gives a reference into the dictionary, so what a caller changes through it changes the saved
// outfit. It stands for the sex at the time of the call; after ChangeGender the list has to be
// fetched again.
List<int>& WardrobeMgr::GetCurItemList() {
    return mCurItemDic.GetOrAdd(SexName(GetCharacterSexType()));
}

void WardrobeMgr::SetCurItemList(List<int> ids) {
    mCurItemDic.Set(SexName(GetCharacterSexType()), std::move(ids));
}

// Lists are compared in order, so {3, 1} against a saved {1, 3} counts as changed. While no sex
// name is saved, only the lists decide.
bool WardrobeMgr::GetItemIsChanged(const List<int>& ids) {
    if (ids != GetCurItemList()) return true;
    return !mSaveWardrobeName.empty() && mSaveWardrobeName != SexName(GetCharacterSexType());
}

// The avatar and the catalogue must be ready, as the reply sets the sex and the item counts. An
// outfit text that cannot be parsed becomes an empty list, and a sex name other than "male" is
// shown as female.
void WardrobeMgr::ParseInfo(GetUserWardrobeInfoRes& info) {
    info.curwardrobeDic.clear();
    for (const auto& [sexName, text] : info.curWardrobes)
        info.curwardrobeDic.Set(sexName, WardrobeUtil::ParseIdList(text).value_or(List<int>()));
    mSaveWardrobeName = info.curWardrobeName.empty() ? "female" : info.curWardrobeName;
    ChangeGender(info.curWardrobeName == "male" ? ESexType::male : ESexType::female);
    if (info.wardrobeList)
        for (const DataProp& prop : *info.wardrobeList)
            if (Item* item = GetItemById(prop.propId); item && !item->GetDeprecated()) item->SetCount(prop.propNum);
    // Needs curwardrobeDic, which the loop at the top filled from the reply's texts.
    FileOutfits(info);
    LogicMgr::Get()->m_PlayerInfoLogic->UpdatePlayerScore(info.wardrobeScore);
    WardrobeUtil::mTicketDeductionDiamond = info.diamondForProp;
    for (const WardrobeZipInfo& zip : info.zipDownloadList)
        if (zip.downloadType == 1) mZipInfoList->push_back(zip);
    CountNewItems(info.getNewWardrobeNum);
    UserData().m_iWardrobeCount += info.getNewWardrobeNum;
    TATools::SendWardrobeClothNum(info.getNewWardrobeNum);
    // A waiting share takes over here: the defaults below are not filed, and the loading stage is
    // not moved on.
    if (IsShareWaiting()) return RunShareSteps();
    List<int>& saved = GetCurItemList();
    // Written through the reference, so the defaults become the saved outfit of this sex and later
    // comparisons are made against them.
    if (saved.empty()) saved = WardrobeUtil::GetDefaultItemIds(GetCharacterSexType());
    // Set last, because the loading window waits for this stage and may go on once it is reached.
    mCurSegmentStage = int(EWardrobeSegment::DownLoadZip);
}

// Each outfit takes the defaults of its own sex in place of withdrawn items, so that a male outfit never gets a
// female default.
void WardrobeMgr::FileOutfits(const GetUserWardrobeInfoRes& info) {
    const List<std::string>& defaultMenus = WardrobeUtil::GetDefaultMenuNames(ESexType::female);
    for (const auto& [sexName, ids] : info.curwardrobeDic) {
        const ESexType sex = SexOfName(sexName);
        // Starts from an empty list, so the reply replaces the outfit of this sex, while a sex it
        // does not mention keeps its own. If 8 is withdrawn from a menu whose default is 2, and 9
        // is unknown, {5, 8, 9} is filed as {5, 2}.
        List<int>& outfit = mCurItemDic.Set(sexName, {});
        for (int id : ids) {
            const Item* item = GetItemById(id);
            if (!item) continue;
            if (!item->GetDeprecated()) {
                outfit.push_back(id);
            } else if (defaultMenus.Contains(item->GetMenuName())) {
                outfit.push_back(WardrobeUtil::Param(WardrobeUtil::DefaultItemKey(item->GetMenuName(), sex)));
            }
        }
    }
}

const List<WardrobeZipInfo>& WardrobeMgr::GetZipInfoList() const {
    return *mZipInfoList;
}

// Both ends of the id range count as wardrobe items. An id in the range that the catalogue does
// not know changes no item or score, but still enters the player's total, the task and the
// statistics.
void WardrobeMgr::AddItem(int itemId, int count, bool isNotice) {
    if (itemId < WardrobeConstant::FIRST_ITEM_ID || itemId > WardrobeConstant::LAST_ITEM_ID) return;
    if (Item* item = GetItemById(itemId)) {
        PlayerInfoLogic& score = *LogicMgr::Get()->m_PlayerInfoLogic;
        const int before = score.GetPlayerScore();
        item->SetCount(item->GetCount() + count);
        score.UpdatePlayerScore(before + item->GetStar());
    }
    UserData().m_iWardrobeCount += count;
    TATools::SendWardrobeClothNum(count);
    if (isNotice) EventComponent::Get()->Fire(this, WardrobeGetItemEventArgs::Create(itemId));
    CountNewItems(count);
}

// Adds one piece for each entry, so an id listed twice counts twice, and fires no event.
void WardrobeMgr::AddItemList(const List<int>& ids) {
    for (int id : ids) AddItem(id, 1, false);
}

Item* WardrobeMgr::GetItemById(int id) const {
    return mEntityMgr->GetItemById(id);
}

void WardrobeMgr::RecordClickedState(int itemId) {
    // Written out only when the id is new to the set, so repeated clicks on an item cost no
    // further save.
    if (mClickedItemIds.insert(itemId).second) WardrobeUtil::SaveClickedStates(mClickedItemIds);
}

void WardrobeMgr::SetFilter(const WardrobeFilter& filter) {
    mSelectedStyleSet = filter.styles;
    mSelectedTagSet = filter.tags;
    mFilterLogic = filter.logic;
}

// The And/Or logic is left as it was, which does no harm to IsHaveFilter, as that looks only at
// the two sets.
void WardrobeMgr::ClearFilter() {
    mSelectedStyleSet.clear();
    mSelectedTagSet.clear();
    mEntityMgr->ClearNotice();
}

// Works on the filter passed in, not the stored one, so a choice can be tried out before SetFilter
// keeps it.
List<Menu*> WardrobeMgr::GetFilterFirstMenuList(const WardrobeFilter& filter) {
    return mEntityMgr->GetFirstMenusWithMatchingItem(filter);
}

void WardrobeMgr::Undo() {
    mCommandMgr->Undo();
}

void WardrobeMgr::Redo() {
    mCommandMgr->Redo();
}

// Takes the avatar by reference, so it must exist by now. The dressing code passes true for
// `cannotUndo`, whereas RemoveItem below passes false.
void WardrobeMgr::ExecuteChangeItem(Item& item, bool cannotUndo) {
    mCommandMgr->ChangeItem(*mCharacter, item, cannotUndo);
}

void WardrobeMgr::RemoveItem(Item& item) {
    mCommandMgr->RemoveItem(*mCharacter, item, false);
}

void WardrobeMgr::ExecuteEmptyCommand() {
    mCommandMgr->Emptying(*mCharacter);
}

void WardrobeMgr::AddCommandObserver(ICommandObserver* observer) {
    mCommandMgr->AddObserver(observer);
}

void WardrobeMgr::RemoveCommandObserver(ICommandObserver* observer) {
    mCommandMgr->RemoveObserver(observer);
}

// Without an avatar the observer is dropped silently, so it has to be added after InitDisplayBase.
// Command and menu observers can be added earlier, as their managers are made in the constructor.
void WardrobeMgr::AddCharacterObserver(ICharacterObserver* observer) {
    if (mCharacter) mCharacter->AddObserver(observer);
}

void WardrobeMgr::RemoveCharacterObserver(ICharacterObserver* observer) {
    if (mCharacter) mCharacter->RemoveObserver(observer);
}

void WardrobeMgr::AddMenuObserver(IMenuFilterObserver* observer) {
    mEntityMgr->AddObserver(observer);
}

void WardrobeMgr::RemoveMenuObserver(IMenuFilterObserver* observer) {
    mEntityMgr->RemoveObserver(observer);
}

const List<Menu*>& WardrobeMgr::GetLevel1Menu() const {
    return mEntityMgr->GetLevel1Menu();
}

List<Menu*> WardrobeMgr::GetAllMenu() const {
    return mEntityMgr->GetAllMenu();
}

Menu* WardrobeMgr::GetMenuByName(std::string_view name) const {
    return mEntityMgr->GetMenuByName(name);
}

// This and the two list functions below can be called before the avatar exists and then give null
// or an empty list.
WardrobeComponent* WardrobeMgr::GetCharacterComponent(std::string_view menuName) const {
    return mCharacter ? mCharacter->GetComponent(menuName) : nullptr;
}

List<WardrobeComponent*> WardrobeMgr::GetAllCharacterComponents() const {
    return mCharacter ? mCharacter->GetAllComponents() : List<WardrobeComponent*>();
}

List<WardrobeComponent*> WardrobeMgr::GetWearingComponents() const {
    return mCharacter ? mCharacter->GetWearingComponents() : List<WardrobeComponent*>();
}

void WardrobeMgr::ClearCharacter() {
    if (mCharacter) mCharacter->Clear();
}

void WardrobeMgr::CalculatePrices() {
    if (mCharacter) mCharacter->CalculatePrices();
}

void WardrobeMgr::AddDownLoadObserver(Action<EResDownloadStatus, const std::string&> observer) {
    mDownloadMgr->AddObserver(std::move(observer));
}

// Removal goes by the owning object, not by the callback that was added, so the caller needs to
// keep only the owner.
void WardrobeMgr::RemoveDownLoadObserver(const Object* owner) {
    mDownloadMgr->RemoveObserver(owner);
}

void WardrobeMgr::StartDownLoadAll() {
    mDownloadMgr->StartDownLoad();
}

void WardrobeMgr::StopDownLoadAll() {
    mDownloadMgr->StopDownLoad();
}

// Like the other camera functions here, does nothing while there is no camera; the request is not
// kept for later.
void WardrobeMgr::Preview() {
    if (mWardrobeCamera) mWardrobeCamera->MoveToPreviewPos();
}

void WardrobeMgr::ClosePreview() {
    if (mWardrobeCamera) mWardrobeCamera->MoveToNormal();
}

void WardrobeMgr::ChangeEffectLevel(int level) {
    if (mWardrobeCamera) mWardrobeCamera->ChangeEffectLevel(level);
}

// GetRoleTexture and GetRoleTextureByItemList call this before they dress the avatar, so the
// setting is in place when the picture is taken.
void WardrobeMgr::SetCharacterEffectActive(bool active) {
    if (mWardrobeCamera) mWardrobeCamera->SetEffectActive(active);
}

} // namespace Zandrel
