/*
 * Splits a pattern into words, gathers them into nodes and merges these into the tree under the
 * root. Compile feeds AddWord, which keeps the node being built and the state of the brackets
 * between calls, and then empties the node list from the front.
 */
#include "game/script/grammar/GrammerNodeCompiler.h"

namespace Zandrel {

void GrammerNodeCompiler::Compile(std::string_view pattern, GrammerNode& root, BookScriptParser* owner) {
    mTokenBuffer.SetSplitor("[] ,");
    mTokenBuffer.SetBuffer(pattern);
    bool isEscaped = false;
    for (GrammerWord word; mTokenBuffer.NextToken(word); isEscaped = word.text == "/")
        if (word.text != "/") AddWord(word.text, isEscaped, root.tree);
    if (mIsInBrace) Log::Error(Concat("parse tree failed:", pattern));
    if (mNodeList.empty()) return;

    // Names, end mark and parser must be in place before the merge, since AddNode compares the
    // names and carries over the other two. The parser is held by plain pointer and has to outlive
    // the tree's use of it.
    for (const auto& node : mNodeList) node->Create();
    mNodeList.back()->isEnd = true;
    mNodeList.back()->cmdCreator = owner;
    GrammerNode* parent = &root;
    while (auto node = PopNode()) parent = &parent->AddNode(std::move(node));
}

void GrammerNodeCompiler::AddWord(std::string_view word, bool isEscaped, GrammerTree& tree) {
    const auto isMark = [&](std::string_view mark) { return !isEscaped && word == mark; };
    // Outside brackets each word gets a new node; inside, words collect in the current one. For
    // "[from,to]" the opening bracket makes the node, from and to enter it, and the closing
    // bracket files it as one. An empty group is dropped, and a comma outside brackets is a
    // literal.
    if (!mIsInBrace) mCurNode = std::make_unique<GrammerNode>(tree);

    if (isMark(mIsInBrace ? "]" : "["))
        mIsInBrace = !mIsInBrace;
    else if (!mIsInBrace || !isMark(","))
        mCurNode->nameList.emplace_back(word);

    if (!mIsInBrace && !mCurNode->nameList.empty()) mNodeList.push_back(std::move(mCurNode));
}

std::unique_ptr<GrammerNode> GrammerNodeCompiler::PopNode() {
    if (mNodeList.empty()) return nullptr;
    auto first = std::move(mNodeList.front());
    mNodeList.erase(mNodeList.begin());
    return first;
}

} // namespace Zandrel
