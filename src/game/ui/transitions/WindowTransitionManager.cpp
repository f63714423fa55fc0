/*
 * Holds a table of named transitions, each a list of small steps, and turns it into operation
 * sequences when the manager is created. Starting a transition looks up its sequence and runs it
 * as a routine of this manager. Each step gets the run, from which it reads the arguments, and a
 * source that it must finish, or the run would wait forever. The jumps out of the wardrobe put up
 * a cover, pass through the `Transition` scene into the lobby, press something there and take the
 * cover down again.
 */
#include "game/ui/transitions/WindowTransitionManager.h"

#include "game/activities/UIActivityWindow.h"
#include "game/activities/UITaskCenterWindow.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/lobby/BookExposureData.h"
#include "game/lobby/LobbyBookInfoLogic.h"
#include "game/lobby/LobbyLogic.h"
#include "game/lobby/banners/BookCardLinks.h"
#include "game/lobby/bookcase/UINewBookCaseWindow.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/profile/UIProfileWindow.h"
#include "game/profile/page/UIProfileInfoPanel.h"
#include "game/resources/ResLoader.h"
#include "game/social/ChatRoomLogic.h"
#include "game/social/chat/UIChatRoomWindow.h"
#include "game/ui/UI.h"
#include "game/ui/transitions/LoadTransitonManager.h"
#include "game/ui/transitions/UILobbyCoverWindow.h"
#include "game/wardrobe/WardrobeMgr.h"

