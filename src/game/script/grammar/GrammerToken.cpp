/*
 * Makes the token for each kind of slot and decides which words it accepts. For a word of the
 * line, IsMatch tests without changing anything, and Do then stores the word, activates the node's
 * children and reports to the tree. Tokens with a typed value call the base Do first and convert
 * the stored word afterwards. Free text works differently: its token stays active, gathers word
 * after word and offers each to the children itself.
 */
#include "game/script/grammar/GrammerToken.h"

#include "game/kernel/util/Util.h"
#include "game/script/BookContext.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/script/grammar/GrammerTree.h"

namespace Zandrel {

namespace {

constexpr std::size_t MostColorDigits = 8;

std::string_view WithoutHexPrefix(std::string_view word) {
    return word.starts_with("0x") || word.starts_with("0X") ? word.substr(2) : word;
}

} // namespace

// A new slot needs a case here as well as its enumerator and its entry in ENUM_NAMES; without the
// case, GrammerNode makes a literal of it. The two number kinds share a class and are told apart
// by the node's tokenType.
std::unique_ptr<GrammerToken> GrammerToken::Create(EGrammerTokenType type) {
    using enum EGrammerTokenType;
    switch (type) {
        case begin: return std::make_unique<GrameerTokenBegin>();
        case captial: return std::make_unique<GrammerTokenCaptial>();
        case number:
        case number2: return std::make_unique<GrammerTokenNumber>();
        case name: return std::make_unique<GrammerTokenName>();
        case one: return std::make_unique<GrammerTokenOne>();
        case color: return std::make_unique<GrammerTokenColor>();
        case headof: return std::make_unique<GrammerTokenHeadOf>();
        case all: return std::make_unique<GrammerTokenAll>();
        case title: return std::make_unique<GrammerTokenTitle>();
        case propertylist: return std::make_unique<GrammerTokenPropertyList>();

        case face: return std::make_unique<GrammerTokenFace>();
        case avatar: return std::make_unique<GrammerTokenAvatar>();
        case dialog: return std::make_unique<GrammerTokenDialog>();
        case standing: return std::make_unique<GrammerTokenStanding>();
        case camerapos: return std::make_unique<GrammerTokenCameraPos>();
        case compare: return std::make_unique<GrammerTokenCompare>();
        case mathop: return std::make_unique<GrammerTokenMathOp>();
        case sex: return std::make_unique<GrammerTokenSex>();

        // These fill themselves from the current book, so its tables must be complete before
        // patterns are compiled.
        case role: return std::make_unique<GrammerTokenRole>();
        case avatarconfigname: return std::make_unique<GrammerTokenAvatarConfigName>();
        case effect: return std::make_unique<GrammerTokenEffect>();
        case item: return std::make_unique<GrammerTokenItem>();
        case video: return std::make_unique<GrammerTokenVideo>();
        case itemprop: return std::make_unique<GrammerTokenItemProp>();
        case itemsign: return std::make_unique<GrammerTokenItemSign>();
        case itemsearching: return std::make_unique<GrammerTokenItemSearching>();
        case itemcollect: return std::make_unique<GrammerTokenItemCollect>();
        case allitem: return std::make_unique<GrammerTokenAllItem>();
        default: return nullptr;
    }
}

// Clears the word alone. The typed values of derived tokens keep what an earlier line left, so
// they count only after a Do on the current line.
void GrammerToken::Reset() {
    matchedValue.clear();
}

bool GrammerToken::IsMatch(const GrammerWord& word) const {
    return false;
}

void GrammerToken::Do(const GrammerWord& word, GrammerNode& node) {
    matchedValue = word.text;
    // This also takes the node itself off the active list, so an ordinary token does not go on to
    // take the next word as well.
    node.AddChildToCurMatchingList();
    node.tree.OnWordTaken(node);
}

void GrammerTokenStr::Set(std::string_view word) {
    // Stored trimmed and in lower case because IsMatch compares it with `word.trimmed` as it is.
    mValue = Strings::ToLower(Strings::TrimView(word));
}

bool GrammerTokenStr::IsMatch(const GrammerWord& word) const {
    return word.trimmed == mValue;
}

GrameerTokenBegin::GrameerTokenBegin() {
    Set("begin");
}

bool GrameerTokenBegin::IsMatch(const GrammerWord& word) const {
    return Strings::WithoutByteOrderMark(word.lower) == mValue;
}

GrammerTokenStrList::GrammerTokenStrList(const List<std::string>& words) {
    for (const std::string& word : words) AddStr(word);
}

void GrammerTokenStrList::AddStr(const std::string& word) {
    // Nothing is converted here: an entry "Anna" would never be found, since the lookup uses
    // "anna". Duplicates collapse in the set.
    mValueList.insert(word);
}

bool GrammerTokenStrList::IsMatch(const GrammerWord& word) const {
    return mValueList.contains(word.lower);
}

GrammerTokenAllItem::GrammerTokenAllItem() : GrammerTokenStrList(BookContext::Current().AllItemNames()) {}

GrammerTokenRole::GrammerTokenRole() : GrammerTokenStrList(BookContext::Current().GetRoleList()) {}

GrammerTokenSex::GrammerTokenSex() : GrammerTokenStrList({"male", "female"}) {}

GrammerTokenMathOp::GrammerTokenMathOp() : GrammerTokenStrList({"+", "-"}) {}

GrammerTokenAvatarConfigName::GrammerTokenAvatarConfigName()
    : GrammerTokenStrList(BookContext::Current().AvatarConfigNames()) {}

GrammerTokenItemProp::GrammerTokenItemProp() : GrammerTokenStrList(BookContext::Current().ItemPropNames()) {}

GrammerTokenItemSign::GrammerTokenItemSign() : GrammerTokenStrList(BookContext::Current().ItemSignNames()) {}

GrammerTokenItemSearching::GrammerTokenItemSearching()
    : GrammerTokenStrList(BookContext::Current().ItemSearchingNames()) {}

GrammerTokenItemCollect::GrammerTokenItemCollect() : GrammerTokenStrList(BookContext::Current().ItemCollectNames()) {}

// Adds to the set and does not replace it. The derived tokens call it from their constructors,
// each with its own folder.
void GrammerTokenResList::Load(EResSubDir folder) {
    for (const std::string& name : BookContext::Current().ResNames(folder)) AddStr(name);
}

// The accepted operators and their conversion both come from ConditionCompareInfo, so a new
// operator belongs there.
GrammerTokenCompare::GrammerTokenCompare() : GrammerTokenStrList(ConditionCompareInfo::Operators()) {}

void GrammerTokenCompare::Do(const GrammerWord& word, GrammerNode& node) {
    GrammerToken::Do(word, node);
    value = ConditionCompareInfo::ToCompare(matchedValue);
}

bool GrammerTokenNumber::IsMatch(const GrammerWord& word) const {
    return Numbers::ParseFloat(word.text).has_value();
}

void GrammerTokenNumber::Do(const GrammerWord& word, GrammerNode& node) {
    GrammerToken::Do(word, node);
    // Relies on IsMatch having accepted the same text; for a word that is no number, value() would
    // throw.
    value = Numbers::ParseFloat(matchedValue).value();
}

bool GrammerTokenCaptial::IsMatch(const GrammerWord& word) const {
    std::size_t length = 0;
    // `length` is the size in bytes of the first character, so the comparison demands that nothing
    // follows it: "A" gives 1 of 1 and fits, "AB" gives 1 of 2 and does not.
    return Strings::IsUpper(Strings::Decode(word.text, length)) && length == word.text.size();
}

// Only the first character counts: "a1" fits, "1a" does not.
bool GrammerTokenName::IsMatch(const GrammerWord& word) const {
    std::size_t length = 0;
    return Strings::IsLetter(Strings::Decode(word.text, length));
}

bool GrammerTokenColor::IsMatch(const GrammerWord& word) const {
    const std::string_view digits = Strings::TrimView(WithoutHexPrefix(word.text));
    // The prefix is not counted: "0xff00ff00" has eight digits and passes the length test,
    // "123456789" has nine and fails before it is parsed.
    return digits.size() <= MostColorDigits && Numbers::ParseHex(digits);
}

void GrammerTokenColor::Do(const GrammerWord& word, GrammerNode& node) {
    GrammerToken::Do(word, node);
    // Replaces the word stored by the base Do, so this has to come after it. A slot that took
    // "0xff0000" reads "ff0000" from here on.
    matchedValue = WithoutHexPrefix(word.text);
    value = Util::HexToColor(Strings::TrimView(matchedValue));
}

bool GrammerTokenOne::IsMatch(const GrammerWord& word) const {
    return true;
}

void GrammerTokenHeadOf::SetProperty(std::string_view prefix) {
    mValue = prefix;
}

bool GrammerTokenHeadOf::IsMatch(const GrammerWord& word) const {
    // Without the first test an empty prefix would fit every word. The prefix is compared as
    // given, so it must be in lower case.
    return !mValue.empty() && word.lower.starts_with(mValue);
}

// All four fields belong to one line. A leftover bChildMatched would send the next line's first
// word to matchedValueExtra, and a leftover m_searched could skip a "color" in the new text.
void GrammerTokenAll::Reset() {
    GrammerToken::Reset();
    matchedValueExtra.clear();
    bChildMatched = false;
    m_searched = 0;
}

bool GrammerTokenAll::IsMatch(const GrammerWord& word) const {
    return true;
}

void GrammerTokenAll::Do(const GrammerWord& word, GrammerNode& node) {
    // The children are not put on the active list by this token, so they get their words here. The
    // loop does not stop at the first fit, as several patterns may go on with the same word. A
    // child can fit again later and then holds the later word, while matchedValue stays cut at the
    // first fit.
    for (const auto& child : node.childList) {
        if (!child->grammerToken->IsMatch(word)) continue;
        child->grammerToken->Do(word, *child);
        bChildMatched = true;
    }

    const std::string_view letters = word.written;
    // Splitters and "..." join the text before them without a blank. If the comma is a splitter,
    // the words Hi / , / Anna / ... become "Hi, Anna...".
    const bool clings = letters == "..." || (letters.size() == 1 && node.tree.IsTokenSplitor(letters.front()));
    std::string& text = bChildMatched ? matchedValueExtra : matchedValue;
    // The extra text gets its blank even when empty, because GetAllValue appends it directly: "go"
    // and " to x" give "go to x". In the main text, a word behind the "#" of a color tag gets
    // none, so that the color code stays attached.
    if (!clings && (bChildMatched || (!text.empty() && !EndsInColorTag()))) text += ' ';
    text += letters;
    node.tree.OnWordTaken(node);
}

bool GrammerTokenAll::EndsInColorTag() {
    constexpr std::string_view Tag = "color";
    if (!matchedValue.ends_with('#')) return false;
    // An occurrence at the very start does not count, but a later one does.
    const std::size_t found = matchedValue.find(Tag, std::max<std::size_t>(m_searched, 1));
    // After a miss the next search can start at the present end: the text ends in "#" here, so no
    // "color" can lie across that point. After a hit it starts at the hit and finds it at once.
    // For "<color=#" `found` is 1 and the result is true.
    m_searched = found != matchedValue.npos ? found : matchedValue.size();
    return found != matchedValue.npos && found > 0;
}

Shared<BookScriptCmdPropertyList> GrammerTokenPropertyList::value() const {
    const auto list = MakeShared<BookScriptCmdPropertyList>();
    // Parses matchedValue alone, so the words from the first one that a child took are left out.
    list->Parse(matchedValue);
    return list;
}

} // namespace Zandrel
