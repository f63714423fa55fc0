#pragma once

#include "game/config/Config.h"
#include "game/config/core/ConfigTable.h"

namespace Zandrel {

struct ConfigWorldParam : ConfigRow {
    void Parse(const CSV& csv, int line) override;

    /// From the columns "Key" and "Value".
    std::string name;
    StringVariable value;
    FIELDS(ConfigWorldParam, name, value)
};

/// Tuning values by name. The default is for a name that is not there; a value that is no number reads as 0.
class ConfigWorldParamDic : public TConfigDictionary<ConfigWorldParam, std::string> {
public:
    std::string GetParamValue(std::string_view key, std::string_view defaultValue) const;
    int GetParamValue(std::string_view key, int defaultValue) const;
    float GetParamValue(std::string_view key, float defaultValue) const;
    /// Numbers apart by commas; an empty value has none.
    List<int> GetParamValue(std::string_view key, const List<int>& defaultValue) const;
    Vec3 GetParamValue(std::string_view key, Vec3 defaultValue) const;

    /// The first image name of the cover activity that is running; empty without one.
    std::string GetActivityCoverPrefix() const;
    /// Prefers the value that a running cover activity supplies in the key's place.
    std::string GetActivityCoverValue(std::string_view key, std::string_view defaultValue) const;
};

/// The short way to a world parameter, of the default's type: `WorldParam("PAUSE_RELOAD_TIME", 30)`.
template <class T>
auto WorldParam(std::string_view key, const T& defaultValue) {
    return Config::Get()->world_param->GetParamValue(key, defaultValue);
}

} // namespace Zandrel
