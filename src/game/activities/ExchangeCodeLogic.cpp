#include "game/activities/ExchangeCodeLogic.h"

#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {

bool ExchangeCodeLogic::HaveRedPoint() {
    return ISavedPrefs::GetBool(ISavedPrefs::exchangeCodeRedPoint, true, true);
}

void ExchangeCodeLogic::OnClickItem(const Ref<UIActivityItem>& activityItem) {
    ISavedPrefs::SetBool(ISavedPrefs::exchangeCodeRedPoint, false, true);
    // TODO(profile): UIExchangeCodeWindow, which sends the code and shows what it granted.
}

} // namespace Zandrel
