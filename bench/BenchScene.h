#pragma once

#include <string>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Paths.h"
#include "engine/scene/Scenes.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/support/PackedGame.h"
#include "game/ui/UI.h"
#include "support/TempFolder.h"

/// A scene of its own name with a window manager and a signed-in player, on a home of its own, for the benchmarks
/// of a feature's windows.
struct BenchScene {
    explicit BenchScene(const char* sceneName) {
        using namespace Zandrel;
        Paths::SetHome(folder / "home");
        StartOnPackedContent();
        if (!Scenes::Exists(sceneName))
            Scenes::Register(sceneName, [] { UI::CreateForScene(EDomain::None)->ignoreDomain = true; });
        Scenes::Load(sceneName);
        UserData().m_iUserID = 100;
        Settle();
    }
    ~BenchScene() {
        using namespace Zandrel;
        Loop::Shutdown();
        Files::Flush();
        KeyValueStore::CloseMain();
        Paths::SetHome(formerHome);
        Log::SetConsole(true);
        Time::SetStepped(false);
    }
    BenchScene(const BenchScene&) = delete;
    static void Settle() {
        for (int frame = 0; frame < 30; ++frame) Zandrel::Loop::Step();
    }

    const std::string formerHome = Zandrel::Paths::Home();
    const TempFolder folder;
};
