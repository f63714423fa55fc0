/*
 * Looks up the parts of the reading scene through the current `BookReaderMgr` at each call and
 * caches none of them, so a caller gets the parts that are there now. Only the helper comes from
 * `LogicMgr` instead. The last functions test a line's condition and build entries for resource
 * lists.
 */
#include "game/interpreter/Reading.h"

#include "game/kernel/LogicMgr.h"
#include "game/reader/BookHelperLogic.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/stage/BookCamera.h"
#include "game/script/BookScriptCmdPropertyList.h"

namespace Zandrel {

BookReaderMgr& Reading::Reader() {
    return *BookReaderMgr::Get();
}

BookScriptCmdMgr& Reading::Interpreter() {
    return *Reader().cmdMgr;
}

StoryDataMgr& Reading::State() {
    return *Reader().storyData;
}

BookRoleMgr& Reading::Roles() {
    return *Reader().roleMgr;
}

BookSceneMgr& Reading::Stage() {
    return *Reader().sceneMgr;
}

BookCamera& Reading::Cameras() {
    return *Reader().bookCamera;
}

BookResLoader& Reading::Resources() {
    return *Reader().storyResLoader;
}

BookHelperLogic& Reading::Helper() {
    return *LogicMgr::Get()->m_BookHelperLogic;
}

bool Reading::ConditionHolds(const Shared<BookScriptCmdPropertyList>& properties) {
    return !properties || properties->IsConditionSuccess();
}

BookResListBuilder::Info Reading::Need(EStoryResType type, std::string fileName) {
    return {.resType = type, .fileName = std::move(fileName)};
}

// Keeps the order and any repeats of the names; an empty list gives an empty list.
List<BookResListBuilder::Info> Reading::NeedAll(EStoryResType type, const List<std::string>& fileNames) {
    List<BookResListBuilder::Info> infos;
    for (const std::string& fileName : fileNames) infos.push_back(Need(type, fileName));
    return infos;
}

} // namespace Zandrel
