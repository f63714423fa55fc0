#include "game/profile/ProfileLogic.h"

#include "game/ui/UI.h"

namespace Zandrel {

void ProfileLogic::RefreshRedPoint() {}

// TODO(profile): refresh the profile data first; until then the bare page opens once it exists.
void ProfileLogic::ShowProfileWindow(Action<> beforeShow) {
    if (beforeShow) beforeShow();
    if (UI::Get()) UI::Get()->ShowWindow("UIProfileWindow");
    if (const Action<> opened = std::exchange(mOpenProfileCallBack, {})) opened();
}

} // namespace Zandrel
