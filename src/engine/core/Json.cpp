#include "engine/core/Json.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"

namespace Engine {

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : m_type(EType::Bool), m_payload{.flag = value} {}
Json::Json(int32_t value) : Json(int64_t{value}) {}
Json::Json(int64_t value) : m_type(EType::Integer), m_payload{.integer = value} {}
Json::Json(float value) : Json(Numbers::ParseDouble(Numbers::ToString(value)).value_or(value)) {}
Json::Json(double value) : m_type(EType::Double), m_payload{.real = value} {}
Json::Json(std::string value) : m_type(EType::String), m_payload{.text = new std::string(std::move(value))} {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}

Json::Json(const Json& other) : m_type(other.m_type), m_payload(other.m_payload) {
    if (IsString()) m_payload.text = new std::string(*m_payload.text);
    if (IsArray()) m_payload.elements = new Elements(*m_payload.elements);
    if (IsObject()) m_payload.members = new Members(*m_payload.members);
}

Json::Json(Json&& other) noexcept : m_type(std::exchange(other.m_type, EType::Null)), m_payload(other.m_payload) {}

Json& Json::operator=(Json other) noexcept {
    std::swap(m_type, other.m_type);
    std::swap(m_payload, other.m_payload);
    return *this;
}

Json::~Json() {
    if (IsString()) delete m_payload.text;
    if (IsArray()) delete m_payload.elements;
    if (IsObject()) delete m_payload.members;
}

Json Json::Array(std::initializer_list<Json> elements) {
    Json array;
    array.m_payload.elements = new Elements(elements);
    array.m_type = EType::Array;
    return array;
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json object;
    object.m_payload.members = new Members;
    object.m_type = EType::Object;
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

Json Json::Parse(std::string_view text) {
    return Read<Json>(text);
}

std::string Json::Dump(JsonStyle style) const {
    return Write(*this, style);
}

void Json::Expect(EType type) const {
    constexpr const char* Names[] = {"null",     "a bool",   "a whole number", "a number",
                                     "a string", "an array", "an object"};
    if (m_type != type)
        throw JsonError(Format("JSON holds {} where {} is needed", Names[int(m_type)], Names[int(type)]));
}

bool Json::AsBool() const {
    Expect(EType::Bool);
    return m_payload.flag;
}

int32_t Json::AsInt() const {
    if (!std::in_range<int32_t>(AsInt64())) throw JsonError("a JSON number does not fit 32 bits");
    return static_cast<int32_t>(AsInt64());
}

int64_t Json::AsInt64() const {
    if (m_type == EType::Double && static_cast<double>(Numbers::Truncate64(m_payload.real)) == m_payload.real)
        return Numbers::Truncate64(m_payload.real);
    Expect(EType::Integer);
    return m_payload.integer;
}

float Json::AsFloat() const {
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const {
    if (m_type == EType::Integer) return static_cast<double>(m_payload.integer);
    Expect(EType::Double);
    return m_payload.real;
}

const std::string& Json::AsString() const {
    Expect(EType::String);
    return *m_payload.text;
}

Json::Elements& Json::AsArray() {
    Expect(EType::Array);
    return *m_payload.elements;
}

const Json::Elements& Json::AsArray() const {
    return const_cast<Json*>(this)->AsArray();
}

Json::Members& Json::AsObject() {
    Expect(EType::Object);
    return *m_payload.members;
}

const Json::Members& Json::AsObject() const {
    return const_cast<Json*>(this)->AsObject();
}

std::string Json::ToText() const {
    return IsString() ? AsString() : Dump();
}

const Json* Json::Find(std::string_view key) const {
    return IsObject() ? AsObject().Find(key) : nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = AsObject().Find(key);
    if (!member) throw JsonError(Format("the JSON object has no \"{}\"", key));
    return *member;
}

const Json& Json::operator[](int index) const {
    if (!AsArray().HasIndex(index)) throw JsonError(Format("the JSON array has no element {}", index));
    return AsArray()[index];
}

int Json::Count() const {
    return IsArray() ? AsArray().Count() : IsObject() ? AsObject().Count() : 0;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) *this = Object();
    return AsObject().Set(key, std::move(value));
}

Json& Json::Add(Json element) {
    if (IsNull()) *this = Array();
    return AsArray().emplace_back(std::move(element));
}

bool Json::operator==(const Json& other) const {
    if (m_type != other.m_type) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    switch (m_type) {
        case EType::Null: return true;
        case EType::Bool: return AsBool() == other.AsBool();
        case EType::Integer: return AsInt64() == other.AsInt64();
        case EType::Double: return AsDouble() == other.AsDouble();
        case EType::String: return AsString() == other.AsString();
        case EType::Array: return AsArray() == other.AsArray();
        case EType::Object: break;
    }
    for (const auto& [key, value] : AsObject())
        if (!other.Contains(key) || other[key] != value) return false;
    return Count() == other.Count();
}

} // namespace Engine
