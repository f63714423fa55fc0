#include "game/ads/UIVideoTicketWindow.h"

namespace Zandrel {

namespace {

constexpr int NotWatched = 0;

} // namespace

void UIVideoTicketWindow::ShowWindow(const Shared<DataOfficialBook>& book, Action<int> hideAction) {
    if (hideAction) hideAction(NotWatched);
}

} // namespace Zandrel
