#pragma once

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/config/Config.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/LevelStartor.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/InstalledContent.h"
#include "game/support/PackedTables.h"
#include "support/UnansweredHost.h"

namespace Zandrel {

/// The global objects on a stepped clock, in English, with every table and file of the build's packed content: the
/// state a start of the game leaves, without a scene or a service: its requests go to `UnansweredHost`.
inline void StartOnPackedContent() {
    Time::SetStepped(true);
    Log::SetConsole(false);
    OfferPackedTables();
    AddressTheUnansweredHost();
    LevelStartor::SetupGlobal();
    DataCenter::Get()->SetSystemVersion(DataGameParam::BUNDLE_VERSION_NUMBER);
    UserData().m_curLanguage.SetValue(ELanguageType::EN);
    Config::Get()->LoadResourcesConfig();
    Config::Get()->Load();
    InstallPackedContent();
}

} // namespace Zandrel
