/*
 * Keeps a list of the living cameras and converts points between the world, the viewport and the
 * target's pixels. The constructor and destructor maintain the list, from which `All` picks the
 * running ones and sorts them. The conversions rest on `ViewRect`, which follows the node's
 * position, the orthographic size and the aspect. Most setters go through `Change`, so that
 * setting the same value again causes no new frame.
 */
#include "engine/gfx/Camera.h"

#include "engine/gfx/Change.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/device/ScenePainter.h"
#include "engine/scene/ComponentType.h"

namespace Engine {
namespace {

/// Never destroyed, as the tree may outlive any static.
List<Camera*>& Cameras() {
    static auto* cameras = new List<Camera*>;
    return *cameras;
}

} // namespace

REGISTER_COMPONENT(Camera)

bool ParseValue(std::string_view text, LayerMask& value) {
    // Blank text gives a mask without layers, not the default of all.
    value.bits = 0;
    for (const std::string& name : Strings::SplitNonEmpty(text, ' '))
        value.bits |= name == "*" ? ~0u : Layers::Mask({name});
    return true;
}

Camera::Camera() {
    Cameras().push_back(this);
}

Camera::~Camera() {
    Cameras().Remove(this);
}

List<Ref<Camera>> Camera::All() {
    List<Camera*> running = Cameras().Filter([](const Camera* camera) { return camera->IsActiveAndEnabled(); });
    running.Sort([](const Camera* a, const Camera* b) { return a->m_order < b->m_order; });
    return {running.begin(), running.end()};
}

void Camera::SetOrthographicSize(float size) {
    Change(m_orthographicSize, size);
}

float Camera::Aspect() const {
    return m_aspect > 0 ? m_aspect : PixelSize().x / PixelSize().y;
}

void Camera::SetAspect(float aspect) {
    Change(m_aspect, aspect);
}

void Camera::SetCullingMask(LayerMask mask) {
    Change(m_cullingMask.bits, mask.bits);
}

void Camera::SetOrder(int order) {
    Change(m_order, order);
}

void Camera::SetClears(bool clears) {
    Change(m_clears, clears);
}

void Camera::SetBackgroundColor(Color color) {
    Change(m_backgroundColor, color);
}

void Camera::SetTarget(Shared<RenderTexture> target) {
    Change(m_target, std::move(target));
}

Rect Camera::ViewRect() const {
    // Only the node's position counts, not its rotation or scale. With size 5, no aspect set and a
    // target of 1080 by 1920, the aspect is 0.5625 and the view 5.625 wide and 10 high.
    const Vec2 centre = OwnNode().Position().XY();
    const Vec2 half{m_orthographicSize * Aspect(), m_orthographicSize};
    return {centre - half, centre + half};
}

Vec2 Camera::PixelSize() const {
    return m_target ? m_target->Size() : Screen::Size();
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Vec2 size = PixelSize();
    return ViewportToWorld({screen.x / size.x, screen.y / size.y});
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    const Rect view = ViewRect();
    // An empty view would have the next line divide by zero.
    if (view.IsEmpty()) return {};
    return {(world.x - view.min.x) / view.Width(), (world.y - view.min.y) / view.Height()};
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    const Rect view = ViewRect();
    return view.min + viewport * view.Size();
}

void Camera::Render() {
    ScenePainter::PaintCamera(this, m_target ? Surface(*m_target) : ScenePainter::ScreenSurface());
}

} // namespace Engine
