#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct OfficialBookRes;

/// Fetches the books that the lobby shows.
// TODO(lobby): idle.
class BooksGetLogic : public Object {
public:
    void OnPausePageRecommendListRes(const List<OfficialBookRes>& similarList, const List<OfficialBookRes>& likeList);
};

} // namespace Zandrel
