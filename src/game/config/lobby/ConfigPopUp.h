#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// When, where and in which order something may pop up by itself.
struct ConfigPopUpFunction : ConfigRowAutoParse {
    /// 0 beyond the list's end.
    int GetFrequency(int index) const;

    /// Within its `functionType`, which is an `EFuncType`.
    int functionId = 0;
    int functionType = 0;
    int sort = 0;
    std::string note;
    /// An `EPopUpFreqency`, then its parameter.
    List<int> frequency;
    /// `EPopUpType`s.
    List<int> popupScene;
    FIELDS(ConfigPopUpFunction, functionId, functionType, sort, note, frequency, popupScene)
};

class ConfigPopUpFunctionList : public TConfigList<ConfigPopUpFunction> {
public:
    Shared<ConfigPopUpFunction> GetFunction(int functionType, int functionId) const;

private:
    void OnLoaded() override;

    /// By type, then by id.
    Dict<int, Dict<int, Shared<ConfigPopUpFunction>>> m_functions;
};

struct ConfigPopUpScene : ConfigRowAutoParse {
    /// An `EPopUpType`.
    int popupScene = 0;
    int count = 0;
    FIELDS(ConfigPopUpScene, popupScene, count)
};

class ConfigPopUpSceneList : public TConfigList<ConfigPopUpScene> {
public:
    /// The most pop-ups that the scene shows in one pass; none without a row.
    int GetPopUpCount(int popupScene) const;

private:
    void OnLoaded() override;

    Dict<int, Shared<ConfigPopUpScene>> m_scenes;
};

} // namespace Zandrel
