/*
 * Fills brace placeholders with names, property values and counts from the current book, and takes
 * animation markup apart. Names are replaced one after another until a pair of braces holds none,
 * whereas a property or count goes into the first braces only. Where the passes are combined,
 * names go first with their own braces masked, then the property, and the marks turn back into
 * braces last.
 */
#include "game/kernel/util/UtilString.h"
#include "game/reader/state/DataStoryRole.h"
#include "game/reader/state/ECollectType.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookContext.h"
#include "game/script/TokenMatch.h"
#include "game/script/grammar/GrammerTokenBuffer.h"

namespace Zandrel {

namespace {

constexpr std::size_t Nowhere = std::string_view::npos;

List<std::string_view> WordsOf(std::string_view text) {
    GrammerTokenBuffer buffer;
    buffer.SetSplitor(" ");
    buffer.SetBuffer(text);
    List<std::string_view> words;
    for (GrammerWord word; buffer.NextToken(word);) words.push_back(word.written);
    return words;
}

// Passes over braces that do not start with a star: in "{Anna name} {* shake hi}" the result is
// 12.
std::size_t FindAnimationBrace(std::string_view text) {
    std::size_t brace = text.find('{');
    while (brace != Nowhere && !Token::SkipSpace(text.substr(brace + 1)).starts_with('*'))
        brace = text.find('{', brace + 1);
    return brace;
}

// Counts nesting, so "{* shake {Anna name} hi}" ends at its last brace. With Nowhere as the
// opening the loop does not run and Nowhere comes back, so a failed search can be passed straight
// in.
std::size_t FindClosingBrace(std::string_view text, std::size_t opening) {
    int depth = 0;
    for (std::size_t i = opening; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return i;
    }
    return Nowhere;
}

/// Replaces the first braces by what `fill` makes of the words in them.
std::string ReplaceFirstBraces(std::string_view text, std::string (*fill)(const List<std::string_view>& words)) {
    const std::size_t left = text.find('{');
    const std::size_t right = text.find('}');
    if (left == Nowhere || right == Nowhere) return std::string(text);
    if (right < left) return std::string(text.substr(0, left));
    // In "Score {Anna love}!" the braces stand at 6 and 16, fill gets the two words between them,
    // and a value of 3 gives "Score 3!".
    return Concat(text.substr(0, left), fill(WordsOf(text.substr(left + 1, right - left - 1))), text.substr(right + 1));
}

std::string PropValues(const List<std::string_view>& words) {
    const BookContext& book = BookContext::Current();
    const List<std::string> props = book.ItemPropNames();
    std::string values;
    std::string_view role;
    for (std::string_view word : words) {
        const std::string lower = Strings::ToLower(Strings::TrimView(word));
        if (book.GetRoleList().Contains(lower)) role = word;
        // The exchange clears the role, so each one serves for a single property, and a property
        // with no role before it adds nothing. Several values are joined without a gap: 3 and 4
        // give "34".
        if (!role.empty() && props.Contains(lower)) values += Concat(book.GetRoleProp(std::exchange(role, {}), word));
    }
    return values;
}

std::string CollectedCount(const List<std::string_view>& words) {
    const BookContext& book = BookContext::Current();
    bool isItemNamed = false;
    for (std::string_view word : words) {
        if (book.configItemCollectList.FindCollect(word)) isItemNamed = true;
        // The item has to come before "Number", but it only unlocks the count, which is the size
        // of the whole list whichever item is named. Without story data it is 0.
        if (isItemNamed && UtilString::CompareIgnoreCase(word, "Number"))
            return Concat(book.storyData ? book.storyData->GetCollectList(ECollectType::Collect).Count() : 0);
    }
    return {};
}

/// What the inside of a pair of braces stands for; nothing when it names nobody in the story.
std::optional<std::string> NameFor(std::string_view inside) {
    const BookContext& book = BookContext::Current();
    if (UtilString::CompareIgnoreCase(inside, "Country Name")) {
        const auto player = book.FindStoryRole(book.GetMainPlayer());
        if (!player) return std::nullopt;
        return player->countryName.empty() ? "Country" : player->countryName;
    }

    TokenMatch match;
    const Token& role = match.AddTokenRole();
    const Token& which = match.AddTokenName();
    const auto state = match.Match(inside) ? book.FindStoryRole(role.matchedValue) : nullptr;
    if (!state) return std::nullopt;
    // Only "name" or "lastname" can have matched, so anything but "name" means the last name. If
    // the chosen one is empty, the role's own name is used, and failing that the word from the
    // role list.
    const std::string& given = which.matchedValue == "name" ? state->nickName : state->lastName;
    if (!given.empty()) return given;
    return state->roleName.empty() ? role.matchedValue : state->roleName;
}

/// Private-use marks stand for the braces of a name while a property is filled in after it.
constexpr std::string_view NameOpen = "\uE000", NameClose = "\uE001";

/// Up to the first braces that hold no name. The search goes on behind each name: the player may have typed one that
/// looks like a placeholder.
void FillNames(std::string& text, bool maskBraces) {
    for (std::size_t from = 0;;) {
        const std::size_t left = text.find('{', from);
        const std::size_t right = text.find('}', from);
        // A missing "{" ends the search here too, as npos is larger than any position found.
        if (right == Nowhere || right < left) return;
        const auto name = NameFor(std::string_view(text).substr(left + 1, right - left - 1));
        if (!name) return;
        const std::string shown =
            maskBraces ? Strings::Replace(Strings::Replace(*name, "{", NameOpen), "}", NameClose) : *name;
        text.replace(left, right - left + 1, shown);
        from = left + shown.size();
    }
}

} // namespace

void TokenMatch::ReplaceTextAnim(std::string_view text, std::string& shown, std::string& animated,
                                 std::string& animation) {
    const std::size_t left = FindAnimationBrace(text);
    const std::size_t right = FindClosingBrace(text, left);
    if (right == Nowhere) {
        shown = text;
        return;
    }
    const std::string_view inside = text.substr(left + 1, right - left - 1);
    std::string_view animatedHere;
    bool hasStar = false;
    bool isNameNext = false;
    for (std::string_view word : WordsOf(inside)) {
        if (word == "*") {
            hasStar = isNameNext = true;
        } else if (std::exchange(isNameNext, false)) {
            animation = word;
        } else if (!animation.empty()) {
            // For "Hi {* shake some words}!" the star makes "shake" the animation. At "some" the
            // rest of the inside is taken in one piece, " some words", which keeps its spacing.
            const std::size_t name = inside.find(animation);
            animated = animatedHere = name == Nowhere ? inside : inside.substr(name + animation.size());
            break;
        }
    }
    // Unless the star came out as a word of its own, the text is shown unchanged. With nothing
    // behind the animation's name, the braces just vanish.
    shown = hasStar ? Concat(text.substr(0, left), animatedHere, text.substr(right + 1)) : std::string(text);
}

void TokenMatch::ReplaceRoleName(std::string& text) {
    ReplaceARoleName(text);
}

void TokenMatch::ReplaceARoleName(std::string& text) {
    FillNames(text, false);
}

std::string TokenMatch::ReplacePropHolder(std::string_view text) {
    return ReplaceFirstBraces(text, PropValues);
}

std::string TokenMatch::ReplaceNamesAndPropHolder(std::string_view text) {
    std::string shown(text);
    // With "{x}" as Anna's name and a love of 3, "{Anna name}: {Anna love}" ends as "{x}: 3".
    // Unmasked, "{x}" would be the first braces that ReplacePropHolder meets, and it would be
    // replaced instead of the property.
    FillNames(shown, true);
    ReplaceColorSymbol(shown);
    shown = ReplacePropHolder(shown);
    return Strings::Replace(Strings::Replace(shown, NameOpen, "{"), NameClose, "}");
}

std::string TokenMatch::ReplaceCollectItemCount(std::string_view text) {
    return ReplaceFirstBraces(text, CollectedCount);
}

void TokenMatch::ReplaceColorSymbol(std::string& text) {
    // One blank goes: "=# ff0000" becomes "=#ff0000".
    text = Strings::Replace(text, "<color=# ", "<color=#");
}

} // namespace Zandrel
