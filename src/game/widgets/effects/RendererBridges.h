#pragma once

#include "engine/canvas/Graphic.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class Group;
class Renderer;
class Template;
} // namespace Engine

namespace Zandrel {

// What lets the world's renderers, and materials of one's own, live inside a window.

namespace Widgets {

/// Makes a renderer below its node and tells its material the clip around it, as "_ClipRect" and "_Scale". The engine
/// has a `Clip` too, so templates call this one `MeshClip`.
class Clip : public Component {
    void OnCreated() override;
    void OnLateFrame() override;

    Shared<Template> m_meshTemplate;
    Shared<Material> m_Material;
    FIELDS(Clip, m_meshTemplate, m_Material)

    Ref<Renderer> m_MeshRenderer;
};

} // namespace Widgets

/// Tells an image's material where its sprite lies in the atlas, as "_UVRect" and "_UVScale".
class SpriteUV : public MeshEffect {
public:
    void ModifyMesh(Mesh& mesh) override;
};

/// Fades the renderer on its node with a group.
class SyncSpineWithCanvasGroup : public Component {
    void OnFrame() override;

    OptionalRef<Group> canvasGroup;
    FIELDS(SyncSpineWithCanvasGroup, canvasGroup)
};

/// Sets the render queue of the renderers in its node when it starts.
class UIRenderQ : public Component {
    void OnStarted() override;

    int queue = Material::DefaultQueue;
    FIELDS(UIRenderQ, queue)
};

} // namespace Zandrel
