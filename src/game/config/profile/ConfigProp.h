#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

/// Something that a player can own.
struct ConfigProp : ConfigRowAutoParse {
    /// Values of `type`; any other is an ordinary prop.
    static constexpr int Coupon = 2;
    static constexpr int Medal = 3;
    static constexpr int Title = 4;

    /// In the player's language.
    std::string GetPropName() const;
    std::string GetPropDes() const;
    std::string GetPropUsage() const;

    /// The prop id.
    int propNumber = 0;
    std::string propName;
    std::string icon;
    int type = 0;
    /// For a coupon, groups of a use limit and a discount: "3,50|5,30". "0" for none.
    std::string param;
    std::string usageImg;
    /// How many pages explain it, and what their text keys begin with.
    int usageCount = 0;
    std::string textName;
    std::string textInfo;
    /// 1 lists it in the bag.
    int showBag = 0;
    FIELDS(ConfigProp, propNumber, propName, icon, type, param, usageImg, usageCount, textName, textInfo, showBag)
};

class ConfigPropList : public TConfigList<ConfigProp> {
public:
    Shared<ConfigProp> GetPropByPropType(int propNumber) const;
    /// The two numbers of the first group of `param`; 0 when no row of the prop has one.
    int GetUseLimit(int propNumber) const;
    int GetDiscountCount(int propNumber) const;
    List<Shared<ConfigProp>> GetMedals() const;
    List<Shared<ConfigProp>> GetTitles() const;

private:
    int ParamNumber(int propNumber, int index) const;
};

/// Where the text box lies on a picture that explains something.
struct ConfigPropUsage : ConfigRowAutoParse {
    std::string imgName;
    int posX = 0;
    int posY = 0;
    /// Two integers apart by a comma.
    std::string pivot;
    FIELDS(ConfigPropUsage, imgName, posX, posY, pivot)
};

class ConfigPropUsageList : public TConfigList<ConfigPropUsage> {
public:
    /// Ignores case and surrounding blanks.
    Shared<ConfigPropUsage> GetPropUsageByName(std::string_view imgName) const;
};

} // namespace Zandrel