namespace Zandrel {
namespace {

using Done = Shared<CompletionSource>;
using Step = std::function<void(OperationSequence& run, Done done)>;
/// Work on the lobby that is over when it returns.
using Press = void (*)(const OperationSequence::Args& args);

/// Real seconds for the lobby's windows to play their motions, and for a book's details to load.
constexpr float WindowMotionSeconds = 0.5f;
constexpr float DetailsSeconds = 1;

// What the transitions do in the lobby

void PressNothing(const OperationSequence::Args& args) {}

/// The book of id args[0], with its exposure args[1], as a page of its own. Other arguments throw.
void OpenBookDetails(const OperationSequence::Args& args) {
    const int bookId = std::any_cast<int>(args.at(0));
    // The exposure may be left out and is then null, but one of another type throws. `Closing`
    // catches that, so the cover still goes down.
    const Shared<BookExposureData> exposure =
        args.Count() > 1 ? std::any_cast<Shared<BookExposureData>>(args[1]) : nullptr;
    BookCardLinks::LogClick(bookId, exposure);
    LogicMgr::Get()->m_LobbyBookInfoLogic->OpenBookDetailsWindow(
        BookCardLinks::OverIds(MakeShared<List<int>>(List<int>{bookId})), 1, 0, "wardrobe", exposure, 0, "");
}

/// A whole number among the arguments; 0 for one that is missing or of another kind.
int IntArg(const OperationSequence::Args& args, int index) {
    // The type has to be exactly `int`: an enum value or a `long` counts as 0 too.
    if (index >= args.Count() || args[index].type() != typeid(int)) return 0;
    return std::any_cast<int>(args[index]);
}

Ref<UIActivityWindow> ActivityCentreByTab() {
    if (const auto lobby = UI::Get()->FindWindow<UILobbyWindow>())
        lobby->OnClickBottomBtn(ELobbyBottomBtnType::Event, false);
    // Searched only after the tab has been pressed, as the press may be what opens the window. The
    // result can be empty, so callers have to check it.
    return UI::Get()->FindWindow<UIActivityWindow>();
}

/// The centre on the tab of module args[0], then the row of function type args[1] and id args[2].
void OpenActivity(const OperationSequence::Args& args) {
    const auto centre = ActivityCentreByTab();
    if (!centre) return;
    if (IntArg(args, 0) == int(EActivityModuleType::Events))
        centre->OnClickEvent();
    else
        centre->OnClickActivity();
    centre->OpenActivityItem(EFuncType(IntArg(args, 1)), IntArg(args, 2));
}

void OpenOffers(const OperationSequence::Args& args) {
    if (const auto centre = ActivityCentreByTab()) centre->OnClickActivity();
}

// The join's answer opens the room.
void OpenChatRoom(const OperationSequence::Args& args) {
    LogicMgr::Get()->m_ChatRoomLogic->OnClickItem({});
}

// The share may go before the join's answer shows the room; the room's service decides on the waits.
void ShareInChatRoom(const OperationSequence::Args& args) {
    UI::Get()->GetWindow<UIChatRoomWindow>()->OnClickShare();
}

void OpenProfile(const OperationSequence::Args& args) {
    if (const auto lobby = UI::Get()->FindWindow<UILobbyWindow>())
        lobby->OnClickBottomBtn(ELobbyBottomBtnType::Profile, false);
}

void PreviewProfile(const OperationSequence::Args& args) {
    // With no window or no panel the preview is left out, and the step still succeeds.
    if (const auto profile = UI::Get()->FindWindow<UIProfileWindow>())
        if (const auto& info = profile->GetInfoPanel()) info->OnClickPreview();
}

void OpenAchievements(const OperationSequence::Args& args) {
    if (const auto lobby = UI::Get()->FindWindow<UILobbyWindow>())
        lobby->OnClickBottomBtn(ELobbyBottomBtnType::TaskCenter, false);
    // Looked up apart from the lobby: a task centre that is already open gets the press even when
    // no lobby is found.
    if (const auto centre = UI::Get()->FindWindow<UITaskCenterWindow>()) centre->OnClickAchievement();
}

void OpenCategories(const OperationSequence::Args& args) {
    if (const auto lobby = UI::Get()->FindWindow<UILobbyWindow>())
        lobby->OnClickBottomBtn(ELobbyBottomBtnType::BookShelf, false);
    UINewBookCaseWindow::OpenCategories();
}

// The steps

Action<> Finishing(Done done) {
    // The lambda holds its own share of the source, which therefore lives on after the step's body
    // has returned. If the call comes after a reset, it finishes the old source and leaves the new
    // run alone.
    return {WindowTransitionManager::Get(), [done] { done->Succeed(); }};
}

void LoadScene(EDomain scene, Done done) {
    // The step ends when the load completes, not when it is requested, so the next step can count
    // on the new scene.
    ResLoader::LoadSceneAsync(EnumName(scene))->completed.Add(Finishing(done));
}

void CoverAndLeaveScene(OperationSequence& run, Done done) {
    // The cover goes up before the load is requested, so that the change of scene happens behind
    // it. `false` chooses the wardrobe's look.
    LoadTransitonManager::Get()->ShowWindow<UILobbyCoverWindow>()->RefreshUI(false);
    LoadScene(EDomain::Transition, done);
}

void SwapCoversAndLeaveScene(OperationSequence& run, Done done) {
    // Both covers change within the same step, so no wait lies between the end of one and the
    // start of the other.
    LoadTransitonManager::Get()->HideWindow("UIWardrobeLoadingWindow");
    CoverAndLeaveScene(run, done);
}

void LeaveWardrobe(OperationSequence& run, Done done) {
    // Runs as a step after the one that leaves the scene, so the wardrobe is cleared only when the
    // `Transition` scene has loaded.
    WardrobeMgr::Get()->Clear();
    // Each run makes a new cover, so the callback is bound anew each time. In a run of four steps
    // this is the second, and the bar first hears 2 / 4, then 0.75 and 1.
    if (const auto cover = LoadTransitonManager::Get()->FindWindow<UILobbyCoverWindow>())
        run.SetProgressCallback({cover.Get(), &UILobbyCoverWindow::TargetProgressUpdate});
    done->Succeed();
}

void LeaveWardrobeWithoutPopups(OperationSequence& run, Done done) {
    LeaveWardrobe(run, done);
    // The source is already finished here, but the run looks at it only after this body has
    // returned. The flag is therefore set before `EnterLobby` starts, and after `Clear`.
    WardrobeMgr::Get()->SetIsNotShowPopupWindow(true);
}

void EnterLobby(OperationSequence& run, Done done) {
    LoadScene(EDomain::Lobby, done);
}

void WaitUIAnim(OperationSequence& run, Done done) {
    Delay::AfterRealSeconds(WindowMotionSeconds, Finishing(done));
}

void AwaitProfile(OperationSequence& run, Done done) {
    // Lasts until the lobby's logic calls back, so that `PreviewProfile` looks for the profile
    // window only then.
    LogicMgr::Get()->m_LobbyLogic->OnClickLobbyProfile(Finishing(done));
}

Step AtOnce(Press press) {
    return [press](OperationSequence& run, Done done) {
        // A press that throws skips the success below. `Execute` turns the exception into a fault,
        // and the run goes on with the next step.
        press(run.GetArgs());
        done->Succeed();
    };
}

/// The last step under a cover. The cover goes down even when the press fails, which is logged.
Step Closing(Press press, float seconds = WindowMotionSeconds) {
    return [=](OperationSequence& run, Done done) {
        // An exception that got out here would skip the delay below, and with it the only call
        // that takes the cover down.
        Guarded([&] { press(run.GetArgs()); });
        const auto uncover = [done] {
            done->Succeed();
            LoadTransitonManager::Get()->HideWindow<UILobbyCoverWindow>();
        };
        // The press has already acted; the cover stays for `seconds` more, so that what was opened
        // can settle out of sight. Book details get 1 second, the other presses 0.5.
        Delay::AfterRealSeconds(seconds, {WindowTransitionManager::Get(), uncover});
    };
}

// A run that puts up the lobby's cover has to end in `Closing`, since no other step takes that
// cover down. The daily runs stay in the current scene and use no cover.
Dict<std::string, List<Step>> Transitions() {
    using Name = WindowTransitionDefine;
    return {
        {Name::WardrobeToLobbyBookDetails,
         {CoverAndLeaveScene, LeaveWardrobe, EnterLobby, Closing(OpenBookDetails, DetailsSeconds)}},
        {Name::WardrobeToOffers,
         {CoverAndLeaveScene, LeaveWardrobe, EnterLobby, WaitUIAnim, AtOnce(OpenActivity), Closing(PressNothing)}},
        {Name::WardrobeToChatroom,
         {CoverAndLeaveScene, LeaveWardrobeWithoutPopups, EnterLobby, WaitUIAnim, AtOnce(OpenChatRoom),
          Closing(ShareInChatRoom)}},
        {Name::WardrobeToProfile, {CoverAndLeaveScene, LeaveWardrobe, EnterLobby, WaitUIAnim, Closing(OpenProfile)}},
        {Name::WardrobeToLobby, {CoverAndLeaveScene, LeaveWardrobe, EnterLobby, Closing(PressNothing)}},
        {Name::WardrobeBackToProfile, {SwapCoversAndLeaveScene, EnterLobby, WaitUIAnim, Closing(OpenProfile)}},
        {Name::WardrobeToAchievements, {CoverAndLeaveScene, LeaveWardrobe, EnterLobby, Closing(OpenAchievements)}},
        {Name::DailyToCategory, {AtOnce(OpenCategories)}},
        {Name::DailyToProfileVisit, {AwaitProfile, AtOnce(PreviewProfile)}},
        {Name::DailyToChatRoom, {AtOnce(OpenChatRoom)}},
        {Name::DailyToActivityOffer, {AtOnce(OpenOffers)}},
    };
}

} // namespace

void WindowTransitionManager::OnCreated() {
    PersistentSingleton::OnCreated();
    Init();
}

void WindowTransitionManager::Init() {
    for (const auto& [name, steps] : Transitions()) {
        // The sequence owns its steps, so they may point back at it.
        OperationSequence* sequence = &*CreateOperationSequence(name);
        // The step is copied into the body, because the table is gone once the loop ends.
        for (const Step& step : steps)
            AddOperationToTransition(name, [sequence, step](Done done) { step(*sequence, done); });
    }
}

void WindowTransitionManager::ExecuteTransition(const std::string& transitionName, OperationSequence::Args args) {
    if (const Shared<OperationSequence> sequence = GetOperationSequence(transitionName))
        StartRoutine(sequence->ExecuteFrameTask(std::move(args)));
    else
        Log::Warning("ExecuteTransition transitionName '{}' 未找到.", transitionName);
}

Shared<OperationSequence> WindowTransitionManager::GetOperationSequence(const std::string& transitionName) const {
    return mTransitionSequences.Get(transitionName);
}

Shared<OperationSequence> WindowTransitionManager::CreateOperationSequence(const std::string& transitionName) {
    // A reference to the slot in the dictionary: a new name has an empty slot, which the next line
    // fills in place. A known name keeps its sequence, so further steps are appended to it and the
    // pointer taken in `Init` stays valid.
    Shared<OperationSequence>& sequence = mTransitionSequences.GetOrAdd(transitionName);
    if (!sequence) sequence = MakeShared<OperationSequence>();
    return sequence;
}

void WindowTransitionManager::AddOperationToTransition(const std::string& transitionName,
                                                       TransitionOperation::Body action) {
    CreateOperationSequence(transitionName)->AddOperation(MakeShared<TransitionOperation>(std::move(action)));
}

} // namespace Zandrel
