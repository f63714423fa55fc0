/*
 * Turns a value into JSON text by walking it with the codec that describes its type. `Value` picks
 * the form by the codec's kind and is entered again for the contents of nullables, record fields
 * and container elements; a `Json` value takes its own switch in `Any` but shares the container
 * code. The text grows in one string. Commas and line breaks depend on the depth and the
 * first-element flag, so an `Open` must be paired with a `Close`, and an element must be announced
 * by `Key` or `Separate` before it is written.
 */
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Engine {
namespace {

using Codecs::As;
using EKind = Codec::EKind;

/// Calls `visit(key, element)` for each element of a nullable, list or map.
template <class Visit>
void Each(const void* container, const Codec& codec, Visit visit) {
    codec.Each(
        container,
        [](void* context, const void* key, const void* element) { (*static_cast<Visit*>(context))(key, element); },
        &visit);
}

// Stays null when `Each` makes no visit, which is how an empty nullable is told from a filled one.
const void* Contents(const void* nullable, const Codec& codec) {
    const void* contents = nullptr;
    Each(nullable, codec, [&](const void*, const void* element) { contents = element; });
    return contents;
}

class Writer {
public:
    explicit Writer(JsonStyle style) : m_style(style) {}

    // Moves the buffer out, so this must be the last call on a writer.
    std::string Take() { return std::move(m_out); }

    void Value(const void* value, const Codec& codec) {
        // Also ends the recursion for an empty nullable, whose `Contents` is null.
        if (!value) return Null();
        switch (codec.kind) {
            case EKind::Bool: m_out += codec.ToText(value); break;
            case EKind::Integer:
            case EKind::Enum: m_out += std::to_string(codec.getInteger(value)); break;
            // Float and double stay apart because the shortest digits depend on the type: 0.1f
            // gives 0.1, but widened to double it would give 0.10000000149011612.
            case EKind::Float: Real(As<float>(value)); break;
            case EKind::Double: Real(As<double>(value)); break;
            case EKind::String: Text(As<std::string>(value)); break;
            case EKind::Json: Any(As<Json>(value)); break;
            case EKind::Record: Record(value, codec.Fields(value)); break;
            case EKind::Nullable: Value(Contents(value, codec), codec.element()); break;
            case EKind::List:
            case EKind::Dict: Container(value, codec); break;
            case EKind::Handle:
            case EKind::Parsed: throw JsonError(Format("a {} cannot be written as JSON", TypeName(*codec.type)));
        }
    }

private:
    void Record(const void* record, const TypeInfo& type) {
        Open('{');
        for (const Field& field : type.fields) {
            const void* value = field.In(record);
            // Must come before `Key`, which would already have written the comma and the name.
            // Only empty nullable fields are dropped: a `Json` field holding null, or a null
            // element of a list or map, is still written.
            if (m_style.skipNulls && field.codec->kind == EKind::Nullable && !Contents(value, *field.codec)) continue;
            Key(field.name);
            Value(value, *field.codec);
        }
        Close('}');
    }

    void Container(const void* container, const Codec& codec) {
        const bool keyed = codec.kind == EKind::Dict;
        Open(keyed ? '{' : '[');
        Each(container, codec, [&](const void* key, const void* element) {
            keyed ? Key(codec.key().ToText(key)) : Separate();
            Value(element, codec.element());
        });
        Close(keyed ? '}' : ']');
    }

    void Any(const Json& json) {
        switch (json.Type()) {
            case Json::EType::Null: return Null();
            case Json::EType::Bool: m_out += json.AsBool() ? "true" : "false"; return;
            case Json::EType::Integer: m_out += std::to_string(json.AsInt64()); return;
            case Json::EType::Double: return Real(json.AsDouble());
            case Json::EType::String: return Text(json.AsString());
            case Json::EType::Array: return Container(&json.AsArray(), CodecOf<Json::Elements>());
            case Json::EType::Object: return Container(&json.AsObject(), CodecOf<Json::Members>());
        }
    }

    void Null() { m_out += "null"; }

    template <class T>
    void Real(T number) {
        // JSON has no form for infinities or not-a-number, so they become null.
        m_out += std::isfinite(number) ? Numbers::ToString(number) : "null";
    }

    void Text(std::string_view text) {
        m_out += '"';
        // Copies each run of plain printable ASCII in one go and stops at a quote, a backslash or
        // any other byte. The loop relies on `Decode` to move `i` past the character it reads.
        for (size_t i = 0; i < text.size();) {
            const size_t start = i;
            while (i < text.size() && text[i] >= ' ' && text[i] <= '~' && text[i] != '"' && text[i] != '\\') ++i;
            m_out += text.substr(start, i - start);
            if (i < text.size()) Special(Strings::Decode(text, i));
        }
        m_out += '"';
    }

    void Special(char32_t character) {
        constexpr std::u32string_view Escaped = U"\"\\\b\f\n\r\t";
        constexpr std::string_view Letters = "\"\\bfnrt", Digits = "0123456789ABCDEF";
        if (const size_t index = Escaped.find(character); index != Escaped.npos) {
            m_out += {'\\', Letters[index]};
        } else if (character >= ' ' && !m_style.asciiOnly) {
            Strings::Append(m_out, character);
        } else {
            std::string bytes;
            Strings::Append(bytes, character);
            for (char16_t unit : Strings::ToUtf16(bytes))
                m_out +=
                    {'\\', 'u', Digits[unit >> 12], Digits[unit >> 8 & 15], Digits[unit >> 4 & 15], Digits[unit & 15]};
        }
    }

    void Open(char bracket) {
        m_out += bracket;
        m_isFirst = true;
        ++m_depth;
    }

    // The flag is still set only if nothing was written since `Open`, so an empty container stays
    // "[]" on one line. Clearing it tells the enclosing container that it now has an element. The
    // depth drops first, to line the bracket up with the parent's level.
    void Close(char bracket) {
        --m_depth;
        if (!std::exchange(m_isFirst, false)) NewLine();
        m_out += bracket;
    }

    void Separate() {
        if (!std::exchange(m_isFirst, false)) m_out += ',';
        NewLine();
    }

    void Key(std::string_view name) {
        Separate();
        Text(name);
        m_out += m_style.indented ? ": " : ":";
    }

    void NewLine() {
        constexpr int IndentWidth = 4;
        if (m_style.indented) m_out.append("\n").append(m_depth * IndentWidth, ' ');
    }

    JsonStyle m_style;
    std::string m_out;
    int m_depth = 0;
    bool m_isFirst = true;
};

} // namespace

std::string Json::WriteFrom(const void* value, const Codec& codec, JsonStyle style) {
    Writer writer(style);
    writer.Value(value, codec);
    return writer.Take();
}

} // namespace Engine
