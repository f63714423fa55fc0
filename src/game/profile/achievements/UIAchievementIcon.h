#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;

/// An achievement's picture, downloaded from the lobby's files. Until it comes a loading text stands in its place;
/// the last picture asked for wins.
class UIAchievementIcon : public Component {
public:
    static constexpr auto LOADING_COLOR_GREY = "8E8185";
    static constexpr auto LOADING_COLOR_NORMAL = "E5ACC9";
    static constexpr int IconSize = 240;

    void LoadAchievementIcon(const std::string& iconPath);
    /// Grey for a stage not reached.
    void SetLoadingColor(bool grey);
    void SetAlpha(float alpha);

    const std::string& GetIconPath() const { return iconPath; }
    bool IsLoaded() const;

private:
    Ref<UIPropIcon> imgIcon;
    Ref<Label> txtLoading;
    FIELDS(UIAchievementIcon, imgIcon, txtLoading)

    std::string iconPath;
};

} // namespace Zandrel
