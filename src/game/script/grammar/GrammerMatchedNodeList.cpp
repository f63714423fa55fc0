#include "game/script/grammar/GrammerMatchedNodeList.h"

#include "game/script/BookScriptParser.h"
#include "game/script/grammar/GrammerNode.h"

namespace Zandrel {

void GrammerMatchedNodeList::SetProperty(const GrammerNode& end) {
    mTokenList.clear();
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

const GrammerNode* GrammerMatchedNodeList::FindNode(Kind kind, int skip) const {
    for (const GrammerNode* node : mTokenList)
        if (node->tokenType == kind && skip-- == 0) return node;
    return nullptr;
}

std::string GrammerMatchedNodeList::all() const {
    const GrammerNode* node = FindNode(Kind::all);
    return node ? node->GetAllValue(node == mTokenList.back()) : std::string();
}

Shared<BookScriptCmdPropertyList> GrammerMatchedNodeList::propertylist() const {
    const GrammerToken* token = FindToken(Kind::propertylist);
    return token ? static_cast<const GrammerTokenPropertyList*>(token)->value() : nullptr;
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
