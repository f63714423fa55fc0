#pragma once

#include "engine/core/Core.h"

namespace Zandrel::Service {
using namespace Engine;

/// "90", "15m", "-2h" or "+3d" in seconds; nothing for another text.
std::optional<int64_t> ParseSpan(std::string_view text);

/// The values at a dotted path. A part is a member's name, a list's index, "*" for every one, or "size".
List<Json> ValuesAt(const Json& root, std::string_view path);

/// An assignment or a condition, as controls and seeds write them: `books.1001.curChapterId=2`, `diamond>=80`,
/// `errorMsg~part`. The value is JSON (single quotes will do), "now" with an optional span, or else plain text.
class Term {
public:
    /// Throws when the text has no operator.
    Term(std::string_view text, int now);

    /// Whether any value at the path meets it. What is missing counts as null.
    bool HoldsIn(const Json& root) const;
    /// Makes the objects along the path. The index just past a list's end adds an element.
    void AssignIn(Json& root) const;
    /// Throws when the record has no such field, or the value does not fit it.
    template <class Record>
    void AssignTo(Record& record) const {
        Json fields = Json::From(record);
        // A record that the path only brings into being must first show which of its fields are texts.
        if (MakeParents(fields)) fields = Json::From(fields.To<Record>());
        AssignIn(fields);
        Record changed = fields.To<Record>();
        if (ValuesAt(Json::From(changed), path).empty()) throw Error(Format("there is no field \"{}\"", path));
        record = std::move(changed);
    }

    std::string path;

private:
    /// Tells whether any was missing.
    bool MakeParents(Json& root) const;
    bool HoldsFor(const Json& actual) const;

    std::string m_operator;
    Json m_value;
    /// The value as a text field takes it.
    std::string m_text;
};

} // namespace Zandrel::Service
