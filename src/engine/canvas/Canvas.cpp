/*
 * Fits root canvases to their screen or camera, draws the node tree beneath a canvas, and finds
 * the node under a touch. A nested canvas takes camera and scale from its outermost canvas, and is
 * drawn within the outer walk unless it overrides sorting. Drawing and touch testing pass a
 * `CanvasState` down the tree, drawing from back to front and testing from front to back. All live
 * canvases stand in one static list, which `HitTest` searches.
 */
#include "engine/canvas/Canvas.h"

#include <ranges>

#include "engine/canvas/Clip.h"
#include "engine/canvas/KeptDrawing.h"
#include "engine/canvas/images/Panel.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

/// Oldest first. Never freed, as canvases may outlive the other statics.
List<Canvas*>& AllCanvases() {
    static auto& canvases = *new List<Canvas*>;
    return canvases;
}

const Canvas* CanvasOn(const Node& node) {
    // The type must match exactly, so a class derived from `Canvas` is not found. A disabled
    // canvas is.
    for (const auto& component : node.OwnedComponents())
        if (const Component& candidate = *component; typeid(candidate) == typeid(Canvas))
            return static_cast<const Canvas*>(&candidate);
    return nullptr;
}

/// False for a child that is hidden, or that a canvas of its own takes care of.
bool IsWalked(const Node& child) {
    if (!child.IsActiveSelf()) return false;
    const Canvas* canvas = CanvasOn(child);
    // A disabled nested canvas hides its whole branch; it does not leave it to the outer one.
    return !canvas || (canvas->IsEnabled() && !canvas->OverridesSorting());
}

CanvasElement* AsElement(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<CanvasElement*>(&component) : nullptr;
}

void DrawTree(const Node& node, CanvasState state, DrawList& list, KeptDrawing& kept);

// The node's own elements come first, so its children paint over them. The clip is pushed only
// after that and bounds the children alone. The push and the pop have to stay paired, even when
// nothing is left visible between them.
void DrawBelow(const Node& node, const CanvasState& state, DrawList& list, KeptDrawing& kept) {
    for (const auto& component : node.OwnedComponents())
        if (CanvasElement* element = AsElement(*component)) Guarded([&] { element->Draw(list, state.tint); });
    if (state.clip) list.PushClip(state.clip->WorldRect(), state.clip->WorldRadius());
    if (!list.VisibleRect().IsEmpty())
        for (const auto& child : node.OwnedChildren())
            if (IsWalked(*child) && !child->IsCoveredSelf()) DrawTree(*child, state, list, kept);
    if (state.clip) list.PopClip();
}

// The state comes by value, so what this node changes in it reaches its descendants but not its
// siblings. A tint with no alpha drops the whole branch. Where `Add` answers false, the branch is
// drawn straight into the list.
void DrawTree(const Node& node, CanvasState state, DrawList& list, KeptDrawing& kept) {
    state.Enter(node);
    if (state.tint.a <= 0) return;
    if (!kept.Add(node, state.tint, list, [&](DrawList& part) { DrawBelow(node, state, part, kept); }))
        DrawBelow(node, state, list, kept);
}

/// The canvas that draws the node: the nearest one around it that draws itself.
const Canvas* DrawerOf(const Node& node) {
    // The search starts at the node itself. A nested canvas that does not override sorting is
    // passed over, as an outer one draws its nodes.
    for (const Node* above = &node; above; above = above->ParentPointer())
        if (const Canvas* canvas = CanvasOn(*above); canvas && (canvas->OverridesSorting() || canvas->IsRoot()))
            return canvas;
    return nullptr;
}

int Depth(const Node* node) {
    int depth = 0;
    for (; node; node = node->ParentPointer()) ++depth;
    return depth;
}

// True when the determinant is zero, as with axes (2, 0) and (0, 0). Such a matrix has no inverse,
// so a touch could not be brought into the node's space.
bool IsFlat(const Affine& matrix) {
    return matrix.xAxis.x * matrix.yAxis.y == matrix.xAxis.y * matrix.yAxis.x;
}

// Children are tried before the node's own elements, and the last child first, because what is
// drawn later lies on top. A point outside the clip rules out the children but not the node
// itself. Where touches are not taken, the whole branch is passed over.
Node* HitTree(Node& node, CanvasState state, Vec2 world) {
    state.Enter(node);
    if (!state.takesTouches || IsFlat(node.WorldMatrix())) return nullptr;
    if (!state.clip || state.clip->Contains(world))
        for (const auto& child : node.OwnedChildren() | std::views::reverse)
            if (IsWalked(*child))
                if (Node* hit = HitTree(*child, state, world)) return hit;
    const Vec2 local = node.ToLocal(world);
    for (const auto& component : node.OwnedComponents())
        if (const CanvasElement* element = AsElement(*component); element && element->TakesTouchAt(local)) return &node;
    return nullptr;
}

