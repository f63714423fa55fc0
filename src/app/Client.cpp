/*
 * Brings the game up and down in three calls: Configure, Start, and Stop once the caller has
 * finished stepping the loop.
 */
#include "app/Client.h"

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/video/VideoPlayer.h"
#include "game/resources/install/UIInstaller.h"
#include "standin/host/Host.h"

namespace Zandrel {

void Client::Configure(const Options& options) {
    // Must come first: the folder and the log below are placed by it.
    Paths::SetHome(options.home);
    Settings::Load(options.settingsFile);
    Files::CreateFolder(Paths::Home());
    Log::SetFile(Files::Join(Paths::Home(), "client.log"));
    VideoPlayer::SetCaFile(Settings::Text("caFile"));
    StandIn::Host::Install(options.attended);
}

void Client::Start() {
    Scenes::Load(UIInstaller::SceneName);
}

void Client::Stop() {
    Loop::Shutdown();
    KeyValueStore::CloseMain();
    // Last, to cover writes that the two calls above cause.
    Files::Flush();
}

} // namespace Zandrel
