#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Fetches a picture into the disk root, so that it is there when a window wants it.
class UrlIcon : public Component {
public:
    void SetProperty(const std::string& path);
};

} // namespace Zandrel