auto DrawingRank(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.GetCamera();
    // Compared from left to right: overlays lie above everything seen by a camera, then the
    // camera's order counts, then the sorting order, then depth. Z is negated so that the smaller
    // one ranks higher: -5 becomes 5 and beats 0.
    return std::tuple(canvas.IsOverlay(), camera ? camera->Order() : 0, canvas.SortingOrder(),
                      -canvas.OwnNode().Position().z);
}

/// It avoids the world where it can, so that it holds while a node above both is scaled to nothing.
Affine MatrixInto(const Node& space, const Node& node) {
    Affine matrix;
    for (const Node* step = &node; step != &space; step = step->ParentPointer()) {
        // The walk ran past the top, so `space` is not above the node, and only the world matrices
        // connect the two.
        if (!step) return space.WorldMatrix().Inverse() * node.WorldMatrix();
        matrix = step->LocalMatrix() * matrix;
    }
    return matrix;
}

// Every active node's rectangle counts, whether or not it draws anything. A child hidden by itself
// is left out with all below it, but the node asked about is not checked.
Rect BoundsOfTree(const Node& node, const Affine& matrix) {
    Rect bounds = matrix.Apply(node.LocalRect());
    for (const auto& child : node.OwnedChildren())
        if (child->IsActiveSelf()) bounds = bounds.Union(BoundsOfTree(*child, matrix * child->LocalMatrix()));
    return bounds;
}

} // namespace

REGISTER_COMPONENT(Canvas)

Canvas::Canvas() {
    AllCanvases().push_back(this);
}

Canvas::~Canvas() {
    // The list holds plain pointers, so one left behind would dangle in the next `HitTest`.
    AllCanvases().Remove(this);
}

Ref<Canvas> Canvas::Of(const Node& node) {
    const Canvas* root = nullptr;
    // The loop does not stop at the first canvas: each one further up replaces it, so the
    // outermost wins. Without any, the result is empty.
    for (const Node* above = &node; above; above = above->ParentPointer())
        if (const Canvas* canvas = CanvasOn(*above)) root = canvas;
    return const_cast<Canvas*>(root);
}

const Canvas& Canvas::Root() const {
    const Canvas* root = Of(OwnNode()).Get();
    // Falls back to the canvas itself, so that there is always one to refer to.
    return root ? *root : *this;
}

void Canvas::SetCamera(Ref<Camera> camera) {
    m_camera = std::move(camera);
    // The target size depends on the camera, so the fit has to be made anew.
    FitToScreen();
    OwnNode().MarkChanged();
}

void Canvas::SetInWorld(bool inWorld) {
    m_inWorld = inWorld;
    OwnNode().MarkChanged();
}

void Canvas::SetOverrideSorting(bool overrides) {
    m_overrideSorting = overrides;
    OwnNode().MarkChanged();
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    m_referenceResolution = resolution;
    FitToScreen();
}

void Canvas::SetMatch(float match) {
    m_match = Clamp01(match);
    FitToScreen();
}

Vec2 Canvas::TargetSize() const {
    return m_camera ? m_camera->PixelSize() : Screen::Size();
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    const Vec2 target = root.TargetSize(), reference = root.m_referenceResolution;
    if (reference.x <= 0 || reference.y <= 0) return 1;
    // The match blends the two ratios as powers. For a reference of 1920 by 1080 and a target of
    // 3840 by 1080 they are 2 and 1: match 0 gives 2, match 1 gives 1, and 0.5 gives about 1.41. A
    // reference without a size gives 1 and avoids dividing by zero.
    return std::pow(target.x / reference.x, 1 - root.m_match) * std::pow(target.y / reference.y, root.m_match);
}

void Canvas::OnCreated() {
    Screen::OnResized().Add(this, &Canvas::FitToScreen);
}

void Canvas::OnParentChanged() {
    // One that was a root until now must shed the size and scale that it took as such.
    if (!IsRoot() && std::exchange(m_fitted, false)) {
        OwnNode().SetLocalScale(1);
        OwnNode().FillParent();
    }
    // Does nothing for a nested canvas, and fits one that has just become a root.
    FitToScreen();
}

