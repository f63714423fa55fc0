/*
 * Reads tuning values by key and converts them to the type of the caller's default. Rows keep
 * their value as text, and each overload converts it when asked. The default stands in only for a
 * missing row.
 */
#include "game/config/WorldParam.h"

#include "game/config/core/CSV.h"
#include "game/config/core/TableMaking.h"
#include "game/kernel/FeatureCalls.h"
#include "game/kernel/LogicMgr.h"

namespace Zandrel {

void ConfigWorldParam::Parse(const CSV& csv, int line) {
    ConfigRow::Parse(csv, line);
    name = csv.GetText(line, "Key");
    value = {csv.GetText(line, "Value")};
}

std::string ConfigWorldParamDic::GetParamValue(std::string_view key, std::string_view defaultValue) const {
    const auto row = Find(key);
    return row ? row->value.strValue() : std::string(defaultValue);
}

int ConfigWorldParamDic::GetParamValue(std::string_view key, int defaultValue) const {
    const auto row = Find(key);
    return row ? row->value.intValue() : defaultValue;
}

float ConfigWorldParamDic::GetParamValue(std::string_view key, float defaultValue) const {
    const auto row = Find(key);
    return row ? row->value.floatValue() : defaultValue;
}

// An absent key gives the default, but a key with an empty value gives an empty list. "3,5,8"
// gives 3, 5 and 8.
List<int> ConfigWorldParamDic::GetParamValue(std::string_view key, const List<int>& defaultValue) const {
    const auto row = Find(key);
    if (!row) return defaultValue;
    List<int> numbers;
    if (row->value.content.empty()) return numbers;
    for (const std::string& piece : Cells::Cut(row->value.content, ",")) numbers.push_back(Cells::ToInt(piece));
    return numbers;
}

Vec3 ConfigWorldParamDic::GetParamValue(std::string_view key, Vec3 defaultValue) const {
    const auto row = Find(key);
    return row ? row->value.vectorValue() : defaultValue;
}

std::string ConfigWorldParamDic::GetActivityCoverPrefix() const {
    return FeatureCalls::Get().activityCoverPrefix();
}

// Tries the prefixed key, then the plain key, then the default. With the prefix "spring_",
// "banner" is looked up as "spring_banner" first. Without a running activity both lookups use the
// plain key.
std::string ConfigWorldParamDic::GetActivityCoverValue(std::string_view key, std::string_view defaultValue) const {
    return GetParamValue(Concat(GetActivityCoverPrefix(), key), GetParamValue(key, defaultValue));
}

// Instantiated here, where the complete class is known; the constructor of `Config` links against
// it.
template void Config::Add(Shared<ConfigWorldParamDic>&, std::string_view);

} // namespace Zandrel
