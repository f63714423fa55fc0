#pragma once

#include "game/interpreter/BookScriptWaitingCmd.h"
#include "game/script/StoryEnums.h"

namespace Zandrel {

class BookScriptCmdPropertyList;

/// Changes the background behind a fade through black, or white; unseen while a "*" line has blacked the screen out.
class BookScriptCmd_Scene : public BookScriptWaitingCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::Scene; }
    bool IsSectionOffsetCmd() const override { return true; }
    std::string Format() const override;
    void Begin() override;
    /// Builds the steps and places the background, without the record or the limit-gift check.
    void ImmediateDo() override;
    std::optional<BookResListBuilder::Info> FetchResInfo() override;
    void CheckResExist() override;

    std::string sceneName;
    EScenePos cameraPos = EScenePos::middle;
    /// The colour and time of the change; may be empty.
    Shared<BookScriptCmdPropertyList> propList;
    std::string effectName;

protected:
    void InitCmdList() override;
};

/// Covers the background with the stage mask, or takes it away, in a tenth of a second, without waiting.
class BookScriptCmd_SceneMask : public BookScriptCmd {
public:
    ECmdType GetCmdType() const override { return ECmdType::SceneMask; }
    std::string Format() const override;
    void Begin() override;

    /// 0 takes the mask away.
    float number = -1;
};

} // namespace Zandrel
