/*
 * Fills a row's fields from one line of a table and decides whether the row applies to this build.
 * ConfigRowAutoParse walks the fields listed in the row's type, offers each to CustomSetField, and
 * leaves the rest to StoreCell, which picks a reader by the field's codec. The type comes from
 * ConfigRow::Create, so a row made in another way cannot fill itself.
 */
#include "game/config/core/ConfigRow.h"

#include "game/config/core/CSV.h"
#include "game/kernel/PlatformAPI.h"
#include "game/playerdata/DataCenter.h"

namespace Zandrel {
namespace {

constexpr int AndroidOnly = 1;
constexpr int IOSOnly = 2;

bool FitsVersion(int minVersion, int maxVersion) {
    const Ref<DataCenter> data = DataCenter::Get();
    const int version = data ? data->m_intMainVersion : 0;
    // A bound below 1 is open: at version 5, a minimum of 3 and a maximum of 0 admit the row.
    // Without a DataCenter the version is 0, which fails a minimum of 1 or more.
    return (minVersion < 1 || version >= minVersion) && (maxVersion < 1 || version <= maxVersion);
}

bool FitsPlatform(int platform) {
    // The editor also takes Android rows. Numbers other than these two constants admit every
    // platform.
    if (platform == AndroidOnly) return PlatformAPI::IsAndroid || PlatformAPI::IsEditor;
    return platform != IOSOnly || PlatformAPI::IsIOS;
}

/// False when the field is of another type.
template <class T>
bool Store(const Codec& codec, void* field, T value) {
    // The cast below is valid only for this exact type; a kind alone may cover several types, such
    // as integers of different widths.
    if (*codec.type != typeid(T)) return false;
    *static_cast<T*>(field) = std::move(value);
    return true;
}

bool StoreEnumerator(const Codec& codec, void* field, std::string_view text) {
    // A number is tried before a name, and is stored without a look at the names. Text that is
    // neither leaves the field as it was and still counts as handled, so nothing is logged.
    auto value = Numbers::ParseInt64(text);
    if (!value && codec.enumInfo) value = codec.enumInfo().ValueOf(Strings::TrimView(text));
    if (value) codec.setInteger(field, *value);
    return true;
}

bool StoreList(const Codec& codec, void* field, const CSV& csv, int line, std::string_view column) {
    switch (codec.element().kind) {
        case Codec::EKind::Integer: return Store(codec, field, csv.GetInts(line, column));
        case Codec::EKind::String: return Store(codec, field, csv.GetTexts(line, column));
        // Store's type check accepts only StringGroups here; other nested lists are refused.
        case Codec::EKind::List: return Store(codec, field, csv.GetGroups(line, column));
        default: return false;
    }
}

/// False for a type that no cell can stand for.
bool StoreCell(const Codec& codec, void* field, const CSV& csv, int line, std::string_view column) {
    switch (codec.kind) {
        case Codec::EKind::Integer: return Store(codec, field, csv.GetInt(line, column));
        case Codec::EKind::String: return Store(codec, field, csv.GetText(line, column));
        case Codec::EKind::Float: return Store(codec, field, csv.GetFloat(line, column));
        case Codec::EKind::Bool: return Store(codec, field, csv.GetBool(line, column));
        case Codec::EKind::Enum: return StoreEnumerator(codec, field, csv.GetText(line, column));
        case Codec::EKind::List: return StoreList(codec, field, csv, line, column);
        case Codec::EKind::Parsed: codec.parse(field, csv.GetText(line, column)); return true;
        default: return false;
    }
}

} // namespace

void ConfigRow::Parse(const CSV& csv, int line) {
    id = csv.GetInt(line, "id");
}

void ConfigRow::LinkInfo() {}

int ConfigRow::GetKeyID() const {
    return id;
}

bool ConfigRow::IsValidData(const CSV& csv, int line) const {
    // Missing columns read as 0, which sets no limit, so a table without them keeps all its rows.
    return FitsVersion(csv.GetInt(line, "minVersion"), csv.GetInt(line, "maxVersion")) &&
           FitsPlatform(csv.GetInt(line, "platform"));
}

const TypeInfo& ConfigRow::RowType() const {
    if (!m_type) throw Error("A row that fills its own fields must be made by ConfigRow::Create");
    return *m_type;
}

void ConfigRowAutoParse::Parse(const CSV& csv, int line) {
    ParseVariables(csv, line);
}

bool ConfigRowAutoParse::CustomSetField(const CSV& csv, int line, std::string_view columnName) {
    return false;
}

void ConfigRowAutoParse::ParseVariables(const CSV& csv, int line) {
    for (const Field& field : RowType().fields) SetField(csv, line, field);
}

void ConfigRowAutoParse::SetField(const CSV& csv, int line, const Field& field) {
    // Only one underscore goes: "_name" reads the column "name".
    const std::string_view column = field.name.substr(field.name.starts_with('_') ? 1 : 0);
    if (CustomSetField(csv, line, column)) return;
    // Field positions count from the start of the whole row object, which the cast to void* finds
    // even when called through a base.
    if (!StoreCell(*field.codec, field.In(dynamic_cast<void*>(this)), csv, line, column))
        Log::Error("无法解析的类型:{}", field.name);
}

} // namespace Zandrel
