#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class RoleDataBase;
struct StaticImageData;
struct StaticPartData;
struct StaticUnitData;
enum class EExportKey;
enum class EUnitType;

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

    // The records of a book's "staticRole", defined beside them. Any key may be left out, and a number may be a text.

    static Shared<RoleDataBase> RoleFromJson(const Json& role);
    static void AddToRoleBase(EExportKey key, const Json& role, List<StaticPartData>& parts);
    static StaticPartData PartFromJson(const Json& part);
    static StaticUnitData UnitFromJson(const Json& unit);
    static StaticImageData ImageFromJson(const Json& image, EUnitType unitType);
};

} // namespace Zandrel
