// What each scene brings up and opens first, assembled above the features so that `LevelStartor` needs none of
// their headers.

#include "game/kernel/LevelStartor.h"

#include "engine/assets/Assets.h"
#include "game/activities/floats/UIBookActivityFloatWindow.h"
#include "game/ads/GoogleAdMobController.h"
#include "game/ads/TapjoyManager.h"
#include "game/ads/VideoManager.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/GlobalObject.h"
#include "game/kernel/LogCollection.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/device/SoundManager.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/nodes/ObjectPoolManager.h"
#include "game/lobby/shell/UILobbyWindow.h"
#include "game/platform/AppsFlyerObject.h"
#include "game/platform/IOSReceiver.h"
#include "game/platform/NativeReceiver.h"
#include "game/platform/NativeShareController.h"
#include "game/platform/TATools.h"
#include "game/platform/boot/UIStartWindow.h"
#include "game/playerdata/DataCenter.h"
#include "game/profile/PlayerLevelLogic.h"
#include "game/reader/BookReaderMgr.h"
#include "game/resources/BlueprintCache.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResDownloadMgr.h"
#include "game/resources/ResLoader.h"
#include "game/shop/BillingController.h"
#include "game/shop/UIGiftLogic.h"
#include "game/storywindows/hud/UIBookFloatingWindow.h"
#include "game/storywindows/hud/UIBookReaderWindow.h"
#include "game/tester/AutoPlayPanel.h"
#include "game/tester/AutoRunPanel.h"
#include "game/tester/CommandPanel.h"
#include "game/tester/DebugTools.h"
#include "game/ui/UI.h"
#include "game/ui/transitions/LoadTransitonManager.h"
#include "game/ui/transitions/WindowTransitionManager.h"
#include "game/wardrobe/WardrobeMgr.h"
#include "game/wardrobe/windows/UIWardrobeWindow.h"

