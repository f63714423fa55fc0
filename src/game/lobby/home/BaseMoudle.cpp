/*
 * Holds what home page modules share: their configuration, the loading of entry templates and the
 * check that switches the animated part and title bar off far from the screen.
 */
#include "game/lobby/home/BaseMoudle.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasKit.h"
#include "engine/templates/Template.h"
#include "game/config/lobby/ConfigLobbyMoudle.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {
namespace {

constexpr int VisibilityFrames = 10;
constexpr std::string_view BannerFolder = "Blueprint/UI/UINewBookCaseWindow/Banner/";

} // namespace

void BaseMoudle::SetProperty(const Shared<ConfigLobbyMoudle>& config, bool refresh) {
    moudleConfig = config;
    if (refresh) Refresh();
}

Ref<Node> BaseMoudle::SelfRect() {
    // Looked up on first use and kept.
    if (!mRect) mRect = GetNode();
    return mRect;
}

Ref<Node> BaseMoudle::LoadBanner(MoudleType type, const Ref<Node>& parent) {
    const auto blueprint = Assets::LoadBuiltIn<Template>(Concat(BannerFolder, EnumName(type)));
    return blueprint ? ResLoader::LoadInstance(blueprint, parent) : Ref<Node>();
}

bool BaseMoudle::IsNearScreen() {
    // The window's root spans the screen; both rectangles are in its units.
    Ref<Node> screen = GetNode();
    while (screen->Parent() && screen->Parent()->Parent()) screen = screen->Parent();
    const Rect view = screen->LocalRect();
    const Rect self = Canvas::RelativeBounds(*screen, OwnNode(), false);
    const float height = self.Height();
    // The margin is the module's own height. With a view from 0 to 1000 and a module 200 high, it
    // stays on while its top is above -200 and its bottom below 1200.
    return self.max.y > view.min.y - height && self.min.y < view.max.y + height;
}

void BaseMoudle::OnFrame() {
    // Bounds are measured on every tenth frame only.
    if (Time::FrameCount() % VisibilityFrames != 0 || !animTransform) return;
    const bool near = IsNearScreen();
    if (near == animTransform->IsActiveSelf()) return;
    animTransform->SetActive(near);
    if (topRect) topRect->SetActive(near);
}

} // namespace Zandrel
