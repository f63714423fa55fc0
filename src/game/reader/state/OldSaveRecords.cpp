/*
 * Turns the older save shapes into one another: a stack becomes a chapter record and back, with
 * the scene position and the zoom changing between text and number. Fields named alike in both go
 * through one helper, and the renamed ones are assigned separately in each direction. The rest
 * clones storages, fills gaps in their roles from a book's storage, and hands the version 0
 * settings to the sound manager and the preferences.
 */
#include "game/reader/state/OldSaveRecords.h"

#include "game/kernel/device/SoundManager.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {
namespace {

constexpr int UnconvertedVersion = 2;
/// Far more steps than any script zooms; a damaged record cannot ask for a huge text.
constexpr int DeepestZoom = 64;

/// In the order of `scenePos`, from 1.
const List<std::string>& ScenePositions() {
    static const List<std::string> names{"left", "right", "middle"};
    return names;
}

/// The fields that a stack and a chapter record have under one name.
void CopyCommon(const auto& from, auto& to) {
    to.readTime = from.readTime;
    to.lastDeep = from.lastDeep;
    to.shader = from.shader;
    to.hang = from.hang;
    to.animation = from.animation;
    to.zcameraR = from.zcameraR;
    to.zTime = from.zTime;
    to.isReadPreface = from.isReadPreface;
    to.effectArr = from.effectArr;
    to.storage = from.storage;
}

} // namespace

Shared<RoleInfo> RoleInfo::getClone() const {
    return MakeShared<RoleInfo>(*this);
}

Shared<StorageInfo> StorageInfo::getClone() const {
    auto clone = MakeShared<StorageInfo>(*this);
    // Copying the storage copies only the pointers in this table, so until this loop replaces them
    // both storages would hold the same roles. Null entries stay null.
    for (auto& [name, role] : clone->roles)
        if (role) role = role->getClone();
    return clone;
}

void StorageInfo::repairRoleInfos(const Shared<StorageInfo>& bookInfo) {
    if (!bookInfo) return;
    for (const auto& [name, role] : roles) {
        const auto original = bookInfo->roles.Get(name);
        if (!role || !original) continue;
        // TryAdd keeps a value that the role has already, so only missing settings are filled in.
        for (const auto& [key, value] : original->settings) role->settings.TryAdd(key, value);
    }
}

void SaveStack::addEffect(const std::string& effName) {
    if (!effectArr.Contains(effName)) effectArr.push_back(effName);
}

void SaveStack::removeEffect(const std::string& effName) {
    effectArr.Remove(effName);
}

void SaveStack::reInit() {
    *this = SaveStack();
}

ChapterRecord SaveStack::GetChapterRecord() const {
    ChapterRecord record;
    record.toSaveChapter(*this);
    return record;
}

int ChapterRecord::GetScenePos(std::string_view pos) {
    return ScenePositions().IndexOf(pos) + 1;
}

void ChapterRecord::toSaveChapter(const SaveStack& stack) {
    CopyCommon(stack, *this);
    partName = stack.part;
    actIndex = stack.remainLine;
    musicRes = stack.music;
    // The color goes along only with a scene; without one, both fields of the record keep what
    // they had.
    if (stack.scene) {
        sceneName = stack.scene;
        sceneColor = stack.sceneColor;
    }
    if (stack.cameraPos) scenePos = GetScenePos(Strings::ToLower(*stack.cameraPos));
    // The zoom is stored as its number of steps, so ">>>" becomes 3.
    if (stack.zcamera) cameraDeep = Strings::Length16(*stack.zcamera);
}

void ChapterRecord::parseToStack(SaveStack& stack) const {
    if (version == UnconvertedVersion) return;
    CopyCommon(*this, stack);
    stack.part = partName;
    stack.remainLine = actIndex;
    stack.music = musicRes;
    stack.scene = sceneName;
    // Widened first, so that the lowest int cannot overflow here. A scenePos of 2 gives index 1,
    // "right"; 0 gives -1, which is no index, and clears cameraPos.
    const int64_t position = int64_t{scenePos} - 1;
    stack.cameraPos = ScenePositions().HasIndex(position) ? OptionalText(ScenePositions()[position]) : std::nullopt;
    if (cameraDeep > 0) stack.zcamera = std::string(std::min(cameraDeep, DeepestZoom), '>');
}

void DataStoryOldRecord::Load() const {
    if (!config) return;
    SoundManager::Get()->m_music->Set(config->audio);
    SoundManager::Get()->m_sound->Set(config->sound);
    ISavedPrefs::SetBool("AdultWarning", config->adult, true);
}

} // namespace Zandrel
