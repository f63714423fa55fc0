#include "game/activities/ExchangeCodeLogic.h"

#include "game/playerdata/ISavedPrefs.h"
#include "game/profile/bag/UIExchangeCodeWindow.h"
#include "game/ui/UI.h"

namespace Zandrel {

bool ExchangeCodeLogic::HaveRedPoint() {
    return ISavedPrefs::GetBool(ISavedPrefs::exchangeCodeRedPoint, true, true);
}

void ExchangeCodeLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    ISavedPrefs::SetBool(ISavedPrefs::exchangeCodeRedPoint, false, true);
    if (const auto ui = UI::Get()) ui->GetWindow<UIExchangeCodeWindow>()->Show();
}

} // namespace Zandrel
