#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// Single members of a JSON object. Zeros and empty texts are left out, which keeps saves small.
class UtilJson {
public:
    /// An absent member gives the fallback; one that is no number logs an error and gives 0.
    static void FromJson(const Json& object, std::string_view key, int& value, int fallback = 0);
    static void FromJson(const Json& object, std::string_view key, float& value, float fallback = 0);
    static void FromJson(const Json& object, std::string_view key, std::string& value, std::string_view fallback = {});

    static void ToJson(Json& object, std::string_view key, int value);
    static void ToJson(Json& object, std::string_view key, float value);
    static void ToJson(Json& object, std::string_view key, std::string_view value);
};

} // namespace Zandrel
