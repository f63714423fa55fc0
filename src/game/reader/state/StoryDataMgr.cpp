/*
 * Holds a chapter's reading state in memory and turns it into JSON and back. Two tables pair most
 * single-value fields with their keys, and both directions walk them, so writing and reading
 * cannot drift apart; lists, the storage, zTime and the version are handled one by one. Questions
 * about roles, avatars and collections pass to the shared storage object. Plot points form a list
 * that grows at its end, whose last entry is the current point.
 */
#include "game/reader/state/StoryDataMgr.h"

#include "game/kernel/util/UtilJson.h"
#include "game/reader/state/SaveJson.h"

namespace Zandrel {
namespace {

using Key = StoryDataMgr::ESaveKeyIndex;

/// The saved fields that hold one value, but for the version.
constexpr std::pair<Key, int StoryDataMgr::*> Integers[] = {
    {Key::chapter, &StoryDataMgr::chapter},
    {Key::cmdIndex, &StoryDataMgr::cmdIndex},
    {Key::isReadPreface, &StoryDataMgr::isReadPreface},
    {Key::readTime, &StoryDataMgr::readTime},
    {Key::lastDeep, &StoryDataMgr::lastDeep},
    {Key::plotPointIndex, &StoryDataMgr::plotPointIndex},
    {Key::sceneOffsetFlag, &StoryDataMgr::sceneOffsetFlag},
    {Key::saveTime, &StoryDataMgr::saveTime},
};
// Apart from the integers because FromJson checks the kind of a text's value before taking it.
constexpr std::pair<Key, std::string StoryDataMgr::*> Texts[] = {
    {Key::sceneName, &StoryDataMgr::sceneName},   {Key::sceneColor, &StoryDataMgr::sceneColor},
    {Key::musicRes, &StoryDataMgr::musicRes},     {Key::shaderEffect, &StoryDataMgr::shaderEffect},
    {Key::hangEffect, &StoryDataMgr::hangEffect}, {Key::cameraPos, &StoryDataMgr::cameraPos},
    {Key::cameraPosY, &StoryDataMgr::cameraPosY}, {Key::zCamera, &StoryDataMgr::zCamera},
    {Key::zCameraR, &StoryDataMgr::zCameraR},
};

const List<std::string>& SaveKeys() {
    // The keys are the enum's numbers as text, "0" to "21", with cmdIndex at "4". A new enumerator
    // belongs just before Length; anywhere earlier it would shift the keys after it, and existing
    // saves would be read into the wrong fields.
    static const List<std::string> keys = [] {
        List<std::string> numbers;
        for (int index = 0; index < int(Key::Length); ++index) numbers.push_back(Concat(index));
        return numbers;
    }();
    return keys;
}

} // namespace

void StoryDataMgr::InitSaveKey() {
    SaveKeys();
}

const std::string& StoryDataMgr::saveKeyIndex(ESaveKeyIndex index) {
    return SaveKeys()[int(index)];
}

int StoryDataMgr::VersionOf(const Json& jd) {
    int found = 0;
    UtilJson::FromJson(jd, saveKeyIndex(Key::version), found);
    // Saves written by field name have no numbered version, so the name is tried when the number
    // yields nothing above 0.
    if (found < 1) UtilJson::FromJson(jd, "version", found);
    return found;
}

void StoryDataMgr::ResetData() {
    chapter = -1;
    cmdIndex = 0;
    bookName.clear();
    sceneName.clear();
    // Resets the object in place rather than replacing it, so anything that shares this storage
    // sees the reset too.
    storageInfo->ResetData();
}

Json StoryDataMgr::ToJson() const {
    // Writes the current version, not the version field, since the output has today's format even
    // when the state was read from an older save.
    Json json = Json::Object({{saveKeyIndex(Key::version), CurrentVersion}});
    for (const auto& [key, field] : Integers) UtilJson::ToJson(json, saveKeyIndex(key), this->*field);
    for (const auto& [key, field] : Texts) UtilJson::ToJson(json, saveKeyIndex(key), this->*field);
    UtilJson::ToJson(json, saveKeyIndex(Key::zTime), zTime);

    // Stays null until the first Add, which is how an empty list ends up without a key. The plot
    // points below work the same way.
    Json effects;
    for (const std::string& effect : effectArr) effects.Add(effect);
    SaveJson::SetUnlessNull(json, saveKeyIndex(Key::effectArr), std::move(effects));
    SaveJson::SetUnlessNull(json, saveKeyIndex(Key::storageInfo), storageInfo->ToJson());
    Json plotPoints;
    // Stored as a number, so Hit is written as 2; the order of EPlotPointState is therefore part
    // of the save format.
    for (EPlotPointState state : plotPointArr) plotPoints.Add(int(state));
    SaveJson::SetUnlessNull(json, saveKeyIndex(Key::plotPointState), std::move(plotPoints));
    return json;
}

void StoryDataMgr::FromJson(const Json& jd) {
    UtilJson::FromJson(jd, saveKeyIndex(Key::version), version);
    for (const auto& [key, field] : Integers) UtilJson::FromJson(jd, saveKeyIndex(key), this->*field);
    for (const auto& [key, field] : Texts) {
        // A book record has its storages where a reading state has its scene.
        const Json* value = jd.Find(saveKeyIndex(key));
        // A missing, null or object value clears the text, so nothing from an earlier load
        // remains.
        this->*field = value && !value->IsNull() && !value->IsObject() ? value->ToText() : "";
    }
    UtilJson::FromJson(jd, saveKeyIndex(Key::zTime), zTime);

    if (const Json* effects = jd.Find(saveKeyIndex(Key::effectArr))) {
        // Cleared as soon as the key exists, so a value that is no array leaves the list empty.
        // Going through addEffect drops repeated names.
        effectArr.clear();
        for (const Json& effect : SaveJson::ElementsOf(effects)) addEffect(effect.ToText());
    }
    // Reads into the existing object, so its other holders see the loaded values as well.
    if (const Json* storage = jd.Find(saveKeyIndex(Key::storageInfo))) storageInfo->FromJson(*storage);
    if (const Json* plotPoints = jd.Find(saveKeyIndex(Key::plotPointState))) {
        // An entry that gives no state is skipped, and those after it move up one place.
        plotPointArr.clear();
        for (const Json& point : SaveJson::ElementsOf(plotPoints))
            if (const auto state = SaveJson::EnumOf<EPlotPointState>(point.ToText())) plotPointArr.push_back(*state);
    }
}

Shared<DataStoryRole> StoryDataMgr::FindRole(std::string_view roleName) const {
    return storageInfo->FindRole(roleName);
}

Shared<DataStoryRole> StoryDataMgr::GetRole(std::string_view roleName) {
    return storageInfo->GetRole(roleName);
}

void StoryDataMgr::SaveEnableAvatar(EAvatar type, int index) {
    storageInfo->SaveEnableAvatar(type, index);
}

void StoryDataMgr::ChangeAllRoleAvatar() const {
    storageInfo->ChangeAllRoleAvatar();
}

void StoryDataMgr::SaveCollect(ECollectType type, const std::string& itemName) {
    storageInfo->SaveCollect(type, itemName);
}

List<std::string> StoryDataMgr::GetCollectList(ECollectType type) const {
    return storageInfo->m_dicCollect.Get(type);
}

bool StoryDataMgr::HasCollected(ECollectType type, const std::string& itemName) const {
    return GetCollectList(type).Contains(itemName);
}

int StoryDataMgr::HasCollectedCount(ECollectType type) const {
    return storageInfo->HasCollectedCount(type);
}

void StoryDataMgr::addEffect(const std::string& effName) {
    // A name already there keeps its place in the order.
    if (!effectArr.Contains(effName)) effectArr.push_back(effName);
}

void StoryDataMgr::removeEffect(const std::string& effName) {
    effectArr.Remove(effName);
}

// With only a Hit stored, setting index 0 to Selecting changes nothing, and setting index 1 to
// Selecting appends it. Index 1 can then become Miss, after which it is settled too.
void StoryDataMgr::SetPlotPointStateRecord(int index, EPlotPointState state) {
    if (!plotPointArr.HasIndex(index))
        plotPointArr.push_back(state);
    else if (plotPointArr[index] != EPlotPointState::Hit && plotPointArr[index] != EPlotPointState::Miss)
        plotPointArr[index] = state;
}

EPlotPointState StoryDataMgr::GetPlotPointState(int plotPointIndex) const {
    return plotPointArr.HasIndex(plotPointIndex) ? plotPointArr[plotPointIndex] : EPlotPointState::NotOpen;
}

EPlotPointState StoryDataMgr::GetLastPlotPointState() const {
    return GetPlotPointState(GetCurPlotPointIndex());
}

int StoryDataMgr::GetCurPlotPointIndex() const {
    // Three entries give 2. An empty list gives 0 rather than -1, and GetPlotPointState then
    // answers NotOpen, as index 0 does not exist.
    return std::max(0, plotPointArr.Count() - 1);
}

} // namespace Zandrel
