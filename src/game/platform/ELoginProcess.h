#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// How far the boot has come. The values are also percentages of the start window's bar.
enum class ELoginProcess {
    Start = 0,
    InitGame = 10,
    InitFileSystem = 20,
    GetUpdateStatus = 30,
    DownLoadInternalFinished = 50,
    DownLoadOhter = 70,
    UnzipConfig = 75,
    LoadConfig = 85,
    DownLoadWardrobeDefault = 86,
    LoginAccount = 87,
    GetUserInfo = 90,
    GetLobbyInfo = 95,
    Ready = 98,
    Finished = 100,
};
ENUM_NAMES(ELoginProcess, Start, InitGame, InitFileSystem, GetUpdateStatus, DownLoadInternalFinished, DownLoadOhter,
           UnzipConfig, LoadConfig, DownLoadWardrobeDefault, LoginAccount, GetUserInfo, GetLobbyInfo, Ready, Finished)

} // namespace Zandrel
