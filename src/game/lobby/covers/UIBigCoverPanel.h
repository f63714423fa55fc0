#pragma once

#include "engine/canvas/images/RawImage.h"

namespace Zandrel {

/// A book's cover at full size, with its title.
// TODO(lobby): only the still cover, with the title always in one place.
class UIBigCoverPanel : public Component {
public:
    void SetProperty(int bookId, const std::string& globalName, int titlePos, bool isBanner, float titleScale,
                     int priority, Action<> done);

private:
    Ref<RawImage> staticCoverBg;
    Ref<RawImage> coverTitle;
    FIELDS(UIBigCoverPanel, staticCoverBg, coverTitle)
};

} // namespace Zandrel
