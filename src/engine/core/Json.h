#pragma once

#include "engine/core/Reflect.h"

namespace Engine {

class JsonError : public Error {
public:
    using Error::Error;
};

struct JsonStyle {
    /// Writes everything beyond ASCII, and 0x7F, as upper-case \u escapes.
    bool asciiOnly = true;
    bool indented = false;
    /// Leaves out the fields of a record that are null.
    bool skipNulls = false;
};

/// Any JSON value. Objects keep their order, and 64-bit integers stay exact. Asking a value for what it is not throws
/// `JsonError`.
class Json {
public:
    enum class EType { Null, Bool, Integer, Double, String, Array, Object };
    using Elements = List<Json>;
    using Members = Dict<std::string, Json>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int32_t value);
    Json(int64_t value);
    /// Written in a float's shortest form: 0.42, not 0.419999987.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();
    static Json Array(std::initializer_list<Json> elements = {});
    static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members = {});

    /// Throws `JsonError` for malformed text, and for nesting deeper than 128.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    std::string Dump(JsonStyle style = {}) const;

    EType Type() const { return m_type; }
    bool IsNull() const { return m_type == EType::Null; }
    bool IsBool() const { return m_type == EType::Bool; }
    bool IsNumber() const { return m_type == EType::Integer || m_type == EType::Double; }
    bool IsString() const { return m_type == EType::String; }
    bool IsArray() const { return m_type == EType::Array; }
    bool IsObject() const { return m_type == EType::Object; }

    bool AsBool() const;
    /// Any whole number that fits, also one written as 3.0.
    int32_t AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    Elements& AsArray();
    const Elements& AsArray() const;
    Members& AsObject();
    const Members& AsObject() const;
    /// A string as it stands; anything else as JSON.
    std::string ToText() const;

    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key); }
    const Json& operator[](std::string_view key) const;
    const Json& operator[](int index) const;
    /// Elements or members; 0 for anything else.
    int Count() const;
    /// A null value becomes an object, or an array, on the first of these.
    Json& Set(std::string_view key, Json value);
    Json& Add(Json element);

    bool operator==(const Json& other) const;

    /// Reads text into a record, list, map or single value; throws `JsonError`, naming the field, when it does not fit.
    /// Unknown members are passed over and absent ones keep their value. Null clears what can be null and leaves the
    /// rest alone. Numbers written as strings are taken, and so are numbers for strings and 0 or 1 for bools.
    template <class T>
    static T Read(std::string_view text) {
        T value{};
        ReadInto(text, &value, CodecOf<T>());
        return value;
    }
    template <class T>
    static std::string Write(const T& value, JsonStyle style = {}) {
        return WriteFrom(&value, CodecOf<T>(), style);
    }
    template <class T>
    static Json From(const T& value) {
        return Parse(Write(value));
    }
    template <class T>
    T To() const {
        return Read<T>(Dump());
    }

    static void ReadInto(std::string_view text, void* value, const Codec& codec);
    static std::string WriteFrom(const void* value, const Codec& codec, JsonStyle style = {});

private:
    void Expect(EType type) const;

    union Payload {
        bool flag;
        int64_t integer;
        double real;
        std::string* text;
        Elements* elements;
        Members* members;
    };

    EType m_type = EType::Null;
    Payload m_payload{};
};

} // namespace Engine
