// The managers that live for the whole run, attached above the features so that `GlobalObject` needs none of their
// headers. A new manager adds its include and its line where the ones it uses are already attached.

#include "game/kernel/GlobalObject.h"

#include "engine/audio/Audio.h"
#include "engine/gfx/Screen.h"
#include "engine/templates/Template.h"
#include "engine/text/Translation.h"
#include "game/ads/VideoManager.h"
#include "game/config/Config.h"
#include "game/events/onlinetime/TimeManager.h"
#include "game/kernel/Constant.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/TimerMgr.h"
#include "game/kernel/device/PerfManager.h"
#include "game/lobby/BookLogCollection.h"
#include "game/net/HttpMediator.h"
#include "game/net/SimpleMsgDispatchCenter.h"
#include "game/net/push/SocketClient.h"
#include "game/platform/FootPrint.h"
#include "game/platform/LoginLogic.h"
#include "game/platform/NativeSender.h"
#include "game/platform/TATools.h"
#include "game/platform/ThirdSDK.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/resources/AtlasLoader.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResDownloadMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/RoleAtlasMgr.h"
#include "game/resources/UIAtlasMgr.h"
#include "game/resources/install/InternalBookResMgr.h"
#include "game/tester/DebugTools.h"
#include "game/ui/UtilUI.h"
#include "game/widgets/UIFontMgr.h"

namespace Zandrel {

// Each manager is created as it is attached, and may use only those above it.
void GlobalObject::AttachManagers() {
    Node& node = OwnNode();
    // Kept in a local because the dispatch center on the next line is given the mediator in Init;
    // the two lines cannot be swapped.
    const Ref<HttpMediator> mediator = node.Add<HttpMediator>();
    node.Add<SimpleMsgDispatchCenter>()->Init(mediator);
    node.Add<Config>();
    node.Add<AtlasLoader>();
    node.Add<ResDownloadMgr>();
    // LogicMgr's constructor builds the core logics, so their constructors run at this point too.
    // They can use the managers attached above, such as Config, but not DataCenter or the others
    // below.
    node.Add<LogicMgr>();
    node.Add<DataCenter>();
    node.Add<FootPrint>();
    node.Add<UtilUI>();
    node.Add<NativeSender>();
    node.Add<ThirdSDK>();
    node.Add<LoginLogic>();
    node.Add<UIFontMgr>();
    node.Add<UIAtlasMgr>();
    node.Add<RoleAtlasMgr>();
    // The forced ad that FeatureCalls offers is started through this manager, so that call can be
    // made just from here on.
    node.Add<VideoManager>();
    node.Add<SocketClient>();
    node.Add<InternalBookResMgr>();
    node.Add<TimeManager>();
    node.Add<TimerMgr>();
    node.Add<PerfManager>();
    node.Add<BookLogCollection>();
}

// Makes the tester console from its built-in template. Once DebugTools::instance is set a further
// call returns at once, so calling it twice does not give two consoles.
void GlobalObject::InitDebugTools() {
    if (DebugTools::instance) return;
    const Shared<Template> blueprint = Assets::LoadBuiltIn<Template>(DebugTools::TemplatePath);
    // The test for a missing template comes first, so LoadInstance is not called with an empty
    // one. Either failure is logged and the game goes on without the console.
    if (!blueprint || !ResLoader::LoadInstance<DebugTools>(blueprint))
        Log::Error("The tester console could not be made from {}", DebugTools::TemplatePath);
}

// Resets the audio when the output device changes and starts the story's music again if a book is
// being read. Other scenes get the reset alone.
void GlobalObject::OnAudioDeviceChanged() {
    // The reset goes first, so that the music replayed below starts on the audio as it is after
    // the reset.
    Audio::Reset();
    const Ref<LevelStartor> scene = LevelStartor::Get();
    if (!scene || scene->domain != EDomain::BookReader) return;
    // The scene can be the reader's while no BookReaderMgr exists, and then there is no music to
    // replay.
    if (const auto reader = BookReaderMgr::Get()) reader->storyResLoader->ReplayMusic();
}

} // namespace Zandrel
