/*
 * Turns the text of `icon` into a list of numbers, which stays empty until LinkInfo has run.
 */
#include "game/config/offers/ConfigBrokeUp.h"

#include "game/kernel/util/UtilString.h"

namespace Zandrel {

void ConfigBrokeUp::LinkInfo() {
    m_payIds = UtilString::SplitToInt(icon, ',');
}

const List<int>& ConfigBrokeUp::GetPayIdList() const {
    return m_payIds;
}

} // namespace Zandrel
