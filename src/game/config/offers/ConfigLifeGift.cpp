/*
 * Scales a box's award at the first request and keeps the result apart from `baseAward`, so that
 * after LinkInfo the scaling starts from the configured text again.
 */
#include "game/config/offers/ConfigLifeGift.h"

#include "game/config/Config.h"
#include "game/config/shop/ConfigInfull.h"

namespace Zandrel {

void ConfigLifeGiftBox::LinkInfo() {
    m_scaledAward.reset();
}

std::string ConfigLifeGiftBox::GetBaseAward() {
    if (!m_scaledAward) m_scaledAward = Config::Get()->infull_config->ScaleDiamonds(baseAward, payId);
    return *m_scaledAward;
}

Shared<ConfigLifeGiftBox> ConfigLifeGiftBoxDic::GetConfigByPayId(int payId) const {
    return values().Values().Find([payId](const auto& box) { return box->payId == payId; });
}

} // namespace Zandrel
