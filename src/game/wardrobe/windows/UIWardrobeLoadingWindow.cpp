/*
 * Takes the player into the wardrobe through a fixed chain of segments while a progress bar
 * climbs. LoadDataAsync starts each segment and moves on when that segment has called Complete and
 * the gate of the next one is open. Some gates compare the stage kept in WardrobeMgr, which the
 * information reply and the file downloads push forward. The scene is loaded early but held
 * inactive until Finish lets it in. StopLoading breaks the chain off, for the back button and for
 * Abandon.
 */
#include "game/wardrobe/windows/UIWardrobeLoadingWindow.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/config/Texts.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/device/PerfManager.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/NativeShareController.h"
#include "game/resources/FileSystem.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResDownloadList.h"
#include "game/resources/ResDownloadMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/lists/FileList.h"
#include "game/social/feedback/UIFeedbackWindow.h"
#include "game/ui/UI.h"
#include "game/ui/transitions/LoadTransitonManager.h"
#include "game/ui/transitions/WindowTransitionManager.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/camera/WardrobeCamera.h"
#include "game/wardrobe/downloads/WardrobeDownloadZip.h"

namespace Zandrel {
namespace {

constexpr int MenuPicturePriority = 255;
// Together these let a waiting bar creep by at most about one percent a second.
constexpr float CreepPercent = 0.02f;
constexpr float CreepSeconds = 0.02f;
constexpr float BackToProfileSeconds = 0.5f;
constexpr float EffectSettleSeconds = 0.2f;

WardrobeMgr& Manager() {
    return *WardrobeMgr::Get();
}

} // namespace

REGISTER_COMPONENT(UIWardrobeLoadingWindow)

int UIWardrobeLoadingWindow::GetNextSegment(int segment) {
    // This table alone sets the order. A segment's number is also the percentage at which the bar
    // stands when it begins, so the numbers have to rise along the table.
    static constexpr int order[] = {Start,         ResetAsync,         LoadConfigAsync, DownLoadMenuResourcesAsync,
                                    GetInfoAsync,  DownLoadZip,        LoadSceneAsync,  LoadMainResourcesAsync,
                                    LoadIconAsync, LoadCharacterAsync, LoadUIAsync,     End};
    for (int i = 0; i + 1 < int(std::size(order)); ++i)
        if (order[i] == segment) return order[i + 1];
    // End, and a number that is not in the table, both lead to End.
    return End;
}

// Asks about the segment to come, not the running one. Segments without a gate need only the
// running one to be complete.
bool UIWardrobeLoadingWindow::CheckEnterSegment(int segment) {
    switch (segment) {
        case DownLoadZip: return CheckLoadZipAsync();
        case LoadIconAsync: return CheckLoadIconAsync();
        case LoadUIAsync: return CheckEnterUIAsync();
        default: return true;
    }
}

// The manager has applied the wardrobe information.
bool UIWardrobeLoadingWindow::CheckLoadZipAsync() {
    // The gates test for equality, so a stage that has already moved on to another value keeps the
    // bar waiting just as one that lags does.
    return Manager().CurSegmentStage() == DownLoadZip;
}

// The worn outfit's files are here.
bool UIWardrobeLoadingWindow::CheckLoadIconAsync() {
    return Manager().CurSegmentStage() == LoadIconAsync;
}

// The icons are here.
bool UIWardrobeLoadingWindow::CheckEnterUIAsync() {
    return Manager().CurSegmentStage() == LoadUIAsync;
}

void UIWardrobeLoadingWindow::OnCreated() {
    BaseLoadingWindow::OnCreated();
    btnBack->onClick.Add(this, &UIWardrobeLoadingWindow::OnClickBackBtn);
    btnFeedBack->onClick.Add(this, &UIWardrobeLoadingWindow::OnClickFeedbackBtn);
}

void UIWardrobeLoadingWindow::Show() {
    // What an earlier run left is cleared here: an old operation would make the back button take
    // the path for a scene under way, and a set mForcedStop would end LoadDataAsync at once.
    operation = nullptr;
    btnBack->GetNode()->SetActive(false);
    btnFeedBack->GetNode()->SetActive(false);
    targetProgress = currentProgress = 0;
    mForcedStop = false;
    SetProgress(0);
    BaseLoadingWindow::Show();
    Adaptation();
}

void UIWardrobeLoadingWindow::Adaptation() {
    constexpr float DesignHeight = 1920, DesignRatio = 1.7777778f, TallRise = 736.36365f;
    const float s = UI::SCREEN_HEIGHT / DesignHeight;
    skeletonGraphicBg->GetNode()->SetLocalScale({s, s, 1});
    skeletonGraphicLight->GetNode()->SetLocalScale({s, s, 1});
    // The table stands on the floor of the room: on a squat screen it shrinks with it, on a tall one it rises.
    const float ratio = UI::SCREEN_HEIGHT / UI::SCREEN_WIDTH;
    // The designed height is remembered once, because the position is overwritten below and a
    // second Show would otherwise shift an already shifted table.
    if (!m_tableY) m_tableY = skeletonGraphicTable->GetNode()->AnchoredPosition().y;
    Vec2 table = skeletonGraphicTable->GetNode()->AnchoredPosition();
    if (ratio < DesignRatio) {
        skeletonGraphicTable->GetNode()->SetLocalScale({s, s, 1});
        // On a screen of 1080 by 1440, s is 0.75, so a table designed at -400 goes to -300.
        table.y = *m_tableY * s;
    } else {
        // On a screen of 1080 by 2400 the ratio is about 2.222, which is 0.444 above the design,
        // so the table rises by about 327. At exactly the design ratio it does not move.
        table.y = *m_tableY + (ratio - DesignRatio) * TallRise;
    }
    skeletonGraphicTable->GetNode()->SetAnchoredPosition(table);
}

void UIWardrobeLoadingWindow::EntryAnimation() {
    using Handler = void (UIWardrobeLoadingWindow::*)();
    const std::pair<Ref<SkeletonGraphic>, Handler> animations[] = {
        {skeletonGraphicBg, &UIWardrobeLoadingWindow::OnBgAnimationComplete},
        {skeletonGraphicTable, &UIWardrobeLoadingWindow::OnTableAnimationComplete},
        {skeletonGraphicLight, &UIWardrobeLoadingWindow::OnLightAnimationComplete}};
    for (const auto& [skeleton, handler] : animations) {
        // A graphic without a skeleton is skipped here and again in Idle, and loading goes on
        // without its animation.
        if (!skeleton->HasSkeleton()) continue;
        skeleton->Play(mEntryAnimationName)->OnComplete.Add(this, handler);
    }
}

void UIWardrobeLoadingWindow::OnBgAnimationComplete() {
    Idle(skeletonGraphicBg);
}

void UIWardrobeLoadingWindow::OnTableAnimationComplete() {
    Idle(skeletonGraphicTable);
}

void UIWardrobeLoadingWindow::OnLightAnimationComplete() {
    Idle(skeletonGraphicLight);
}

// Only the end of the entry gives way to the idle loop.
void UIWardrobeLoadingWindow::Idle(const Ref<SkeletonGraphic>& skeleton) {
    if (!skeleton || !skeleton->HasSkeleton()) return;
    // The name on track 0 is compared so that a completion reported while another animation plays
    // does not restart the idle loop.
    const Shared<TrackEntry> current = skeleton->Tracks().Current(0);
    if (current && current->animation && current->animation->name == mEntryAnimationName)
        skeleton->Play(mIdleAnimationName, true);
}

void UIWardrobeLoadingWindow::OnShowAnimFinish() {
    BaseLoadingWindow::OnShowAnimFinish();
    if (!wardrobeDownloadZip) wardrobeDownloadZip = OwnNode().GetOrAdd<WardrobeDownloadZip>();
    ResDownloadMgr::Get()->ChangeDownloadTagAndClear(EnumName(EDomain::Wardrobe));
    // The stage is put back before the routine starts, because one left over from an earlier visit
    // could open a gate too soon.
    Manager().CurSegmentStage(ResetAsync);
    EntryAnimation();
    mLoadingCoroutine = StartRoutine(LoadDataAsync());
}

void UIWardrobeLoadingWindow::OnFrame() {
    // Unscaled time is counted, so a slowed or paused game clock does not put off the way out.
    mLoadingTime += Time::UnscaledDelta();
    if (mLoadingTime > mBackBtnShowTime && !btnBack->GetNode()->IsActiveSelf()) {
        btnBack->GetNode()->SetActive(true);
        btnFeedBack->GetNode()->SetActive(true);
    }
}

void UIWardrobeLoadingWindow::SetProgress(float percent) {
    imgProgress->SetValueWithoutNotify(percent / 100);
    // The fraction is cut off, not rounded: 34.98 shows as 34%.
    txtProgress->SetText(Concat(int(percent), "%"));
}

Routine UIWardrobeLoadingWindow::LoadDataAsync() {
    int current = Start;
    int next = GetNextSegment(current);
    while (!mForcedStop) {
        // Cleared before the segment starts, since several segments call Complete within the call
        // and a later reset would lose that.
        m_segmentDone = false;
        LoadSegmentAsync(current);
        targetProgress = float(next);
        while (currentProgress < targetProgress) {
            if (mForcedStop) co_return;
            if (m_segmentDone && CheckEnterSegment(next)) {
                currentProgress = std::min(currentProgress + 1, targetProgress);
                SetProgress(currentProgress);
                co_await NextFrame();
            } else {
                currentProgress = std::min(currentProgress + CreepPercent, targetProgress);
                SetProgress(currentProgress);
                co_await Seconds(CreepSeconds);
            }
        }
        // The creep can reach the target before the work is done; the bar then stands still here
        // until the segment is complete and the gate opens.
        while (!(m_segmentDone && CheckEnterSegment(next))) {
            if (mForcedStop) co_return;
            co_await NextFrame();
        }
        current = next;
        next = GetNextSegment(current);
        if (current == End) co_return Finish();
    }
}

void UIWardrobeLoadingWindow::LoadSegmentAsync(int segment) {
    switch (segment) {
        case ResetAsync: return ResetData();
        case DownLoadMenuResourcesAsync: return DownLoadMenuResources();
        case GetInfoAsync: return GetWardrobeInfoAsync();
        case DownLoadZip: return LoadZipAsync();
        case LoadSceneAsync:
            operation = ResLoader::LoadSceneAsync(EnumName(EDomain::Wardrobe));
            // The scene may load in the background but must not take over yet. Complete follows at
            // once, so the bar does not wait for it, and Finish releases it.
            operation->allowActivation = false;
            return Complete();
        case LoadMainResourcesAsync: return LoadFiles(true);
        case LoadIconAsync: return LoadFiles(false);
        case LoadCharacterAsync: m_character = StartRoutine(LoadCharacter()); return;
        // Start, LoadConfigAsync and LoadUIAsync have no work of their own and only move the bar.
        default: return Complete();
    }
}

// The reply's handler moves the stage to 35, which lets the bar on.
void UIWardrobeLoadingWindow::GetWardrobeInfoAsync() {
    // Complete here means only that the request went out. An answer without success never reaches
    // ParseInfo, so it does not open the gate and the bar stays below the zip download.
    HttpMsgReq::SendGetUserWardrobeInfo();
    Complete();
}

void UIWardrobeLoadingWindow::LoadZipAsync() {
    wardrobeDownloadZip->StartDownload({this, &UIWardrobeLoadingWindow::Complete});
}

void UIWardrobeLoadingWindow::ResetData() {
    Manager().Release();
    Manager().InitDisplayBase();
    // Without a share controller only the photo texts are left out.
    if (const auto share = NativeShareController::Get())
        share->SetSavePhotoTips(Text("^text_wardrobe_saved"), Text("^text_wardrobe_save_photo_success_content"),
                                Text("^text_wardrobe_save_photo_fail_title"),
                                Text("^text_wardrobe_save_photo_fail_content"), Text("^text_switch_function"));
    Complete();
}

void UIWardrobeLoadingWindow::DownLoadMenuResources() {
    const List<Menu*> menus = Manager().GetAllMenu();
    needDownloadMenuIconCount = menus.Count();
    // With no menus no arrival would ever count down to zero, so the segment completes here.
    if (needDownloadMenuIconCount == 0) return Complete();
    const FileSystemMgr::OnFileDone arrived{this, [this](const std::string&) {
                                                if (--needDownloadMenuIconCount == 0) Complete();
                                            }};
    for (const Menu* menu : menus) {
        const std::string picture = "lobby/wardrobe/menu/" + menu->GetResName();
        if (menu->GetLayer() == 1) {
            // The extra background picture is counted before it is requested. Since the menus were
            // counted up front as well, a file that arrives at once cannot bring the count to zero
            // early: three menus, one of them on layer 1, wait for four arrivals.
            ++needDownloadMenuIconCount;
            FileSystemMgr::Get()->LoadFileFromLobby(picture + "back", arrived, MenuPicturePriority);
        }
        FileSystemMgr::Get()->LoadFileFromLobby(picture, arrived, MenuPicturePriority);
    }
}

void UIWardrobeLoadingWindow::LoadFiles(bool outfit) {
    FileInfoList files;
    const FileList& list = FileSystemMgr::Get()->wardrobeFileSystem()->NetList();
    if (outfit)
        list.CollectWardrobeCurItemRes(Manager().GetCurItemList(), files);
    else
        list.CollectWardrobeIconRes(files);
    // Held in a member so that StopLoading can halt the download.
    mResDownloadList = MakeShared<ResDownloadList>();
    for (const Shared<FileSystemInfo>& file : files) mResDownloadList->AddFile(file->fileName);
    // The stage named here is the one that the next gate waits for: the outfit's files open
    // LoadIconAsync, the icons open LoadUIAsync.
    const int stage = outfit ? LoadIconAsync : LoadUIAsync;
    mResDownloadList->DownloadStart({this, [this, stage] {
                                         Manager().CurSegmentStage(stage);
                                         Complete();
                                     }});
}

// A slow device dresses the avatar without its stars; any other lets the stars settle for a moment first.
Routine UIWardrobeLoadingWindow::LoadCharacter() {
    // Without a PerfManager the device counts as slow.
    const bool low = !PerfManager::Get() || PerfManager::Get()->GetPerformanceLevel() == EPerfLevel::Low;
    if (!low) {
        Manager().LoadCharacterEffect();
        co_await Seconds(EffectSettleSeconds);
        Manager().SetCharacterEffectActive(true);
    }
    Manager().InitImage();
    Complete();
}

void UIWardrobeLoadingWindow::Finish() {
    Manager().ChangeCameraClearFlags(WardrobeCamera::ClearDepth);
    // The listener is added before activation is allowed, so the completion cannot slip by unheard
    // and leave this window up. The operation exists by now, because LoadSceneAsync comes before
    // End in the table.
    operation->completed.Add({this, [] { LoadTransitonManager::Get()->HideWindow<UIWardrobeLoadingWindow>(); }});
    operation->allowActivation = true;
    DownloadAllRes();
    Manager().StartWardrobe();
}

// What the outfit and the icons did not need goes on arriving behind the wardrobe.
void UIWardrobeLoadingWindow::DownloadAllRes() {
    Manager().StartDownLoadAll();
}

void UIWardrobeLoadingWindow::StopLoading() {
    // The character routine runs apart from the main one and has to be stopped by itself.
    mLoadingCoroutine.Stop();
    m_character.Stop();
    mForcedStop = true;
    if (mResDownloadList) mResDownloadList->StopDownLoad();
    Manager().StopDownLoadAll();
}

// Nothing is left to load for: the scene that comes next is not the wardrobe's.
void UIWardrobeLoadingWindow::Abandon() {
    StopLoading();
    LoadTransitonManager::Get()->HideWindow<UIWardrobeLoadingWindow>();
}

void UIWardrobeLoadingWindow::OnClickBackBtn() {
    StopLoading();
    // Once the scene load has begun, its hold is lifted and the transition leads back to the
    // profile. Before that the lobby is asked to show its profile page, and this window stays up
    // for another half second of real time.
    if (operation) {
        operation->allowActivation = true;
        WindowTransitionManager::Get()->ExecuteTransition(WindowTransitionDefine::WardrobeBackToProfile);
        return;
    }
    if (const auto lobby = UI::Get()->FindWindow<UILobbyWindow>())
        lobby->OnClickBottomBtn(ELobbyBottomBtnType::Profile, true);
    Delay::AfterRealSeconds(BackToProfileSeconds,
                            {LoadTransitonManager::Get().Get(),
                             [] { LoadTransitonManager::Get()->HideWindow<UIWardrobeLoadingWindow>(); }});
}

// Loading is not stopped here; it goes on while the feedback window is open.
void UIWardrobeLoadingWindow::OnClickFeedbackBtn() {
    if (const auto feedback = UI::Get()->GetWindow<UIFeedbackWindow>()) feedback->ShowWindow(false);
}

} // namespace Zandrel
