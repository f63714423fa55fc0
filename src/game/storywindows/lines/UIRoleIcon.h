#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class RawImage;
} // namespace Engine

namespace Zandrel {

/// A role's portrait from the story editor's folder.
class UIRoleIcon : public Component {
public:
    void SetProperty(const std::string& resName);

    Ref<RawImage> rawImage;
    FIELDS(UIRoleIcon, rawImage)

private:
    std::string m_asked;
};

} // namespace Zandrel
