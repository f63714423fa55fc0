#pragma once

#include <deque>

#include "game/playerdata/EventData.h"

namespace Zandrel {

/// The news marquee's two queues. Lines of the priority queue always go first; a line whose place is not on screen
/// when its turn comes is dropped.
class SocketScroll {
public:
    void AddMessage(DataScrollNew data, bool priorityQueue);
    void Clear();
    /// Every frame: shows the next line once the one before has scrolled by.
    void RefreshMsg();

    /// Whether a line of this place may show now.
    static bool MayShow(int showScene);
    /// Hears of each line that is given to the marquee.
    static Signal<const DataScrollNew&>& OnShown();

    int Count() const { return int(m_queMsg.size() + m_priorityQueMsg.size()); }

private:
    std::deque<DataScrollNew> m_queMsg;
    std::deque<DataScrollNew> m_priorityQueMsg;
};

} // namespace Zandrel
