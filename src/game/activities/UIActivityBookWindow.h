#pragma once

#include "game/ui/UIWindow.h"

namespace Zandrel {

/// An activity's books, one `UIActivityBookItem` each.
// TODO(activities): the window itself; until then it lists no books.
class UIActivityBookWindow : public UIWindow {
public:
    /// The big book ids the window shows.
    Shared<List<int>> GetBigBookIds() const { return m_bigBookIds; }

private:
    Shared<List<int>> m_bigBookIds = MakeShared<List<int>>();
};

} // namespace Zandrel