namespace Zandrel {
namespace {

/// How long hidden windows and unused resources stay, and how often each is looked at, in seconds.
struct IdleLimits {
    // These two go to `UI` for hidden windows, and the next two to `FileSystemMgr` for cached
    // files.
    float windowLife;
    float windowCheck;
    float fileLife;
    float fileCheck;
};

// In both sets a check comes three times within a life: 60 / 20 and 180 / 60 here, 120 / 40 and
// 300 / 100 for reading. A check interval longer than the life would let things stay well past
// their limit.
constexpr IdleLimits BrowsingLimits{60, 20, 180, 60};
constexpr IdleLimits ReadingLimits{120, 40, 300, 100};

// The limits are static settings of `UI` and `FileSystemMgr`, so they hold across scenes until the
// next call replaces all four.
void Apply(const IdleLimits& limits) {
    UI::DESTROY_WIN_TIME = limits.windowLife;
    UI::DESTROY_WIN_CHECK_TIME = limits.windowCheck;
    FileSystemMgr::FILE_CACHE_TIME = limits.fileLife;
    FileSystemMgr::FILE_CACHE_CHECK_TIME = limits.fileCheck;
}

/// Gives the singleton a root of its own unless it exists.
template <class T>
Ref<T> Ensure(std::string name) {
    // The name is used only when a node has to be made; an instance that exists is returned as it
    // is, whatever its node is called.
    return T::Get() ? T::Get() : Node::Create(std::move(name))->Add<T>();
}

} // namespace

// Brings up the singletons that the scene methods below rely on, so it has to run before them.
// Running it again adds nothing for those that still exist, because each goes through `Ensure`.
void LevelStartor::SetupGlobal() {
    Ensure<GlobalObject>("GlobalObject");
    Ensure<AppsFlyerObject>("AppsFlyerObject");
    Ensure<BillingController>("BillingController");
    Ensure<GoogleAdMobController>("GoogleAdMobController");
    Ensure<NativeShareController>("NativeShareController");
    Ensure<LoadTransitonManager>("LoadTransitonManager");
    Ensure<WindowTransitionManager>("WindowTransitionManager");
    Ensure<ObjectPoolManager>("ObjectPoolManager");
    Ensure<EventComponent>("EventComponent");
    Ensure<LogCollection>("LogCollection");
    // The placement hangs under the offer wall's own node. The check on the field keeps a manager
    // that already has one from getting a second child.
    if (const auto offerWall = Ensure<TapjoyManager>("TapjoyManager"); !offerWall->tapjoyPlacement)
        offerWall->tapjoyPlacement = Node::Create("TapjoyPlacement", offerWall->GetNode())->Add<TapjoyPlacement>();
    Ensure<WardrobeMgr>("WardrobeMgr");
    Ensure<SoundManager>("SoundManager");
}

// Uses `LoadTransitonManager` without a check, so `SetupGlobal` must have made it by now. The
// start window is shown through that manager, not through `UI` as the windows of the other scenes
// are.
void LevelStartor::OnLevelLoginInit() {
    Apply(BrowsingLimits);
    Ensure<NativeReceiver>("NativeReceiver");
    Ensure<IOSReceiver>("IOSReceiver");
    LoadTransitonManager::Get()->ShowWindow<UIStartWindow>();
}

void LevelStartor::OnLevelLobbyInit() {
    Apply(BrowsingLimits);
    // Stands before the early return below, so the download tag also changes when an automatic run
    // passes through the lobby without showing it.
    ResDownloadMgr::Get()->ChangeDownloadTagAndClear(EnumName(EDomain::Lobby));
    // Between two books of the console's automatic run the next one opens, and the lobby is not shown.
    if (AutoRunPanel::ContinueAtLobbyStart()) return;
    UI::Get()->ShowWindow<UILobbyWindow>();
    UI::Get()->ShowWindow<UILobbyBgWindow>();
    VideoManager::Get()->HideBannerAd();
    // The reader scene sets this back to false. When an automatic run returns above, the line is
    // not reached and the flag keeps the value that the last book left.
    ResDownloadMgr::Get()->isFullLoader = true;
    LogicMgr::Get()->m_PlayerLevelLogic->TriggerReward();
}

// Sets up reading in steps that build on each other: limits and resources first, then the windows,
// then the gifts, and the book itself once its windows are there.
void LevelStartor::OnLevelBookReaderInit() {
    Apply(ReadingLimits);
    // The wardrobe manager lets go of what it holds before the reader's resources are loaded.
    WardrobeMgr::Get()->Release();
    ResLoader::LoadBookReader();
    UI::Get()->ShowWindow<UIBookReaderWindow>();
    UI::Get()->ShowWindow<UIBookActivityFloatWindow>();
    if (const auto hud = UI::Get()->ShowWindow<UIBookFloatingWindow>()) hud->ActiveSettings(true);
    // `GetWindow` only looks the strip up, where `ShowWindow` would open it; without a strip
    // nothing happens.
    if (const auto strip = UI::Get()->GetWindow<UIBookShowTopWindow>()) strip->Show();
    // The state of the in-book gifts is set up before the trigger on the next line works with it.
    LogicMgr::Get()->m_GiftLogic->InitInBookGiftState();
    LogicMgr::Get()->m_GiftLogic->TriggerInBookGift("");
    if (const auto reader = BookReaderMgr::Get()) {
        // The name has to be in `DataCenter` before this scene starts, as the scene gets no book
        // passed to it.
        reader->OpenBook(DataCenter::Get()->m_openingBookName);
        reader->PrepareAdShow();
    }
    // The debug tools are optional; without an instance their panels are left alone.
    if (DebugTools::instance) {
        DebugTools::instance->AutoPlayPanel->OnShow();
        DebugTools::instance->CommandPanel->SetTreeViewInit(true);
    }
    // Outside the reader's condition above, so the chapter start is sent even if there was no
    // reader to open the book.
    TATools::SendChapterStart();
    ResDownloadMgr::Get()->isFullLoader = false;
}

// Applies no limits of its own, so windows and files keep those of the scene that ran before: 60
// seconds for a hidden window after the lobby, 120 after a book.
void LevelStartor::OnLevelWardrobeInit() {
    UI::Get()->ShowWindow<UIWardrobeWindow>();
}

} // namespace Zandrel
