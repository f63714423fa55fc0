#include "game/interpreter/stage/SceneCmds.h"

#include "game/interpreter/Reading.h"
#include "game/interpreter/stage/CameraSteps.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/roles/ActorImage.h"
#include "game/reader/stage/BookSceneMgr.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookScriptCmdPropertyList.h"

namespace Zandrel {

namespace {

/// Seconds of the fade to black before a background changes, unless the line names its own.
constexpr float SceneFadeSeconds = 0.5f;
constexpr float MaskSeconds = 0.1f;

} // namespace

std::string BookScriptCmd_Scene::Format() const {
    std::string line = Engine::Format("*scene {0} {1}", sceneName, EnumName(cameraPos));
    if (propList) line += propList->ToString();
    return line;
}

void BookScriptCmd_Scene::InitCmdList() {
    AddClear();
    const bool isBlackedOut = cmdMgr && cmdMgr->bIsOpenCloseCamera;
    if (!isBlackedOut) {
        // The first background of the reading scene comes out of black at once; later ones fade through a colour.
        if (Reading::Stage().bgName().empty())
            Add<BookSubCmdShowBlackWindow>(Color::Black(), 0.0f);
        else if (propList)
            Add<BookSubCmdShowBlackWindow>(propList->GetColorProperty(), propList->GetTimeProperty());
        else
            Add<BookSubCmdShowBlackWindow>(Color::Black(), SceneFadeSeconds);
    }
    Add<BookSubCmdLoadScene>(sceneName);
    Add<BookSubCmdSceneCameraMove>(cameraPos, 0.0f);
    // Behind a black-out the next "*" line brings the screen back.
    if (!isBlackedOut) Add<BookSubCmdHideBlackWindow>();
}

void BookScriptCmd_Scene::Begin() {
    BookScriptWaitingCmd::Begin();
    if (cmdMgr) cmdMgr->TriggerGiftNewIce(*this);
    Reading::State().sceneName = sceneName;
    Log("sceneName : " + sceneName);
}

void BookScriptCmd_Scene::ImmediateDo() {
    BookScriptWaitingCmd::Begin();
    for (const Shared<BookSubCmd>& step : List<Shared<BookSubCmd>>(subCmds)) Guarded([&] { step->ImmediateDo(); });
}

std::optional<BookResListBuilder::Info> BookScriptCmd_Scene::FetchResInfo() {
    return Reading::Need(EStoryResType::Scene, Reading::Resources().BgResName(sceneName));
}

void BookScriptCmd_Scene::CheckResExist() {
    if (!Reading::Stage().LoadBG(sceneName, true, true)) LogError("bg not found:" + sceneName);
}

std::string BookScriptCmd_SceneMask::Format() const {
    return number != 0 ? "*scene mask" : "*scene mask 0";
}

void BookScriptCmd_SceneMask::Begin() {
    if (const Ref<ActorImage> mask = Reading::Stage().maskImage)
        mask->TweenAlpha(MaskSeconds, number != 0 ? 1.0f : 0.0f);
}

} // namespace Zandrel
