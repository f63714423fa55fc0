/*
 * Holds the tree into which patterns are merged, and reads typed values from its tokens. Create
 * turns a node's words into a name, a kind and a token; AddNode then merges by that name, so
 * Create has to run first. While a line is matched, a token that takes a word calls
 * AddChildToCurMatchingList to move the search one level down. The node that ends a pattern
 * supplies its path through matchedNodeList.
 */
#include "game/script/grammar/GrammerNode.h"

#include "game/script/BookScriptParser.h"
#include "game/script/grammar/GrammerTree.h"

namespace Zandrel {

namespace {

EGrammerTokenType KindNamed(std::string_view word) {
    if (const auto named = ParseEnum<EGrammerTokenType>(word)) return *named;
    // A kind may also be given by its number: "2" is role. Text that is no number becomes 0, which
    // is unknown, and so does a number outside the enum, such as 99.
    const int number = Numbers::ParseInt(word).value_or(0);
    return DescribeEnum(EGrammerTokenType()).values.Contains(number) ? static_cast<EGrammerTokenType>(number)
                                                                     : EGrammerTokenType::unknown;
}

} // namespace

void GrammerNode::Create() {
    if (nameList.empty()) return;
    name = Strings::Join(nameList, ",");
    // The first word alone decides the kind, so a group that begins with a slot's name becomes
    // that slot.
    tokenType = KindNamed(nameList.front());
    grammerToken = GrammerToken::Create(tokenType);
    if (!grammerToken) grammerToken = CreateLiteral();

    if (tokenType != EGrammerTokenType::headof) return;
    // The second word is the prefix. With any other count the prefix stays empty, and such a token
    // refuses every word.
    if (nameList.Count() == 2)
        static_cast<GrammerTokenHeadOf&>(*grammerToken).SetProperty(nameList[1]);
    else
        Log::Error("HeadOf grammer failed");
}

std::unique_ptr<GrammerToken> GrammerNode::CreateLiteral() const {
    if (nameList.Count() > 1) return std::make_unique<GrammerTokenStrList>(nameList);
    auto literal = std::make_unique<GrammerTokenStr>();
    // The slash is dropped from the token but stays in the name. So "/item" matches the word
    // "item", yet never merges with a sibling slot named item.
    literal->Set(name.starts_with('/') ? name.substr(1) : name);
    return literal;
}

// Of a node that is merged away only the end mark and the parser survive, not its children. Add a
// pattern node by node from the root, each under the node returned for the one before.
GrammerNode& GrammerNode::AddNode(std::unique_ptr<GrammerNode> node) {
    GrammerNode* same = FindChildNode(node->name);
    if (!same) {
        node->parNode = this;
        return *childList.emplace_back(std::move(node));
    }
    if (same->isEnd && node->isEnd)
        Log::Error("two grammer has same end:" + (same->cmdCreator ? "Zandrel." + same->cmdCreator->ClassName() : ""));
    // The mark is set but never cleared, so a short pattern still ends here after a longer one has
    // been merged through it.
    if (node->isEnd) same->isEnd = true;
    if (node->cmdCreator) same->cmdCreator = node->cmdCreator;
    return *same;
}

GrammerNode* GrammerNode::FindChildNode(std::string_view childName) const {
    for (const auto& child : childList)
        if (child->name == childName) return child.get();
    return nullptr;
}

void GrammerNode::AddChildToCurMatchingList() {
    for (const auto& child : childList) tree.curMatchingNodeList.Add(*child);
    tree.curMatchingNodeList.Remove(*this);
}

// The path is collected once and kept, since a node's place in the tree is fixed when it is added.
// Only the tokens behind it change from line to line.
const GrammerMatchedNodeList& GrammerNode::matchedNodeList() {
    if (mMatchedNodeList.length() == 0) mMatchedNodeList.SetProperty(*this);
    return mMatchedNodeList;
}

// The casts in these readers are unchecked: number and number2 share this token class, and a node
// of another kind must not come here.
float GrammerNode::floatValue() const {
    return static_cast<const GrammerTokenNumber&>(*grammerToken).value;
}

EFaceExpress GrammerNode::faceValue() const {
    return static_cast<const GrammerTokenFace&>(*grammerToken).value;
}

EDialog GrammerNode::dialogValue() const {
    return static_cast<const GrammerTokenDialog&>(*grammerToken).value;
}

EAvatar GrammerNode::avatarValue() const {
    return static_cast<const GrammerTokenAvatar&>(*grammerToken).value;
}

EConditionCompare GrammerNode::compareValue() const {
    return static_cast<const GrammerTokenCompare&>(*grammerToken).value;
}

EActorStanding GrammerNode::standingValue() const {
    return static_cast<const GrammerTokenStanding&>(*grammerToken).value;
}

EScenePos GrammerNode::cameraPosValue() const {
    return static_cast<const GrammerTokenCameraPos&>(*grammerToken).value;
}

Color GrammerNode::colorValue() const {
    return static_cast<const GrammerTokenColor&>(*grammerToken).value;
}

Shared<BookScriptCmdPropertyList> GrammerNode::propertyListValue() const {
    return static_cast<const GrammerTokenPropertyList&>(*grammerToken).value();
}

std::string GrammerNode::GetAllValue(bool isLast) const {
    // Title and property list tokens derive from GrammerTokenAll and pass too; any other token
    // makes the cast throw.
    const auto& token = dynamic_cast<const GrammerTokenAll&>(*grammerToken);
    return isLast ? token.matchedValue + token.matchedValueExtra : token.matchedValue;
}

} // namespace Zandrel
