/*
 * Draws an achievement's picture with a loading text in its place until the picture arrives, and
 * tints or fades it for stages that are not open.
 */
#include "game/profile/achievements/UIAchievementIcon.h"

#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Label.h"
#include "game/widgets/props/UIPropIcon.h"

namespace Zandrel {
namespace {

// Reads six hex digits as red, green and blue: "FF8000" gives 255, 128, 0. std::stoi throws if the
// text doesn't start with a hex number.
Color FromHex(std::string_view hex) {
    const int value = std::stoi(std::string(hex), nullptr, 16);
    return Color::FromBytes((value >> 16) & 0xff, (value >> 8) & 0xff, value & 0xff);
}

/// Without a black-and-white material the picture is dimmed to a grey tint.
constexpr Color GreyTint{0.55f, 0.52f, 0.56f, 1};

} // namespace

REGISTER_COMPONENT(UIAchievementIcon)

void UIAchievementIcon::LoadAchievementIcon(const std::string& path) {
    iconPath = path;
    txtLoading->OwnNode().SetActive(true);
    imgIcon->RefreshShowFromLobby(path, IconSize, {this, [this](int placed) {
                                                       // A missing picture keeps the loading text and logs nothing
                                                       // more than the loader did.
                                                       if (placed == 1) txtLoading->OwnNode().SetActive(false);
                                                   }});
}

void UIAchievementIcon::SetLoadingColor(bool grey) {
    txtLoading->SetColor(FromHex(grey ? LOADING_COLOR_GREY : LOADING_COLOR_NORMAL));
    if (const Ref<Image> image = imgIcon->GetImage()) {
        // The tint replaces the whole colour, so the current alpha is carried over; a picture
        // dimmed to 0.6 by SetAlpha stays at 0.6.
        const float alpha = image->GetColor().a;
        image->SetColor((grey ? GreyTint : Color::White()).WithAlpha(alpha));
    }
}

void UIAchievementIcon::SetAlpha(float alpha) {
    if (const Ref<Image> image = imgIcon->GetImage()) {
        image->SetAlpha(alpha);
    }
}

// The loading text doubles as the state: it is shown when a load starts and hidden only once the
// picture is placed.
bool UIAchievementIcon::IsLoaded() const {
    return !txtLoading->OwnNode().IsActiveSelf();
}

} // namespace Zandrel