// Gives a root canvas the target's size in its own units: a target of 1920 by 1080 with a
// reference of 1280 by 720 has the factor 1.5, so the node becomes 1280 by 720. Values are set
// only where they differ.
void Canvas::FitToScreen() {
    if (m_inWorld || !IsRoot()) return;
    m_fitted = true;
    Node& node = OwnNode();
    const Vec2 size = TargetSize() / ScaleFactor();
    if (node.Size() != size) node.SetSize(size);

    // Divides out the parent's scale, so that the canvas has the same size in the world wherever
    // it hangs. A parent scaled to zero counts as 1, as dividing by it would give infinity.
    const float outerScale = node.ParentPointer() ? node.ParentPointer()->WorldScale().y : 1;
    const Vec3 scale = Vec3::All(1 / (UnitsPerWorldUnit * (outerScale != 0 ? outerScale : 1)));
    if (node.LocalScale() != scale) node.SetLocalScale(scale);
    if (!m_camera) return;

    // The orthographic size is half the height of the view, so the camera sees exactly the
    // canvas's height.
    const float halfHeight = size.y / (2 * UnitsPerWorldUnit);
    if (m_camera->OrthographicSize() != halfHeight) m_camera->SetOrthographicSize(halfHeight);
    constexpr float Slack = 1e-4f;
    const Vec2 offCentre = m_camera->ViewRect().Center() - node.WorldRect().Center();
    // A camera inside the canvas would move along with it, and the gap would never close. The
    // slack keeps rounding errors from causing a move each time.
    if (offCentre.Length() > Slack && !m_camera->OwnNode().IsInside(&node))
        node.SetPosition(node.Position() + offCentre);
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
    if (const Ref<Camera> camera = GetCamera()) return camera->WorldToScreen(world);
    const Rect view = OverlayView();
    // One factor, taken from the width, serves both axes. With a view 19.2 wide on a screen of
    // 1920, a point 0.5 right of the view's edge lands at 50. An empty view would mean dividing by
    // zero, so the point is given back as it is.
    return view.IsEmpty() ? world : (world - view.min) * (Screen::Size().x / view.Width());
}

Vec2 Canvas::ScreenToWorld(Vec2 screen) const {
    if (const Ref<Camera> camera = GetCamera()) return camera->ScreenToWorld(screen);
    const Rect view = OverlayView();
    // The reverse of `WorldToScreen`: in the same view, 50 pixels become 0.5.
    return view.min + screen * (view.Width() / Screen::Size().x);
}

Vec2 Canvas::ScreenToLocal(const Node& node, Vec2 screen) {
    const Ref<Canvas> canvas = Of(node);
    // For a node under no canvas, screen and world coordinates are taken to be the same.
    return node.ToLocal(canvas ? canvas->ScreenToWorld(screen) : screen);
}

Vec2 Canvas::LocalToScreen(const Node& node, Vec2 local) {
    const Ref<Canvas> canvas = Of(node);
    return canvas ? canvas->WorldToScreen(node.ToWorld(local)) : node.ToWorld(local);
}

Rect Canvas::ScreenRect(const Node& node) {
    const Ref<Canvas> canvas = Of(node);
    const Rect world = node.WorldRect();
    return canvas ? Rect{canvas->WorldToScreen(world.min), canvas->WorldToScreen(world.max)} : world;
}

Rect Canvas::RelativeBounds(const Node& space, const Node& node, bool withDescendants) {
    const Affine matrix = MatrixInto(space, node);
    return withDescendants ? BoundsOfTree(node, matrix) : matrix.Apply(node.LocalRect());
}

bool Canvas::CanBeTouched() const {
    if (!IsActiveAndEnabled()) return false;
    const Ref<Camera> camera = GetCamera();
    // A canvas seen through a camera that has a target takes no touches. Without a camera, only an
    // overlay does.
    return camera ? camera->IsActiveAndEnabled() && !camera->Target() && IsSeenBy(*camera) : IsOverlay();
}

// Sorts the canvases from back to front and tries them from the end, so the topmost hit wins. The
// point is converted anew for each, since their cameras may differ.
Ref<Node> Canvas::HitTest(Vec2 screen) {
    List<Canvas*> canvases =
        AllCanvases().Filter([](const Canvas* canvas) { return canvas->CanBeTouched() && canvas->DrawsItself(); });
    canvases.Sort([](const Canvas* a, const Canvas* b) { return DrawingRank(*a) < DrawingRank(*b); });
    for (const Canvas* canvas : canvases | std::views::reverse) {
        Node& node = canvas->OwnNode();
        // The state starts from the parent, because `HitTree` enters the canvas's own node itself.
        if (Node* hit = HitTree(node, CanvasState::Of(node.ParentPointer()), canvas->ScreenToWorld(screen))) return hit;
    }
    return {};
}

