#pragma once

#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/reader/BookResListBuilder.h"
#include "game/ui/UI.h"

namespace Zandrel {

class BookCamera;
class BookHelperLogic;
class BookReaderMgr;
class BookResLoader;
class BookRoleMgr;
class BookSceneMgr;
class BookScriptCmdPropertyList;
class StoryDataMgr;

/// The short ways from a command to the reading scene. Each throws when its part is not there.
namespace Reading {

BookReaderMgr& Reader();
BookScriptCmdMgr& Interpreter();
StoryDataMgr& State();
BookRoleMgr& Roles();
BookSceneMgr& Stage();
BookCamera& Cameras();
BookResLoader& Resources();
BookHelperLogic& Helper();

/// True also for a line without properties.
bool ConditionHolds(const Shared<BookScriptCmdPropertyList>& properties);
/// An entry of a command's resource list.
BookResListBuilder::Info Need(EStoryResType type, std::string fileName);
List<BookResListBuilder::Info> NeedAll(EStoryResType type, const List<std::string>& fileNames);

/// Loads the window if need be, without showing it. Empty when it cannot be had; the story then does without.
template <class T>
Ref<T> Window() {
    return UI::Get() ? UI::Get()->GetWindow<T>() : Ref<T>();
}
template <class T>
Ref<T> LoadedWindow() {
    return UI::Get() ? UI::Get()->FindWindow<T>() : Ref<T>();
}
template <class T>
bool IsVisible() {
    return UI::Get() && UI::Get()->IsWindowVisible<T>();
}

} // namespace Reading

} // namespace Zandrel
