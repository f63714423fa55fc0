#pragma once

#include "game/script/grammar/GrammerMatchedNodeList.h"

namespace Zandrel {

class GrammerTree;

/// One word of one or more patterns: those that begin alike share their nodes.
class GrammerNode {
public:
    explicit GrammerNode(GrammerTree& owner) : tree(owner) {}

    /// Makes the token, the kind and the name from `nameList`.
    void Create();
    /// Merges a node under this one, and returns the child that stands for it. Of two parsers whose patterns end at the
    /// same node the later keeps it, and that is logged.
    GrammerNode& AddNode(std::unique_ptr<GrammerNode> node);
    /// Null when there is none.
    GrammerNode* FindChildNode(std::string_view childName) const;

    /// From the next word on the children are active, and this node is not.
    void AddChildToCurMatchingList();
    /// The pattern that ends here.
    const GrammerMatchedNodeList& matchedNodeList();
    // The latest line's word as the node's kind reads it; each only for a node of that kind.
    const std::string& value() const { return grammerToken->matchedValue; }
    float floatValue() const;
    EFaceExpress faceValue() const;
    EDialog dialogValue() const;
    EAvatar avatarValue() const;
    EConditionCompare compareValue() const;
    EActorStanding standingValue() const;
    EScenePos cameraPosValue() const;
    Color colorValue() const;
    /// Parsed anew at each call.
    Shared<BookScriptCmdPropertyList> propertyListValue() const;
    /// Of a node that takes the rest of the line. Where the pattern goes on behind it, the text stops where that began.
    std::string GetAllValue(bool isLast) const;

    GrammerTree& tree;
    /// The words joined by commas; the key among siblings.
    std::string name;
    EGrammerTokenType tokenType = EGrammerTokenType::unknown;
    /// One word, or those of a group.
    List<std::string> nameList;
    /// The root has no token and no parent.
    std::unique_ptr<GrammerToken> grammerToken;
    const GrammerNode* parNode = nullptr;
    /// In the order in which they were added, which decides ties.
    std::vector<std::unique_ptr<GrammerNode>> childList;
    bool isEnd = false;
    BookScriptParser* cmdCreator = nullptr;

    /// Whether it is in the tree's list of active nodes, and in that of nodes that took a word of this line.
    bool isActive = false;
    bool hasTakenWord = false;

private:
    std::unique_ptr<GrammerToken> CreateLiteral() const;

    GrammerMatchedNodeList mMatchedNodeList;
};

} // namespace Zandrel
