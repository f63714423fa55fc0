/*
 * Finds props and explanation pictures by searching the rows, and builds a prop's texts from keys
 * that end in its number. The use limit and the discount both come out of `param` through
 * ParamNumber.
 */
#include "game/config/profile/ConfigProp.h"

#include "game/config/Texts.h"
#include "game/kernel/util/UtilString.h"

namespace Zandrel {

std::string ConfigProp::GetPropName() const {
    return Text(Concat("^text_prop_name", propNumber));
}

std::string ConfigProp::GetPropDes() const {
    return Text(Concat("^text_prop_des", propNumber));
}

std::string ConfigProp::GetPropUsage() const {
    return Text(Concat("^text_prop_usage", propNumber));
}

Shared<ConfigProp> ConfigPropList::GetPropByPropType(int propNumber) const {
    return FindBy(&ConfigProp::propNumber, propNumber);
}

int ConfigPropList::GetUseLimit(int propNumber) const {
    return ParamNumber(propNumber, 0);
}

int ConfigPropList::GetDiscountCount(int propNumber) const {
    return ParamNumber(propNumber, 1);
}

List<Shared<ConfigProp>> ConfigPropList::GetMedals() const {
    return FindAllBy(&ConfigProp::type, ConfigProp::Medal);
}

List<Shared<ConfigProp>> ConfigPropList::GetTitles() const {
    return FindAllBy(&ConfigProp::type, ConfigProp::Title);
}

int ConfigPropList::ParamNumber(int propNumber, int index) const {
    // Rows with the param "0" are passed over, so a prop with several rows is read from the first
    // that has something else there.
    const auto prop = FindFirst([=](const auto& row) { return row.propNumber == propNumber && row.param != "0"; });
    if (!prop) return 0;
    const auto groups = UtilString::SplitStrToIntArr2(prop->param);
    // Of "3,50|5,30" only the group 3,50 is read: index 0 gives 3 and index 1 gives 50. A missing
    // group or number gives 0.
    return !groups.empty() && groups.front().HasIndex(index) ? groups.front()[index] : 0;
}

Shared<ConfigPropUsage> ConfigPropUsageList::GetPropUsageByName(std::string_view imgName) const {
    return FindFirst([=](const auto& row) { return UtilString::CompareIgnoreCase(row.imgName, imgName); });
}

} // namespace Zandrel
