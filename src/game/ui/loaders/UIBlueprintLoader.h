#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Makes a decorative effect under a node when it starts. A world parameter names the effect, which is packaged or
/// comes from the content server; in a loading window `prefKey` is the effect's own name.
class UIBlueprintLoader : public Component {
public:
    void Init();
    void Init(std::string key, bool inLoadingWindow);

private:
    void OnStarted() override;
    Routine LoadInLoadingWindow();
    void Download(const std::string& effect);
    void LoadPref();
    Ref<Node> Parent() const;

    /// By default its own node.
    OptionalRef<Node> rootPos;
    std::string prefKey;
    /// Not when the lobby is entered from a book.
    bool onlyLoadOnFirstLogin = false;
    bool loadingWindow = false;
    FIELDS(UIBlueprintLoader, rootPos, prefKey, onlyLoadOnFirstLogin, loadingWindow)

    std::string resPath;
};

} // namespace Zandrel
