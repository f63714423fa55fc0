/*
 * Compares the host's free space with a minimum from the game's tables and warns the player when
 * it is not above it.
 */
#include "game/resources/SpaceManager.h"

#include "game/config/WorldParam.h"
#include "game/kernel/util/Util.h"
#include "game/resources/ResourceAlert.h"

namespace Zandrel {
namespace {

constexpr float Unknown = -1;
constexpr int MinSpaceWithoutTables = 200;
constexpr int DefaultMinSpace = 150;

} // namespace

bool SpaceManager::CheckSpace(const Action<>& action) {
    if (CheckFreeSpace()) return true;
    ResourceAlert{"^text_clean_phone", action, action}.Show();
    return false;
}

bool SpaceManager::CheckFreeSpace() {
    freeSpace = Util::GetFreeSpace();
    Log::Warning("#ERR#磁盘剩余空间为{}", freeSpace);
    // Exactly the minimum counts as full: 150 free against 150 fails.
    return freeSpace == Unknown || freeSpace > GetMinSpace();
}

float SpaceManager::GetMinSpace() {
    // Without loaded tables the limit is 200, and WorldParam is not asked.
    if (!Config::Get() || Config::Get()->world_param->values().empty()) return MinSpaceWithoutTables;
    return WorldParam("mini_tip_space", DefaultMinSpace);
}

} // namespace Zandrel
