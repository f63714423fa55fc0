/*
 * Matches a line against all patterns at once by moving a set of active nodes through the prefix
 * tree, one word at a time. Compile activates the children of the root, and each word goes to the
 * active nodes, whose tokens take it and report back through OnWordTaken. The pattern ends that
 * took the last word are the candidates, from which ChooseWinner picks by rank and then by
 * comparing chains. Nodes and tokens carry state from a line, so Reset has to run before the next
 * one.
 */
#include "game/script/grammar/GrammerTree.h"

#include "game/script/BookScriptParser.h"
#include "game/script/grammar/GrammerNodeCompiler.h"

namespace Zandrel {

namespace {

/// The lower, the better the claim of the pattern that ends at the node.
auto RankOf(GrammerNode& end) {
    // The length is negated so that the longer pattern sorts lower: at equal priority, length 5
    // beats length 3.
    return std::pair(end.grammerToken->GetPriority(), -end.matchedNodeList().length());
}

/// Of two ends of patterns of one length, that with the stronger token where they last differ; null when they never do.
GrammerNode* StrongerChain(GrammerNode& a, GrammerNode& b) {
    // Walks from both ends towards the root, which has no token and stops the loop. Only `inA` is
    // tested, so chains of different length must not be passed in.
    for (const GrammerNode *inA = &a, *inB = &b; inA->grammerToken; inA = inA->parNode, inB = inB->parNode) {
        const auto order = inA->grammerToken->GetPriority() <=> inB->grammerToken->GetPriority();
        if (order != 0) return order < 0 ? &a : &b;
    }
    return nullptr;
}

void DumpChildren(const GrammerNode& node, int depth, std::string& text) {
    for (const auto& child : node.childList) {
        text.append(2 * depth, ' ').append(child->name);
        if (child->cmdCreator) text += "\t" + child->cmdCreator->ClassName();
        text += '\n';
        DumpChildren(*child, depth + 1, text);
    }
}

} // namespace

void GrammerTreeMatchingTokenList::Clear() {
    // Nodes still waiting in the add list need no reset here, because their flag is set only when
    // ApplyChanges lists them.
    for (GrammerNode* node : curMatchingNodeList) node->isActive = false;
    curMatchingNodeList.clear();
    curMatchingNodeRemoveList.clear();
    curMatchingNodeAddList.clear();
}

void GrammerTreeMatchingTokenList::Add(GrammerNode& node) {
    // Queued, not listed at once, because a token may call this while Update loops over the active
    // list, and growing that vector would break the loop.
    curMatchingNodeAddList.push_back(&node);
}

void GrammerTreeMatchingTokenList::Remove(GrammerNode& node) {
    curMatchingNodeRemoveList.push_back(&node);
}

void GrammerTreeMatchingTokenList::Update(const GrammerWord& word) {
    // Nodes reached by the previous word become active only now, so a word is never offered to a
    // node that it has itself just opened.
    ApplyChanges();
    for (GrammerNode* node : curMatchingNodeList) {
        if (node->grammerToken->IsMatch(word))
            node->grammerToken->Do(word, *node);
        else
            Remove(*node);
    }
}

void GrammerTreeMatchingTokenList::ApplyChanges() {
    for (GrammerNode* node : curMatchingNodeRemoveList) node->isActive = false;
    curMatchingNodeRemoveList.clear();
    // Removals come before additions, so a node that is in both queues ends up active, and listed
    // once.
    std::erase_if(curMatchingNodeList, [](const GrammerNode* node) { return !node->isActive; });

    // The flag keeps a node that was queued twice, or is already active, from being listed again
    // and taking a word twice.
    for (GrammerNode* node : curMatchingNodeAddList)
        if (!std::exchange(node->isActive, true)) curMatchingNodeList.push_back(node);
    curMatchingNodeAddList.clear();
}

void GrammerTree::AddGrammer(std::string_view pattern, BookScriptParser* owner) {
    GrammerNodeCompiler().Compile(pattern, mRootNode, owner);
}

const GrammerMatchedNodeList* GrammerTree::Compile(std::string_view line) {
    Reset();
    tokenBuffer.SetBuffer(line);
    mRootNode.AddChildToCurMatchingList();
    for (GrammerWord word; tokenBuffer.NextToken(word);) {
        // Ends are forgotten at each new word, so a pattern that was complete after word 3 of a
        // 5-word line does not count unless its end also takes word 5.
        matchedNodeList.clear();
        curMatchingNodeList.Update(word);
    }
    GrammerNode* winner = ChooseWinner();
    return winner ? &winner->matchedNodeList() : nullptr;
}

void GrammerTree::OnWordTaken(GrammerNode& node) {
    // The flag enters a node once however many words it takes, which keeps Reset in proportion to
    // the line and not to the tree.
    if (!std::exchange(node.hasTakenWord, true)) m_usedNodes.push_back(&node);
    if (node.isEnd && !matchedNodeList.Contains(&node)) matchedNodeList.push_back(&node);
}

void GrammerTree::Reset() {
    for (GrammerNode* node : m_usedNodes) {
        node->grammerToken->Reset();
        node->hasTakenWord = false;
    }
    m_usedNodes.clear();
    matchedNodeList.clear();
    curMatchingNodeList.Clear();
}

GrammerNode* GrammerTree::ChooseWinner() const {
    if (matchedNodeList.Count() <= 1) return matchedNodeList.empty() ? nullptr : matchedNodeList.front();

    GrammerNode* best = *std::ranges::min_element(matchedNodeList, {}, [](GrammerNode* end) { return RankOf(*end); });
    const auto tied = matchedNodeList.Filter([best](GrammerNode* end) { return RankOf(*end) == RankOf(*best); });
    if (tied.Count() == 1) return best;
    // Two equal ranks also mean equal lengths, as StrongerChain requires. Three or more are logged
    // and give null.
    if (tied.Count() == 2) return BreakTie(*tied[0], *tied[1]);

    Log::Error("ambiguous matching begin");
    for (GrammerNode* end : matchedNodeList) PrintChain(*end);
    Log::Error("ambiguous matching end");
    return nullptr;
}

GrammerNode* GrammerTree::BreakTie(GrammerNode& first, GrammerNode& second) const {
    // The first end to match is weighed against all of its length, even when it is not one of the tied two: books rely
    // on that for a word that is both an item and a collection.
    GrammerNode& reference = *matchedNodeList.front();
    GrammerNode* decision = nullptr;
    for (GrammerNode* other : matchedNodeList) {
        if (other->matchedNodeList().length() != reference.matchedNodeList().length()) continue;
        // A later decision replaces an earlier one: if the reference beats the second end but
        // loses to the third, the third wins. Compared with itself, the reference gives null and
        // changes nothing.
        if (GrammerNode* stronger = StrongerChain(reference, *other)) decision = stronger;
    }
    return decision ? decision : StrongerChain(first, second);
}

void GrammerTree::PrintChain(GrammerNode& end) {
    std::string names;
    std::string values;
    for (const GrammerNode* node : end.matchedNodeList().Nodes()) {
        names += node->name + '\t';
        values += node->grammerToken->matchedValue + '\t';
    }
    Log::Error(names);
    Log::Error(values);
}

std::string GrammerTree::Dump() const {
    std::string text;
    DumpChildren(mRootNode, 0, text);
    return text;
}

} // namespace Zandrel
