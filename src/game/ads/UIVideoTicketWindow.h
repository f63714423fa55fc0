#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Zandrel {

class DataOfficialBook;

/// Offers a video that pays for one chapter of a book in place of a reading ticket.
// TODO(ads): idle. No video can be offered yet, so each showing ends at once as a cancelled one: the caller enters
// nothing and takes nothing.
class UIVideoTicketWindow : public UIPopupWindow {
public:
    /// Calls `hideAction` with 1 once the player has watched a video to its end, with 0 when the offer ends without.
    static void ShowWindow(const Shared<DataOfficialBook>& book, Action<int> hideAction);
};

} // namespace Zandrel
