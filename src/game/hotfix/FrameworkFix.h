#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Starts the patch script of this boot. The boot makes it from its built-in template just before the tables load;
/// in the frame after, it opens a new script environment and runs the script in it. It does nothing per frame, and
/// the environment outlives it.
class FrameworkFix : public Component {
public:
    static constexpr std::string_view TemplatePath = "Blueprint/FrameworkFix/FrameworkFix";
    /// The chunk name that script errors are reported under.
    static constexpr std::string_view ChunkName = "chunk";

    /// A root object of the running scene.
    static Ref<FrameworkFix> Create();
    /// "<bundle version>Hotfix/Main.lua/Main.lua".
    static std::string ScriptName();
    /// A new environment, with the game's tools bound; then the script, when one has passed the checks.
    static void StartPatches();

private:
    void OnStarted() override;
};

} // namespace Zandrel
