/*
 * Sets up what lasts the whole run: the log filter, the screen size, the managers, and the
 * listeners for language and audio device changes. The file system is attached by a separate call.
 */
#include "game/kernel/GlobalObject.h"

#include "engine/audio/Audio.h"
#include "engine/gfx/Screen.h"
#include "engine/text/Translation.h"
#include "game/kernel/Constant.h"
#include "game/platform/TATools.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ISavedPrefs.h"
#include "game/resources/FileSystemMgr.h"

namespace Zandrel {

void GlobalObject::OnCreated() {
    PersistentSingleton::OnCreated();
    Init();
    TATools::Init();
    Audio::OnDeviceChanged().Add(this, &GlobalObject::OnAudioDeviceChanged);
}

void GlobalObject::Init() {
    Log::SetFilter(ELogLevel::Error);
    Constant::DeviceScreenWidth = Screen::Width();
    Constant::DeviceScreenHeight = Screen::Height();
    AttachManagers();
    // `DataCenter` must exist by now, so the managers are attached first.
    DataCenter::Get()->m_dataCenterUser->m_curLanguage.AddCB(Translation::LanguageChanged);
    ForceFirstLobbyDownload();
}

void GlobalObject::ForceFirstLobbyDownload() {
    // Runs once per saved flag. The flag is written last, so a stop in between repeats the step
    // instead of losing it.
    if (ISavedPrefs::GetInt(ISavedPrefs::reslobbyFirstDownload, 0, false) != 0) return;
    ISavedPrefs::SetString(FileSystem::VersionKey(EResDownloadDir::ResourcesLobby), "v0.0.0", false);
    ISavedPrefs::SetInt(ISavedPrefs::reslobbyFirstDownload, 1, false);
}

void GlobalObject::SetupFileSystem() {
    OwnNode().GetOrAdd<FileSystemMgr>()->CheckResVer();
}

} // namespace Zandrel