// Tells whether the node's panel alone covers all that its camera shows. It answers true only when
// every condition is met; whatever could let something show through, such as a mesh effect, a clip
// or a tint below full alpha, gives false.
bool Canvas::HidesView(const Node& node) {
    if (!node.IsActive()) return false;
    const Panel* panel = node.Peek<Panel>();
    if (!panel || !panel->IsActiveAndEnabled() || !panel->IsOpaqueQuad()) return false;
    for (const auto& component : node.OwnedComponents())
        if (component->IsEnabled() && dynamic_cast<const MeshEffect*>(component.get())) return false;
    for (const Node* above = &node; above; above = above->ParentPointer())
        if (const Clip* clip = above->Peek<Clip>(); clip && clip->IsEnabled()) return false;
    if (CanvasState::Of(&node).tint.a < 1) return false;
    const Ref<Canvas> canvas = Of(node);
    const Ref<Camera> camera = canvas ? canvas->GetCamera() : nullptr;
    if (!camera || canvas->m_inWorld) return false;
    const Affine& matrix = node.WorldMatrix();
    // Only without rotation, skew or mirroring is the world rectangle taken as the painted shape;
    // a turned panel's bounds would reach further than its paint.
    if (matrix.xAxis.y != 0 || matrix.yAxis.x != 0 || matrix.xAxis.x <= 0 || matrix.yAxis.y <= 0) return false;
    // A side within an eighth of a pixel of the view's edge still covers the centres of the pixels along it, which
    // are what is painted.
    const Rect painted = node.WorldRect(), view = camera->ViewRect();
    const Vec2 pixels = camera->PixelSize();
    if (pixels.x <= 0 || pixels.y <= 0) return false;
    // For a view 16 wide on 1280 pixels, a pixel is 0.0125 and the slack about 0.0016.
    const Vec2 slack{view.Width() / pixels.x / 8, view.Height() / pixels.y / 8};
    return painted.min.x <= view.min.x + slack.x && painted.min.y <= view.min.y + slack.y &&
           painted.max.x >= view.max.x - slack.x && painted.max.y >= view.max.y - slack.y;
}

// True only when the order is certain for two nodes under the same camera. False can also mean
// that the order is not known, so swapping the arguments does not simply turn the answer round.
bool Canvas::DrawnBefore(const Node& node, const Node& later) {
    const Canvas *first = DrawerOf(node), *second = DrawerOf(later);
    if (!first || !second || !first->IsEnabled() || !second->IsEnabled()) return false;
    const Ref<Camera> camera = first->GetCamera();
    if (!camera || camera != second->GetCamera() || first->Root().m_inWorld || second->Root().m_inWorld) return false;
    // Two canvases with equal sorting orders give false both ways.
    if (first != second) return first->SortingOrder() < second->SortingOrder();
    // One canvas walks the tree parents first, then children in order: where the two paths part tells.
    const Node *a = &node, *b = &later;
    int depthA = Depth(a), depthB = Depth(b);
    // Lifts the deeper node to the other's level, so that both can climb in step. With B and C as
    // first and second child of A, a node x in B compared with C is lifted to B; then B and C
    // share a parent, and 0 < 1 gives true.
    for (; depthA > depthB; --depthA) a = a->ParentPointer();
    for (; depthB > depthA; --depthB) b = b->ParentPointer();
    // They meet here when one node lies inside the other, or both are the same.
    if (a == b) return false;
    while (a->ParentPointer() != b->ParentPointer()) {
        a = a->ParentPointer();
        b = b->ParentPointer();
    }
    return a->SiblingIndex() < b->SiblingIndex();
}

void Canvas::Draw(DrawList& list) {
    // A canvas that another one draws keeps no drawings of its own.
    if (!DrawsItself()) return m_kept.Clear();
    m_kept.Begin();
    // The covered case still closes what `Begin` opened.
    if (OwnNode().IsCovered()) return m_kept.End();
    DrawTree(OwnNode(), CanvasState::Of(OwnNode().ParentPointer()), list, m_kept);
    m_kept.End();
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    const Canvas& root = Root();
    // The outermost canvas decides, for nested ones that override sorting too. Outside the world,
    // only the camera assigned to it counts.
    return root.IsEnabled() && (root.m_inWorld ? Renderer::IsSeenBy(camera) : root.m_camera == &camera);
}

bool Canvas::IsOverlay() const {
    const Canvas& root = Root();
    return root.IsEnabled() && !root.m_inWorld && !root.m_camera;
}

Rect Canvas::OverlayView() const {
    // An overlay has no camera, so the outermost canvas's rectangle stands for the whole screen.
    return Root().OwnNode().WorldRect();
}

} // namespace Engine
