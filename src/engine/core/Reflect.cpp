/*
 * Turns values into text and back, and lists a record's fields, through untyped addresses. A codec
 * picks its path by kind and then uses the function pointers set for that kind. The field list for
 * a slot is built once, under a lock: the collector hands each class's members to AddFields, which
 * keeps them as offsets from the record. The finished list is published through an atomic, so
 * later callers read it without locking.
 */
#include "engine/core/Reflect.h"

#include <mutex>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Engine {
namespace {

/// `names` is a macro's argument list, which lives as long as the program.
List<std::string_view> SplitNames(std::string_view names) {
    List<std::string_view> pieces = Strings::SplitViews(names, ',');
    for (std::string_view& name : pieces) {
        name = Strings::TrimView(name);
        // One underscore at most is dropped, so a member "class_" is listed as "class".
        if (name.ends_with('_')) name.remove_suffix(1);
    }
    return pieces;
}

template <class T>
bool Store(void* value, std::optional<T> parsed) {
    // When parsing fails, the value keeps what it held before.
    if (parsed) Codecs::As<T>(value) = *parsed;
    return parsed.has_value();
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text != "true" && text != "false") return std::nullopt;
    return text == "true";
}

} // namespace

EnumInfo::EnumInfo(std::string_view names, List<int64_t> values)
    : names(SplitNames(names)), values(std::move(values)) {}

std::string EnumInfo::NameOf(int64_t value) const {
    const int index = values.IndexOf(value);
    return index < 0 ? std::to_string(value) : std::string(names[index]);
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name, bool ignoreCase) const {
    int index = names.IndexOf(name);
    if (index < 0 && ignoreCase)
        index = names.FindIndex([&](std::string_view known) { return Strings::EqualsIgnoreCase(known, name); });
    return values.HasIndex(index) ? std::optional(values[index]) : std::nullopt;
}

bool Codec::FromText(void* value, std::string_view text) const {
    switch (kind) {
        case EKind::Bool: return Store(value, ParseBool(text));
        case EKind::Integer:
        case EKind::Enum: {
            std::optional<int64_t> number = Numbers::ParseInt64(text);
            // A number is tried first, so an enumeration accepts its numeric value as well as a
            // name.
            if (!number && enumInfo) number = enumInfo().ValueOf(text, true);
            return number && setInteger(value, *number);
        }
        case EKind::Float: return Store(value, Numbers::ParseFloat(text));
        case EKind::Double: return Store(value, Numbers::ParseDouble(text));
        case EKind::String: Codecs::As<std::string>(value) = text; return true;
        // The element is made first, then its own codec parses the text into it in place.
        case EKind::Nullable: return element().FromText(add(value, {}), text);
        case EKind::Parsed: return parse(value, text);
        default: return false;
    }
}

std::string Codec::ToText(const void* value) const {
    switch (kind) {
        case EKind::Bool: return Codecs::As<bool>(value) ? "true" : "false";
        case EKind::Integer:
        case EKind::Enum: return enumInfo ? enumInfo().NameOf(getInteger(value)) : std::to_string(getInteger(value));
        case EKind::Float: return Numbers::ToString(Codecs::As<float>(value));
        case EKind::Double: return Numbers::ToString(Codecs::As<double>(value));
        case EKind::String: return Codecs::As<std::string>(value);
        default: return {};
    }
}

void Codec::Each(const void* container, Visit visit, void* context) const {
    // A List is walked here by address, one elementSize at a time, and its visitor gets a null
    // key; other containers bring their own walk.
    if (kind != EKind::List) return each(container, visit, context);
    std::size_t count = 0;
    const char* first = static_cast<const char*>(items(container, count));
    for (std::size_t index = 0; index < count; ++index) visit(context, nullptr, first + index * elementSize);
}

const Field* TypeInfo::Find(std::string_view fieldName) const {
    for (const Field& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

void TypeInfo::AddFields(const void* record, const std::type_info& declaredIn, std::string_view className,
                         std::string_view names, std::initializer_list<Member> members) {
    // Collecting starts at the most derived listed class, so its name stays when the base classes
    // add their fields.
    if (name.empty()) name = className;
    const List<std::string_view> fieldNames = SplitNames(names);
    int index = 0;
    for (const Member& member : members) {
        // With the record at address 1000 and a member at 1016 the offset is 16, which Field::In
        // later adds to the address of another instance. Base class members are measured from the
        // same start.
        const std::ptrdiff_t offset = static_cast<const char*>(member.address) - static_cast<const char*>(record);
        fields.push_back({fieldNames[index++], offset, &member.codec(), &declaredIn});
    }
}

const TypeInfo& Codec::Fields(const void* record) const {
    return FieldsOf(*fields, record, collect);
}

const TypeInfo& FieldsOf(std::atomic<const TypeInfo*>& slot, const void* record, Codec::Collect collect) {
    if (const TypeInfo* made = slot.load(std::memory_order_acquire)) return *made;
    // One lock for all classes is enough: each class is made once. Collecting asks only for codecs, never for the
    // fields of another class, so it cannot come back here while the lock is held.
    static std::mutex s_making;
    std::lock_guard lock(s_making);
    // Another thread may have filled the slot while this one waited for the lock.
    if (const TypeInfo* made = slot.load(std::memory_order_acquire)) return *made;
    auto info = std::make_unique<TypeInfo>();
    // If this throws, the unique_ptr frees the unfinished list and the slot stays empty, so a
    // later call tries again.
    collect(*info, record);
    // The release store comes after the list is complete and pairs with the acquire load above, so
    // a reader that sees the pointer also sees the fields.
    slot.store(info.get(), std::memory_order_release);
    return *info.release();
}

} // namespace Engine
