#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct ConfigLobbyMoudle;
enum class MoudleType;

/// The base of every module of the home page. A module that is far off screen switches its animated part off.
class BaseMoudle : public Component {
public:
    virtual float GetHeight() = 0;
    virtual void Refresh() = 0;
    virtual void ResizeContent() {}
    /// With `refresh` the module redraws at once.
    virtual void SetProperty(const Shared<ConfigLobbyMoudle>& config, bool refresh);
    virtual void ShowAnim() = 0;
    virtual void HideAnim() = 0;
    virtual void BeforeDisable() {}
    virtual void BeforeEnable() {}

    Ref<Node> SelfRect();
    const Shared<ConfigLobbyMoudle>& GetConfig() const { return moudleConfig; }
    /// The entry template of a style, from the built-in resources.
    static Ref<Node> LoadBanner(MoudleType type, const Ref<Node>& parent);

    /// What slides in, and the title bar, both switched off while far off screen.
    Ref<Node> animTransform;
    OptionalRef<Node> topRect;
    FIELDS(BaseMoudle, animTransform, topRect)

protected:
    void OnFrame() override;
    /// Whether the module is near enough to the screen to be drawn.
    bool IsNearScreen();

    Shared<ConfigLobbyMoudle> moudleConfig;
    float animTime = 0.73f;

private:
    Ref<Node> mRect;
};

} // namespace Zandrel
