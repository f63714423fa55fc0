#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
struct Sprite;
} // namespace Engine

namespace Zandrel {

/// One reward icon that flies to its counter, makes that count up, and destroys itself.
class UIFlyIcon : public Component {
public:
    static constexpr const char* TemplatePath = "System/UI/Commons/UIFlyIcon";

    /// Waits unseen at `startPos`, in the world. The flight begins `interval` seconds after `PlayFlyIcon`.
    void Init(Vec3 startPos, const Shared<Sprite>& sprite, float interval);
    /// The numbers and the flag go to `UtilUI::ShowNumJump`.
    void PlayFlyIcon(Vec3 endPos, int currency, int added, int start, bool refresh, Action<> callBack = {});

private:
    void Land();

    Ref<Image> imgIcon;
    FIELDS(UIFlyIcon, imgIcon)

    float m_fInterval = 0;
    Vec3 m_StartPos, m_EndPos;
    int propId = 0;
    int addCount = 0;
    int startNum = 0;
    bool needRefresh = false;
    Action<> m_CallBack;
};

} // namespace Zandrel
