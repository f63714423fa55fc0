#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Engine {
namespace {

namespace json = boost::json;
using Codecs::As;
using EKind = Codec::EKind;

constexpr size_t DeepestNesting = 128;

/// A value that does not fit its field. The path is filled in on the way out.
struct Misfit {
    std::string path;
};

void ReadValue(const json::value& source, void* value, const Codec& codec);

Json ToJson(const json::value& source) {
    switch (source.kind()) {
        case json::kind::null: return {};
        case json::kind::bool_: return source.get_bool();
        case json::kind::int64: return source.get_int64();
        case json::kind::uint64: return static_cast<double>(source.get_uint64());
        case json::kind::double_: return source.get_double();
        case json::kind::string: return std::string_view(source.get_string());
        case json::kind::array: {
            Json array = Json::Array();
            for (const json::value& element : source.get_array()) array.Add(ToJson(element));
            return array;
        }
        case json::kind::object: break;
    }
    Json object = Json::Object();
    for (const auto& member : source.get_object()) object.Set(member.key(), ToJson(member.value()));
    return object;
}

void ReadMember(std::string_view name, const json::value& source, void* value, const Codec& codec) {
    try {
        ReadValue(source, value, codec);
    } catch (Misfit& misfit) {
        misfit.path = Concat("/", name, misfit.path);
        throw;
    }
}

/// Members mostly come in the order of the fields, so the search starts after the last match.
const Field* FindField(const TypeInfo& type, std::string_view name, size_t& next) {
    for (size_t i = next; i < type.fields.size(); ++i)
        if (type.fields.data()[i].name == name) return &type.fields.data()[(next = i + 1) - 1];
    const Field* field = type.Find(name);
    if (field) next = field - type.fields.data() + 1;
    return field;
}

bool ReadRecord(const json::value& source, void* record, const TypeInfo& type) {
    if (!source.is_object()) return false;
    size_t next = 0;
    for (const auto& member : source.get_object())
        if (const Field* field = FindField(type, member.key(), next))
            ReadMember(field->name, member.value(), field->In(record), *field->codec);
    return true;
}

bool ReadList(const json::value& source, void* list, const Codec& codec) {
    if (!source.is_array()) return false;
    const json::array& elements = source.get_array();
    void* first = codec.reset(list, elements.size());
    const Codec& elementCodec = codec.element();
    for (std::size_t index = 0; index < elements.size(); ++index)
        ReadValue(elements[index], codec.At(first, index), elementCodec);
    return true;
}

bool ReadDict(const json::value& source, void* dict, const Codec& codec) {
    if (!source.is_object()) return false;
    codec.clear(dict);
    for (const auto& member : source.get_object()) {
        void* element = codec.add(dict, member.key());
        if (!element) return false;
        ReadMember(member.key(), member.value(), element, codec.element());
    }
    return true;
}

bool ReadSingle(const json::value& source, void* value, const Codec& codec) {
    if (source.is_string()) return codec.FromText(value, source.get_string());
    if (source.is_structured()) return false;
    if (source.is_int64() && codec.setInteger) return codec.setInteger(value, source.get_int64());
    if (source.is_int64() && codec.kind == EKind::Bool) {
        As<bool>(value) = source.get_int64() != 0;
        return true;
    }
    if (source.is_bool()) return codec.FromText(value, source.get_bool() ? "true" : "false");
    if (source.is_int64()) return codec.FromText(value, std::to_string(source.get_int64()));

    const double number = source.to_number<double>();
    if (codec.kind == EKind::Float)
        As<float>(value) = static_cast<float>(number);
    else if (codec.kind == EKind::Double)
        As<double>(value) = number;
    else
        return codec.FromText(value, Numbers::ToString(number));
    return true;
}

bool ReadByKind(const json::value& source, void* value, const Codec& codec) {
    switch (codec.kind) {
        case EKind::Record: return ReadRecord(source, value, codec.Fields(value));
        case EKind::List: return ReadList(source, value, codec);
        case EKind::Dict: return ReadDict(source, value, codec);
        case EKind::Nullable: return ReadByKind(source, codec.add(value, {}), codec.element());
        case EKind::Json: As<Json>(value) = ToJson(source); return true;
        default: return ReadSingle(source, value, codec);
    }
}

void ReadValue(const json::value& source, void* value, const Codec& codec) {
    if (source.is_null() && codec.kind != EKind::Json) {
        if (codec.kind == EKind::Nullable) codec.clear(value);
    } else if (!ReadByKind(source, value, codec)) {
        throw Misfit();
    }
}

} // namespace

void Json::ReadInto(std::string_view text, void* value, const Codec& codec) {
    json::monotonic_resource arena(text.size() * 2);
    json::parse_options options;
    options.max_depth = DeepestNesting;
    options.allow_invalid_utf8 = true;
    json::error_code error;
    const json::value source = json::parse(Strings::WithoutByteOrderMark(text), error, &arena, options);
    // The text may hold secrets, so no message quotes it.
    if (error) throw JsonError(Format("malformed JSON: {}", error.message()));
    try {
        ReadValue(source, value, codec);
    } catch (const Misfit& misfit) {
        throw JsonError(Format("JSON of the wrong type or range for {}{}", TypeName(*codec.type), misfit.path));
    }
}

} // namespace Engine
