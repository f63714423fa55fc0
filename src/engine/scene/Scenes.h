#pragma once

#include <functional>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Shared.h"

namespace Engine {

/// A scene change under way.
struct SceneLoad {
    /// Where `progress` stands while the activation is held.
    static constexpr float ReadyProgress = 0.9f;

    std::string name;
    float progress = 0;
    /// Clear it to keep the old scene until it is set again.
    bool allowActivation = true;
    bool isDone = false;
    /// After the new scene's nodes are made, before their start hooks.
    Signal<> completed;
};

/// A scene is a name and a function that makes its roots. Scenes change at the end of a frame, in one go: every root
/// that is not kept across scenes is destroyed, and then the new ones are made.
namespace Scenes {

void Register(std::string name, std::function<void()> build);
bool Exists(std::string_view name);
const std::string& Current();

/// At the end of this frame. Both loads throw for an unknown name, and replace a load that has not happened yet.
void Load(std::string_view name);
/// No sooner than the end of the next frame, so that a cover can be drawn first.
Shared<SceneLoad> LoadAsync(std::string_view name);

/// After each change, with the new scene's name.
Signal<const std::string&>& OnLoaded();

} // namespace Scenes
} // namespace Engine
