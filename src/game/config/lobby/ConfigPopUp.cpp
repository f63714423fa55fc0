/*
 * Indexes the pop-up tables once they are loaded, so that lookups need no scan of the rows. Until
 * OnLoaded has run, the lookups find nothing.
 */
#include "game/config/lobby/ConfigPopUp.h"

namespace Zandrel {

int ConfigPopUpFunction::GetFrequency(int index) const {
    return frequency.HasIndex(index) ? frequency[index] : 0;
}

Shared<ConfigPopUpFunction> ConfigPopUpFunctionList::GetFunction(int functionType, int functionId) const {
    // Ids are unique only within a type, so the type is looked up first.
    const auto* ofType = m_functions.Find(functionType);
    return ofType ? ofType->Get(functionId) : nullptr;
}

void ConfigPopUpFunctionList::OnLoaded() {
    // Drops the rows of an earlier load, which would otherwise stay in the index.
    m_functions.clear();
    for (const auto& row : values())
        AddToIndex(m_functions.GetOrAdd(row->functionType), row->functionId, row, "popup_function");
}

int ConfigPopUpSceneList::GetPopUpCount(int popupScene) const {
    const auto scene = m_scenes.Get(popupScene);
    return scene ? scene->count : 0;
}

void ConfigPopUpSceneList::OnLoaded() {
    m_scenes = IndexBy(&ConfigPopUpScene::popupScene, "popup_scene");
}

} // namespace Zandrel
