#pragma once

#include "game/config/core/ConfigTable.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {

/// Gift rows, which have `countries`, `giftId` and `subId`, indexed by these three. A country that has any row of its
/// own sees none of the rows for "default".
template <class T>
class ConfigGeneralGiftList : public TConfigList<T> {
public:
    /// By gift id, then by sub id.
    using Gifts = Dict<int, Dict<int, Shared<T>>>;

    /// The gifts of the country, else those of "default", else null.
    const Gifts* GetConfigs(std::string_view country) const {
        const Gifts* gifts = dicCountries.Find(country);
        return gifts ? gifts : dicCountries.Find("default");
    }

    /// These three answer for the country that the player registered in.
    Shared<T> GetGift(int giftId, int subId) const {
        const auto* variants = PlayersGifts().Find(giftId);
        return variants ? variants->Get(subId) : nullptr;
    }
    List<Shared<T>> GetGifts(int giftId) const {
        const auto* variants = PlayersGifts().Find(giftId);
        return variants ? variants->Values() : List<Shared<T>>();
    }
    List<Shared<T>> GetGifts() const {
        List<Shared<T>> rows;
        for (const auto& [giftId, variants] : PlayersGifts()) rows.Append(variants.Values());
        return rows;
    }

    Dict<std::string, Gifts> dicCountries;

protected:
    void OnLoaded() override {
        dicCountries.clear();
        for (const Shared<T>& row : this->values()) {
            if (row->countries.empty()) continue;
            for (const std::string& country : Strings::Split(row->countries, ','))
                this->AddToIndex(dicCountries.GetOrAdd(country).GetOrAdd(row->giftId), row->subId, row,
                                 Concat("general gift ", row->giftId, " of ", country));
        }
    }

private:
    const Gifts& PlayersGifts() const {
        static const Gifts s_none;
        const Gifts* gifts = GetConfigs(DataCenter::Get()->m_dataCenterUser->m_RegCountry);
        return gifts ? *gifts : s_none;
    }
};

} // namespace Zandrel
