/*
 * Finds and changes values in a JSON tree by dotted path, and parses the one-line terms that test
 * or assign them. A term is split once, at construction, into a path, an operator and a value, and
 * the value is kept both as JSON and as text. Conditions read through `ValuesAt`, which follows
 * every branch that a part matches and leaves the tree alone. Assignments walk through `MakeChild`
 * instead, which adds what is missing and leads to exactly one place.
 */
#include "standin/service/state/Terms.h"

#include "standin/service/state/Clock.h"

namespace Zandrel::Service {
namespace {

constexpr std::string_view Now = "now";

List<Json> ChildrenOf(const Json& parent, const std::string& part) {
    // A member of that name wins, so an object with its own "size" or "*" yields that member and
    // not the count or all its values.
    if (const Json* member = parent.Find(part)) return {*member};
    if (!parent.IsArray() && !parent.IsObject()) return {};
    if (part == "size") return {Json(parent.Count())};
    if (part == "*") return parent.IsArray() ? parent.AsArray() : parent.AsObject().Values();
    const int index = Numbers::ParseInt(part).value_or(-1);
    if (parent.IsArray() && parent.AsArray().HasIndex(index)) return {parent[index]};
    return {};
}

Json& MakeChild(Json& parent, const std::string& part) {
    if (parent.IsArray()) {
        const int index = Numbers::ParseInt(part).value_or(-1);
        if (index == parent.Count()) parent.Add(nullptr);
        return parent.AsArray()[index];
    }
    if (!parent.Contains(part)) parent.Set(part, nullptr);
    return parent.AsObject()[part];
}

std::optional<Json> ParseValue(const std::string& text, int now) {
    if (text == Now) return Json(now);
    // "now-2h" passes "-2h" to `ParseSpan` and gives `now` less 7200. A word that merely begins
    // with "now" has no valid span and falls through to the JSON attempts.
    if (text.starts_with(Now))
        if (const std::optional<int64_t> span = ParseSpan(text.substr(Now.size()))) return Json(now + *span);
    // The text is tried unchanged first, so an apostrophe within valid JSON survives; only text
    // that fails has its single quotes replaced.
    if (std::optional<Json> value = Json::TryParse(text)) return value;
    return Json::TryParse(Strings::Replace(text, "'", "\""));
}

} // namespace

std::optional<int64_t> ParseSpan(std::string_view text) {
    static const Dict<char, int> units{{'s', 1}, {'m', 60}, {'h', HourSeconds}, {'d', DaySeconds}};
    const int* unit = text.empty() ? nullptr : units.Find(text.back());
    const std::optional<int> count = Numbers::ParseInt(unit ? text.substr(0, text.size() - 1) : text);
    if (!count) return std::nullopt;
    // Widened before multiplying, since "40000000m" is 2400000000 seconds, more than an `int`
    // holds.
    return int64_t{*count} * (unit ? *unit : 1);
}

List<Json> ValuesAt(const Json& root, std::string_view path) {
    List<Json> values{root};
    for (const std::string& part : Strings::SplitNonEmpty(path, '.')) {
        List<Json> children;
        for (const Json& value : values) children.Append(ChildrenOf(value, part));
        values = std::move(children);
    }
    return values;
}

Term::Term(std::string_view text, int now) {
    const std::size_t start = text.find_first_of("=!<>~");
    if (start == text.npos) throw Error(Format("\"{}\" is not of the form PATH=VALUE", text));
    // In `diamond>=80` the split falls at ">", and the "=" after it makes the operator two
    // characters long. "=" and "~" stay single, so whatever follows them belongs to the value.
    const bool isLong = text[start] != '=' && text[start] != '~' && text.substr(start + 1).starts_with('=');
    path = text.substr(0, start);
    m_operator = text.substr(start, isLong ? 2 : 1);
    if (m_operator == "!") throw Error(Format("\"{}\" has no operator", text));
    m_text = text.substr(start + m_operator.size());
    m_value = ParseValue(m_text, now).value_or(Json(m_text));
    if (m_value.IsString() || m_value.IsObject() || m_value.IsArray()) m_text = m_value.ToText();
}

bool Term::HoldsIn(const Json& root) const {
    const List<Json> values = ValuesAt(root, path);
    // With several values one match is enough, even for "!=": a list of 1 and 2 meets `*!=1`
    // because of the 2.
    return values.empty() ? HoldsFor(Json()) : values.Any([&](const Json& value) { return HoldsFor(value); });
}

bool Term::HoldsFor(const Json& actual) const {
    if (m_operator == "~") return Strings::Contains(actual.ToText(), m_text);
    const bool areNumbers = actual.IsNumber() && m_value.IsNumber();
    const bool isEqual = areNumbers ? actual.AsDouble() == m_value.AsDouble() : actual.ToText() == m_text;
    if (m_operator == "=") return isEqual;
    if (m_operator == "!=") return !isEqual;
    if (!areNumbers) return false;
    if (isEqual) return m_operator.ends_with('=');
    // Equality is settled above, so "not less" means "greater" here: for 100 against `>80` both
    // sides are false, and the condition holds.
    return m_operator.starts_with('<') == (actual.AsDouble() < m_value.AsDouble());
}

bool Term::MakeParents(Json& root) const {
    const List<std::string> parts = Strings::SplitNonEmpty(path, '.');
    Json* parent = &root;
    for (int i = 0; i < parts.Count() - 1; ++i) parent = &MakeChild(*parent, parts[i]);
    if (!parent->IsNull()) return false;
    *parent = Json::Object();
    return true;
}

// What already stands at the place decides the form: a string is replaced by the text, so
// `nickName=123` stays a string, and anything else by the JSON value.
void Term::AssignIn(Json& root) const {
    if (m_operator != "=") throw Error(Format("\"{}\" does not assign", m_operator));
    Json* place = &root;
    for (const std::string& part : Strings::SplitNonEmpty(path, '.')) place = &MakeChild(*place, part);
    *place = place->IsString() ? Json(m_text) : m_value;
}

} // namespace Zandrel::Service
