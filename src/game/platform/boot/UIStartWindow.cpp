/*
 * Runs the boot from a table of steps. One routine walks the table, starting each step's work and
 * setting the bar's target, while OnFrame moves the bar towards that target. Work that ends later
 * reports back by moving the login's node, here through Reach or elsewhere through the login and
 * the replies. The routine goes on when bar, node and the step's own condition agree. Abandoning
 * the boot blocks both the routine and the late reports. Beside this the window times the steps,
 * shows the remembered cover, and fades out at the end.
 */
#include "game/platform/boot/UIStartWindow.h"

#include "engine/canvas/Canvas.h"
#include "engine/motion/Tweens.h"
#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/hotfix/FrameworkFix.h"
#include "game/kernel/GlobalObject.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/device/PerfManager.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/NewLobbyLogic.h"
#include "game/lobby/covers/UIBigCoverPanel.h"
#include "game/net/HttpMsgReq.h"
#include "game/platform/LoginLogic.h"
#include "game/platform/TATools.h"
#include "game/platform/ThirdSDK.h"
#include "game/platform/boot/BootFiles.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/install/InternalResUpdate.h"
#include "game/social/feedback/UIFeedbackWindow.h"
#include "game/social/notice/NoticeLogic.h"
#include "game/ui/UI.h"
#include "game/ui/transitions/LoadTransitonManager.h"

