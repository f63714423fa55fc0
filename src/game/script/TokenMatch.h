#pragma once

#include "game/config/story/ConfigStoryRes.h"
#include "game/script/Token.h"

namespace Zandrel {

class BookScriptCmd;

/// Checks a text against a row of tokens. Each builder appends one and returns it, to be read after the match:
///
///     TokenMatch match;
///     const Token& count = match.AddTokenInt();
///     match.AddToken({"diamond"});
///     if (match.Match("5 diamond")) Use(count.matchedValue);
///
/// Its static functions resolve the markup in braces that dialogue may hold.
class TokenMatch {
public:
    Token& AddToken(std::unique_ptr<Token> token);
    Token& AddToken(List<std::string> words);
    Token& AddToken(ETokenType type, List<std::string> words);
    Token& AddTokenIgnore(List<std::string> words);
    Token& AddTokenCaptial();
    Token& AddTokenInt();
    Token& AddTokenFlag();
    Token& AddTokenReadTo(std::string_view ends);
    Token& AddTokenReadUntil(std::string_view ends);
    Token& AddTokenReadToEnd();

    // The fixed words of the language.
    Token& AddTokenFaceExpress();
    /// Only the eleven kinds that conditions know.
    Token& AddTokenAvatar();
    Token& AddTokenActorStanding();
    Token& AddTokenCameraPos();
    Token& AddTokenDialog();
    /// "name" or "lastname".
    Token& AddTokenName();
    Token& AddTokenSex();
    Token& AddTokenCompareOp();
    Token& AddTokenMathOp();
    /// Has no words, so it never matches.
    Token& AddTokenTopPrompt();
    /// The first of the pieces, or the second when the first is empty.
    Token& AddTokenFirstName(const List<std::string_view>& pieces);

    // The words of the open book.
    Token& AddTokenRole();
    /// The resources of any one folder.
    Token& AddTokenEffect(EResSubDir subDir);
    Token& AddTokenAvatarConfigName();
    Token& AddTokenItemPropList();
    Token& AddTokenItemSignList();
    Token& AddTokenItemSearchingList();
    Token& AddTokenAllItem();

    /// True when the tokens use up the text, blanks aside. Before a second match, `Reset`.
    bool Match(std::string_view text);
    void Reset();

    /// Takes "{* shake some words}" apart: the text without the markup, the words to animate and the animation's name.
    /// The last two keep their values when the text has nothing for them.
    static void ReplaceTextAnim(std::string_view text, std::string& shown, std::string& animated,
                                std::string& animation);
    /// Fills in "{Anna name}", "{Anna lastname}" and "{Country Name}", up to the first braces that are none of these.
    static void ReplaceRoleName(std::string& text);
    static void ReplaceARoleName(std::string& text);
    /// Fills in "{Anna love}". Only the first braces are replaced, and they go whatever they hold.
    static std::string ReplacePropHolder(std::string_view text);
    /// Names, colour tags and then a property, as a board shows a line: braces that a player typed into a name are
    /// shown as typed, never taken for a property.
    static std::string ReplaceNamesAndPropHolder(std::string_view text);
    /// The same for "{shells Number}", which gives how many things have been collected in all.
    static std::string ReplaceCollectItemCount(std::string_view text);
    /// Closes the gap that compiling can leave in a colour tag.
    static void ReplaceColorSymbol(std::string& text);
    /// Reads "some text (cost: 5 diamond)".
    static bool ExtractDiamond(std::string_view text, std::string& message, int& diamonds);

    // These do nothing until a patch fills them.
    static List<std::string> Split(std::string_view text, std::string_view separator);
    static void CheckRoleName(const BookScriptCmd& cmd, std::string_view text);

private:
    std::vector<std::unique_ptr<Token>> tokens;
};

} // namespace Zandrel
