/*
 * Gives a parser the words of a matched line through the nodes of the pattern that it fitted.
 * SetProperty gathers the nodes, and the accessors search them by kind or name and read the token
 * of the node they find. The list only points into the tree, whose tokens change with later lines,
 * so read the values before the next line is matched.
 */
#include "game/script/grammar/GrammerMatchedNodeList.h"

#include "game/script/BookScriptParser.h"
#include "game/script/grammar/GrammerNode.h"

namespace Zandrel {

void GrammerMatchedNodeList::SetProperty(const GrammerNode& end) {
    mTokenList.clear();
    // The loop stops at the node without a parent, so the root, which has no token, stays out.
    // Inserting at the front reverses the climb: all, say, role becomes role, say, all.
    for (const GrammerNode* node = &end; node->parNode; node = node->parNode) mTokenList.Insert(0, node);
}

BookScriptParser* GrammerMatchedNodeList::Creator() const {
    return mTokenList.back()->cmdCreator;
}

Shared<BookScriptCmd> GrammerMatchedNodeList::OnMatched() const {
    return Creator() ? Creator()->OnCreateCmd(*this) : nullptr;
}

const GrammerNode* GrammerMatchedNodeList::FindNode(std::string_view name) const {
    return mTokenList.Find([name](const GrammerNode* node) { return node->name == name; });
}

// Counts `skip` down on nodes of the kind alone: in role, say, role with a skip of 1, the first
// role lowers it to 0 and the second is returned.
const GrammerNode* GrammerMatchedNodeList::FindNode(Kind kind, int skip) const {
    for (const GrammerNode* node : mTokenList)
        if (node->tokenType == kind && skip-- == 0) return node;
    return nullptr;
}

std::string GrammerMatchedNodeList::all() const {
    const GrammerNode* node = FindNode(Kind::all);
    // As the last node, the slot owns the whole rest of the line, including words that a longer
    // pattern sharing the node has claimed. Otherwise the text ends before the first such word.
    return node ? node->GetAllValue(node == mTokenList.back()) : std::string();
}

Shared<BookScriptCmdPropertyList> GrammerMatchedNodeList::propertylist() const {
    const GrammerNode* node = FindNode(Kind::propertylist);
    return node ? node->propertyListValue() : nullptr;
}

// `kind` and `read` must belong together, because the readers cast the token without a check.
template <class T>
T GrammerMatchedNodeList::Value(Kind kind, T (GrammerNode::*read)() const, T missing) const {
    const GrammerNode* node = FindNode(kind);
    return node ? (node->*read)() : missing;
}

// A missing slot and a written 0 look the same here; numberMatched tells them apart.
float GrammerMatchedNodeList::number() const {
    return Value(Kind::number, &GrammerNode::floatValue, 0.0f);
}

float GrammerMatchedNodeList::number2() const {
    return Value(Kind::number2, &GrammerNode::floatValue, 0.0f);
}

EFaceExpress GrammerMatchedNodeList::face() const {
    return Value(Kind::face, &GrammerNode::faceValue, EFaceExpress::idle);
}

EAvatar GrammerMatchedNodeList::avatar() const {
    return Value(Kind::avatar, &GrammerNode::avatarValue, EAvatar::outfit);
}

EDialog GrammerMatchedNodeList::dialog() const {
    return Value(Kind::dialog, &GrammerNode::dialogValue, EDialog::normal);
}

EConditionCompare GrammerMatchedNodeList::compare() const {
    return Value(Kind::compare, &GrammerNode::compareValue, EConditionCompare::Null);
}

EActorStanding GrammerMatchedNodeList::standing() const {
    return Value(Kind::standing, &GrammerNode::standingValue, EActorStanding::player);
}

EScenePos GrammerMatchedNodeList::camerapos() const {
    return Value(Kind::camerapos, &GrammerNode::cameraPosValue, EScenePos::middle);
}

Color GrammerMatchedNodeList::color() const {
    return Value(Kind::color, &GrammerNode::colorValue, Color::Black());
}

const GrammerToken* GrammerMatchedNodeList::FindToken(Kind kind, int skip) const {
    const GrammerNode* node = FindNode(kind, skip);
    return node ? node->grammerToken.get() : nullptr;
}

std::string GrammerMatchedNodeList::Word(Kind kind, int skip) const {
    const GrammerToken* token = FindToken(kind, skip);
    return token ? token->matchedValue : std::string();
}

} // namespace Zandrel
