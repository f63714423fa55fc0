#pragma once

#include "game/script/grammar/GrammerNode.h"

namespace Zandrel {

/// Every place in every pattern that the words of a line have reached so far. Changes wait for the next word.
class GrammerTreeMatchingTokenList {
public:
    void Clear();
    void Add(GrammerNode& node);
    void Remove(GrammerNode& node);
    /// Offers a word to every active node.
    void Update(const GrammerWord& word);

private:
    void ApplyChanges();

    std::vector<GrammerNode*> curMatchingNodeList;
    std::vector<GrammerNode*> curMatchingNodeRemoveList;
    std::vector<GrammerNode*> curMatchingNodeAddList;
};

/// The patterns of all parsers in one prefix tree, so that a line is matched against them all at once.
class GrammerTree {
public:
    GrammerTree() = default;
    GrammerTree(const GrammerTree&) = delete;

    /// The owner must outlive the tree's use. See `GrammerNodeCompiler` for how a pattern is written.
    void AddGrammer(std::string_view pattern, BookScriptParser* owner);
    /// The pattern that covers the whole line, with its words; good until the next call. Of several, the one with the
    /// strongest last token wins, then the longest. Null when there is none, or when nothing decides a tie.
    const GrammerMatchedNodeList* Compile(std::string_view line);
    /// A line for each node, indented by its depth, with the parser of every pattern that ends there.
    std::string Dump() const;

    // For nodes and tokens.
    bool IsTokenSplitor(char character) const { return tokenBuffer.IsTokenSplitor(character); }
    void OnWordTaken(GrammerNode& node);

    GrammerTreeMatchingTokenList curMatchingNodeList;

private:
    void Reset();
    GrammerNode* ChooseWinner() const;
    GrammerNode* BreakTie(GrammerNode& first, GrammerNode& second) const;
    static void PrintChain(GrammerNode& end);

    GrammerNode mRootNode{*this};
    GrammerTokenBuffer tokenBuffer;
    /// The ends of the patterns that took the latest word, in the order in which they did.
    List<GrammerNode*> matchedNodeList;
    /// The only nodes whose tokens need resetting before the next line.
    std::vector<GrammerNode*> m_usedNodes;
};

} // namespace Zandrel