namespace Zandrel {

REGISTER_COMPONENT(UIStartWindow)

namespace {

constexpr float SecondsUntilFeedback = 20;
constexpr float CoverFadeSeconds = 0.75f;
/// The placeholder's name goes first, before it can cross the cover's own title.
constexpr float LogoFadeSeconds = 0.2f;
constexpr float FadeOutSeconds = 0.3f;
constexpr int CoverPriority = 254;
/// The background is drawn at half the screen's size.
constexpr float BackgroundScale = 2;

/// The title positions that would meet the bar give way to this one, enlarged.
constexpr int SafeTitlePosition = 8;
constexpr float SafeTitleScale = 1.2f;
const List<int> s_movedTitlePositions{0, 7, 8, 9};

void CheckHotfix() {
    Util::LogProgress("CheckHotfix");
}

} // namespace

// One row of the boot. The rows are filled by field name, which C++ allows only in the order of
// declaration, so new fields must keep to the order used in the table. A field left out means no
// work, a wait for the node, no further condition, or an unchanged tip.
struct UIStartWindow::Step {
    ELoginProcess reported;
    /// The percentage at which the bar waits.
    ELoginProcess target;
    // A plain function pointer, so only lambdas without captures fit; the window comes in as the
    // argument.
    void (*work)(UIStartWindow& window) = nullptr;
    /// Whether the login's node must equal the target.
    bool waitsForNode = true;
    // Asked repeatedly until it holds, so it should be cheap and change nothing.
    bool (*waitsFor)(UIStartWindow& window) = nullptr;
    const char* tip = nullptr;
};

// Each row's target is the next row's reported node, so a step put in between changes its
// neighbour too. The targets must rise as numbers: the bar never moves down, and a target below it
// would hold the boot for good.
List<UIStartWindow::Step> UIStartWindow::Steps() {
    using enum ELoginProcess;
    using Process = ELoginProcess;
    using Window = UIStartWindow;
    return {
        {.reported = Start,
         .target = Process::InitGame,
         .work = [](Window& w) { w.InitDevice(); },
         .tip = "^text_loading_init"},
        {.reported = Process::InitGame, .target = Process::InitFileSystem, .work = [](Window& w) { w.InitGame(); }},
        {.reported = Process::InitFileSystem,
         .target = GetUpdateStatus,
         .work = [](Window& w) { w.InitFileSystem(); },
         .waitsForNode = false,
         .waitsFor = [](Window&) { return FileSystemMgr::Get() && FileSystemMgr::Get()->IsReady(); }},
        {.reported = GetUpdateStatus,
         .target = DownLoadInternalFinished,
         .work = [](Window& w) { w.DownloadBookSpineCover(); },
         .waitsForNode = false,
         .tip = "^text_loading_check_resources"},
        {.reported = DownLoadInternalFinished,
         .target = DownLoadOhter,
         .waitsForNode = false,
         .tip = "^text_loading_loading_resources"},
        {.reported = DownLoadOhter,
         .target = UnzipConfig,
         .work = [](Window& w) { w.m_files->StartLoader(); },
         .waitsForNode = false,
         .waitsFor = [](Window& w) { return w.m_files->HasDependencies(); }},
        {.reported = UnzipConfig,
         .target = Process::LoadConfig,
         .work =
             [](Window& w) {
                 // The unpacking and the internal update run side by side. This step needs both:
                 // the node set here and the update's Finished state.
                 w.m_files->HandleUnzip({&w, [&w] { w.Reach(Process::LoadConfig); }});
             },
         .waitsFor = [](Window& w) { return w.resUpdate->GetCurProcess() == EInternalResProcess::Finished; }},
        {.reported = Process::LoadConfig, .target = DownLoadWardrobeDefault, .work = [](Window& w) { w.LoadConfig(); }},
        {.reported = DownLoadWardrobeDefault,
         .target = LoginAccount,
         .work =
             [](Window& w) {
                 w.m_files->DownLoadWardrobeDefaultRes({&w, [&w] { w.Reach(LoginAccount); }});
             }},
        {.reported = LoginAccount, .target = GetUserInfo, .work = [](Window&) { LoginLogic::Get()->StartLogin(); }},
        {.reported = GetUserInfo, .target = GetLobbyInfo, .work = [](Window&) { HttpMsgReq::SendUserInfoReq(); }},
        {.reported = GetLobbyInfo,
         .target = Ready,
         .work = [](Window& w) { LoginLogic::Get()->BeforeToLobby(w.test_stayLoading); }},
        {.reported = Ready,
         .target = Finished,
         .work = [](Window& w) { w.LoadProgressFinished(); },
         .waitsForNode = false},
    };
}

void UIStartWindow::OnCreated() {
    BaseLoadingWindow::OnCreated();
    // The steps use the files and the updater without checking them, so both are made before
    // OnStarted can start the routine.
    m_files = MakeShared<BootFiles>();
    resUpdate = OwnNode().GetOrAdd<InternalResUpdate>();
    objFeedback->onClick.Add(this, &UIStartWindow::OnFeedbackClick);
}

void UIStartWindow::OnStarted() {
    StartRoutine(ResizeBG());
    Instance = this;
    StartLogin();
    // A window abandoned before its start shows an empty bar and runs no step.
    if (!m_abandoned) StartRoutine(GetLoadProgressTarget());
}

// Resets the bar and the clocks only; no request is sent here.
void UIStartWindow::StartLogin() {
    m_iCurProgress = 0;
    m_fLoginTime = 0;
    m_lastLoginTime = Time::Now();
    SetProgressUI(0);
}

void UIStartWindow::OnFrame() {
    UpdateLoadProgress();
    m_fLoginTime += Time::Delta();
    // The count starts again after each showing, so a button hidden in the meantime, as InitDevice
    // does, comes back within 20 seconds.
    if (m_fLoginTime < SecondsUntilFeedback) return;
    objFeedback->SetActive(true);
    m_fLoginTime = 0;
}

void UIStartWindow::UpdateLoadProgress() {
    // At most one percent a frame: from 10 to a target of 15 the bar takes five frames, even if
    // the work is long done.
    if (m_iCurProgress < m_iLoadTargetValue) SetProgressUI(++m_iCurProgress);
}

void UIStartWindow::SetProgressUI(int progress) {
    textProgress->SetText("{0}%", progress);
    imgProgress->SetValue(progress / 100.f);
}

Routine UIStartWindow::GetLoadProgressTarget() {
    LogStartLoadTime();
    co_await NextFrame();
    const List<Step> steps = Steps();
    for (const Step& step : steps) {
        // The work comes before the wait, so a step whose work sets its node at once, like
        // InitDevice, is held up by the bar alone.
        if (step.work) step.work(*this);
        if (step.tip) textTips->SetText(step.tip);
        SetTAData(step.reported);
        // Must stay ahead of the new target, because the log names the stage by the old one. The
        // time logged covers the wait of the step before and the work of this one.
        LogUpdateLoadTime();
        m_iLoadTargetValue = int(step.target);
        // An abandoned boot never passes this wait, so no later step starts. The node must equal
        // the target; having gone beyond it does not count. The step's own condition is asked
        // last, once bar and node agree.
        Until ended([this, &step] {
            return !m_abandoned && m_iCurProgress == m_iLoadTargetValue &&
                   (!step.waitsForNode || LoginLogic::Get()->GetLoginNode() == step.target) &&
                   (!step.waitsFor || step.waitsFor(*this));
        });
        co_await ended;
    }
}

void UIStartWindow::AbandonBoot() {
    // Only sets the flag. Downloads already running are not stopped, but their reports end in
    // Reach, which drops them.
    m_abandoned = true;
}

void UIStartWindow::Reach(ELoginProcess node) {
    if (!m_abandoned) LoginLogic::Get()->SetLoginProgress(node);
}

void UIStartWindow::InitDevice() {
    Config::Get()->LoadResourcesConfig();
    DataCenter::Get()->SetSystemVersion(BootFiles::CheckVersion());
    Log::Info("System version: {}", DataCenter::Get()->m_sSystemVersion);
    objFeedback->SetActive(false);
    LoginLogic::Get()->InitGame();
    // Not in the template: there are no texts before this step.
    m_tagline->SetText("^text_start_tagline");
    // Set directly at the end of the work, since nothing in this step is waited for.
    Reach(ELoginProcess::InitGame);
}

void UIStartWindow::InitGame() {
    ThirdSDK::Get()->AFSendEvent("click_game");
    // The reply's handler moves the node to InitFileSystem, which ends this step. An error without
    // a server time, or a forced update, leaves the boot waiting here.
    LoginLogic::Get()->SendGetInit();
    StoryDataMgr::InitSaveKey();
    UpdateVersionShow();
}

void UIStartWindow::InitFileSystem() {
    resUpdate->StartProcess({this, &UIStartWindow::UpdateVersionShow});
    // The manager may not exist until this has taken effect, which is why the step's condition
    // checks it for null before asking whether it is ready.
    GlobalObject::Get()->SetupFileSystem();
}

void UIStartWindow::DownloadBookSpineCover() {
    const bool remembered = LogicMgr::Get()->m_newLobbyLogic->SetAppLoadingCover();
    bigCoverPanel->SetActive(remembered);
    // Without a remembered cover the placeholder stays. The boot does not wait for the cover in
    // either case.
    if (!remembered) return;
    // A slow device shows the still cover only.
    if (PerfManager::Get() && PerfManager::Get()->GetPerformanceLevel() == EPerfLevel::Low)
        bigCoverPanel->enableSpine = false;

    const LoginLogic& login = *LoginLogic::Get();
    // A stored position 7 is drawn at 8 and 1.2 times as large, while 3 stays at 3 in normal size.
    // Position 8 is in the list as well, so it keeps its place and is only enlarged.
    const bool moved = s_movedTitlePositions.Contains(login.loadingPos);
    bigCoverPanel->SetProperty(login.loadingBookId, login.showCover, moved ? SafeTitlePosition : login.loadingPos,
                               false, moved ? SafeTitleScale : 1, CoverPriority,
                               {this, &UIStartWindow::OnDownloadCoverFinished});
}

void UIStartWindow::OnDownloadCoverFinished() {
    // Both groups are set to full before their fades, which run together: the logo is gone after
    // 0.2 seconds, the placeholder after 0.75.
    loadingBook->SetAlpha(1);
    Tweens::Fade(loadingBook, 0, CoverFadeSeconds);
    m_logo->SetAlpha(1);
    Tweens::Fade(m_logo, 0, LogoFadeSeconds);
    LoginLogic::Get()->completeBookCover = true;
}

void UIStartWindow::LoadConfig() {
    FrameworkFix::Create();
    // The tables can be read only now, after the step before has unpacked or fetched them.
    Config::Get()->Load();
    const Action<> proceed{this, [this] { Reach(ELoginProcess::DownLoadWardrobeDefault); }};
    const Ref<NoticeLogic> notices = LogicMgr::Get()->m_NoticeLogic;
    // During maintenance the node is not moved here; going on is left to the notice, which gets
    // the action.
    notices->m_maintain ? notices->ShowMaintenance(proceed) : proceed();
}

void UIStartWindow::LoadProgressFinished() {
    resUpdate->StopProcess();
    // The table reports only the nodes that steps start from, and Finished is just a target, so it
    // is reported here.
    SetTAData(ELoginProcess::Finished);
    CheckHotfix();
    LoginLogic::Get()->EnterToLobby();
    // The window is hidden by this routine, so the lobby is entered while the window still covers
    // the screen.
    StartRoutine(FadeOut());
    ISavedPrefs::SetInt(ISavedPrefs::SendAchievementInfoReq, 0, true);
}

Routine UIStartWindow::FadeOut() {
    co_await EndOfFrame();
    Tweens::Fade(spineLoadingBook, 0, FadeOutSeconds);
    // Waits as long as the fade lasts; hiding the window earlier would cut it short.
    co_await Seconds(FadeOutSeconds);
    HidePopup();
}

void UIStartWindow::HidePopup() {
    LoadTransitonManager::Get()->HideWindow<UIStartWindow>();
}

void UIStartWindow::SetTAData(ELoginProcess process) {
    // Runs as a routine of its own, so that the report's wait for the next frame does not hold up
    // the boot.
    StartRoutine(StartTAAppLoading(process));
}

Routine UIStartWindow::StartTAAppLoading(ELoginProcess process) {
    co_await NextFrame();
    // Sends the seconds since the last report, then restarts the count, so each report covers only
    // its own stretch.
    TATools::SendAppLoadingStep(process, Time::Now() - m_lastLoginTime);
    m_lastLoginTime = Time::Now();
}

void UIStartWindow::LogStartLoadTime() {
    // Both clocks start equal, so the first log line shows the same time for the step and the
    // total.
    t_startLoadingTime = t_loadingTime = UtilTime::GetServerMSTime();
}

void UIStartWindow::LogUpdateLoadTime() {
    const int64_t now = UtilTime::GetServerMSTime();
    // With a start at 1000, a last log at 4000 and now at 4500, this gives 500 ms for the step and
    // 3500 ms in total.
    Log::Warning("游戏加载，阶段：{}  耗时：{}ms 总耗时：{}ms", m_iLoadTargetValue, now - t_loadingTime,
                 now - t_startLoadingTime);
    t_loadingTime = now;
}

void UIStartWindow::UpdateVersionShow() {
    textVersion->SetActive(true);
    textVersion->SetLiteralText(LoginLogic::StoredVersion());
}

void UIStartWindow::OnFeedbackClick() {
    Log::Info("Show Feedback Window");
    // Without a user ID, as before the login, feedback goes by mail instead of through the game's
    // own window.
    if (UserData().m_iUserID == 0) return Util::OpenMailWindow();
    UI::Get()->GetWindow<UIFeedbackWindow>()->ShowWindow(false);
}

Routine UIStartWindow::ResizeBG() {
    co_await NextFrame();
    co_await NextFrame();
    const Vec2 canvas = LoadTransitonManager::Get()->canvas->OwnNode().Size();
    // Compares the canvas's proportions with the design's. A canvas 1.2 times as tall in
    // proportion gets a scale of 2.4; a wider one, at 0.8, is held at 1 and keeps the scale of 2,
    // so the background never shrinks below it.
    const float tallness = (canvas.y / canvas.x) / (UI::DesignSize.y / UI::DesignSize.x);
    const Ref<Node> rectBg = rawImageBg->GetNode();
    rectBg->SetLocalScale(BackgroundScale * std::max(tallness, 1.f));
    rectBg->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rectBg->SetSize(rawImageBg->NativeSize());
    // The window outlives its scene, and the next one may have no windows.
    if (const Ref<UI> ui = UI::Get()) ui->InitParams(true);
}

} // namespace Zandrel
