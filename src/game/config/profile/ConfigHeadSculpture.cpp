/*
 * Finds a picture by its id through an index that OnLoaded builds from the rows, and by sex
 * through a search. The price is read from `cost`.
 */
#include "game/config/profile/ConfigHeadSculpture.h"

namespace Zandrel {

const std::string& ConfigHeadSculpture::CostText() const {
    return cost;
}

Shared<ConfigHeadSculpture> ConfigHeadSculptureList::GetConfigHeadSculpture(int headId) const {
    return m_byHeadId.Get(headId);
}

List<Shared<ConfigHeadSculpture>> ConfigHeadSculptureList::GetHeadSculptureListBySex(int sex) const {
    return FindAllBy(&ConfigHeadSculpture::sex, sex);
}

void ConfigHeadSculptureList::OnLoaded() {
    m_byHeadId = IndexBy(&ConfigHeadSculpture::headId, "head_sculpture");
}

} // namespace Zandrel
