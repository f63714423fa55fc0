#pragma once

#include "game/config/story/ConfigStoryRes.h"

namespace Zandrel {

class BookResListBuilder {
public:
    /// One file to download for a chapter.
    struct Info {
        int chapter = 0;
        EStoryResType resType = EStoryResType::Scene;
        /// A resource path.
        std::string fileName;
    };
};

} // namespace Zandrel
