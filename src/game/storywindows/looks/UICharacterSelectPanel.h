#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

/// One book's featured character as an animated figure, for a screen on which the player picks among several: the
/// selected panel plays "idle", the others hold "stop". A selection made before the figure has arrived holds when it
/// does; a book without a figure leaves the panel empty.
class UICharacterSelectPanel : public Component {
public:
    static constexpr float FigureY = -625;

    void SetProperty(const std::string& globalName, bool selected);
    void OnLoadFinished();
    void PlayAnim();
    void StopAnim();
    /// Fades the figure in from `hexColour` to white.
    void PlayStartAnim(float seconds, std::string_view hexColour);
    Ref<SkeletonGraphic> skeletonGraphic() const { return mSpine; }
    bool IsSelected() const { return m_bIsSelect; }
    const std::string& ResPath() const { return m_sResPath; }

private:
    void Apply();

    std::string m_sGlobalName;
    Ref<SkeletonGraphic> mSpine;
    Ref<Node> mSpineObject;
    bool m_bIsSelect = false;
    std::string m_sResPath;
};

} // namespace Zandrel
