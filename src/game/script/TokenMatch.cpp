/*
 * Builds rows of expected tokens and runs a text through them from left to right. The words of a
 * token come from fixed lists, from enumerations or from the book that is current when the builder
 * is called. Match hands the shrinking text from token to token, and the caller then reads the
 * values through the references it kept. They count only when Match gave true, since a failed
 * match leaves what earlier tokens took.
 */
#include "game/script/TokenMatch.h"

#include "game/script/BookContext.h"
#include "game/script/ConditionCompareInfo.h"
#include "game/script/StoryEnums.h"

namespace Zandrel {

Token& TokenMatch::AddToken(std::unique_ptr<Token> token) {
    // Each token has its own allocation, so a reference given out earlier stays valid when the
    // vector grows. It ends with the TokenMatch.
    return *tokens.emplace_back(std::move(token));
}

Token& TokenMatch::AddToken(List<std::string> words) {
    return AddToken(ETokenType::Normal, std::move(words));
}

Token& TokenMatch::AddToken(ETokenType type, List<std::string> words) {
    Token& token = AddToken(std::make_unique<TokenString>(std::move(words)));
    token.tokenType = type;
    return token;
}

Token& TokenMatch::AddTokenIgnore(List<std::string> words) {
    return AddToken(ETokenType::Ignore, std::move(words));
}

Token& TokenMatch::AddTokenCaptial() {
    return AddToken(std::make_unique<TokenCapital>());
}

Token& TokenMatch::AddTokenInt() {
    return AddToken(std::make_unique<TokenInt>());
}

Token& TokenMatch::AddTokenFlag() {
    return AddToken(std::make_unique<TokenFlag>());
}

Token& TokenMatch::AddTokenReadTo(std::string_view ends) {
    return AddToken(std::make_unique<TokenReadTo>(ends));
}

Token& TokenMatch::AddTokenReadUntil(std::string_view ends) {
    return AddToken(std::make_unique<TokenReadUntil>(ends));
}

Token& TokenMatch::AddTokenReadToEnd() {
    return AddTokenReadTo("");
}

Token& TokenMatch::AddTokenFaceExpress() {
    // Some of these words begin others, such as "sad" and "sad_ce"; TokenString settles that by
    // length, not by order.
    return AddToken(ScriptWordsOf<EFaceExpress>());
}

Token& TokenMatch::AddTokenAvatar() {
    return AddToken({"face", "hair", "outfit", "glasses", "hat", "specloth", "headwear", "necklace", "braceletl",
                     "braceletr", "backwear"});
}

Token& TokenMatch::AddTokenActorStanding() {
    return AddToken(ScriptWordsOf<EActorStanding>());
}

Token& TokenMatch::AddTokenCameraPos() {
    return AddToken(ScriptWordsOf<EScenePos>());
}

Token& TokenMatch::AddTokenDialog() {
    return AddToken(ScriptWordsOf<EDialog>());
}

Token& TokenMatch::AddTokenName() {
    return AddToken(List<std::string>{"name", "lastname"});
}

Token& TokenMatch::AddTokenSex() {
    return AddToken(List<std::string>{"male", "female"});
}

Token& TokenMatch::AddTokenCompareOp() {
    return AddToken(ConditionCompareInfo::Operators());
}

Token& TokenMatch::AddTokenMathOp() {
    return AddToken(List<std::string>{"+", "-"});
}

Token& TokenMatch::AddTokenTopPrompt() {
    return AddToken(List<std::string>());
}

Token& TokenMatch::AddTokenFirstName(const List<std::string_view>& pieces) {
    // The pieces "", "rose" and "<" give "rose". With no pieces, or a lone empty one, the word is
    // empty and the token never matches.
    const int first = pieces.Count() > 1 && pieces[0].empty() ? 1 : 0;
    return AddToken(List<std::string>{pieces.empty() ? std::string() : Strings::ToLower(pieces[first])});
}

// The token keeps its own list, so it goes on matching the roles read here even if another book
// becomes current before the match.
Token& TokenMatch::AddTokenRole() {
    return AddToken(BookContext::Current().GetRoleList());
}

Token& TokenMatch::AddTokenEffect(EResSubDir subDir) {
    return AddToken(BookContext::Current().ResNames(subDir));
}

Token& TokenMatch::AddTokenAvatarConfigName() {
    return AddToken(BookContext::Current().AvatarConfigNames());
}

Token& TokenMatch::AddTokenItemPropList() {
    return AddToken(BookContext::Current().ItemPropNames());
}

Token& TokenMatch::AddTokenItemSignList() {
    return AddToken(BookContext::Current().ItemSignNames());
}

Token& TokenMatch::AddTokenItemSearchingList() {
    return AddToken(BookContext::Current().ItemSearchingNames());
}

Token& TokenMatch::AddTokenAllItem() {
    return AddToken(BookContext::Current().AllItemNames());
}

bool TokenMatch::Match(std::string_view text) {
    for (const auto& token : tokens) {
        text = Token::SkipSpace(text);
        const bool isAtEnd = text.empty();
        if (!isAtEnd) token->DoMatch(text);
        // DoMatch is not called at the end of the text, so a Normal token fails there too. Option
        // and Ignore tokens are passed over.
        if (token->tokenType == ETokenType::Normal && (isAtEnd || !token->isMatched)) return false;
    }
    // Left-over text is a failure: if the last token takes "diamond", then "5 diamonds" leaves "s"
    // and gives false.
    return Strings::IsBlank(text);
}

void TokenMatch::Reset() {
    for (const auto& token : tokens) token->Reset();
}

// In "Open it (cost: 5 diamond)" the first token stops at "(", the others take the rest piece by
// piece, and diamonds becomes 5. The first "(" counts, so a message with one of its own gives
// false. Both results are written only on success.
bool TokenMatch::ExtractDiamond(std::string_view text, std::string& message, int& diamonds) {
    TokenMatch match;
    const Token& head = match.AddTokenReadUntil("(");
    match.AddToken({"("});
    match.AddToken({"cost:"});
    const Token& digits = match.AddTokenInt();
    match.AddToken({"diamond"});
    match.AddToken({")"});
    const auto count = match.Match(text) ? Numbers::ParseInt(digits.matchedValue) : std::nullopt;
    if (!count) return false;
    message = head.matchedValue;
    diamonds = *count;
    return true;
}

List<std::string> TokenMatch::Split(std::string_view text, std::string_view separator) {
    return {};
}

void TokenMatch::CheckRoleName(const BookScriptCmd& cmd, std::string_view text) {}

} // namespace Zandrel
