#pragma once

#include "game/script/grammar/GrammerNode.h"

namespace Zandrel {

/// Turns one pattern into nodes of the tree. The words of a pattern stand apart by blanks:
///
///     role          a slot, for it is a name of `EGrammerTokenType`
///     scene  (  :   a literal
///     /item  /[     a literal that would otherwise mean something
///     [from,to]     one of these words
///     [headof,x]    a word that begins with "x"
class GrammerNodeCompiler {
public:
    void Compile(std::string_view pattern, GrammerNode& root, BookScriptParser* owner);

private:
    void AddWord(std::string_view word, bool isEscaped, GrammerTree& tree);
    /// Null when none is left.
    std::unique_ptr<GrammerNode> PopNode();

    std::vector<std::unique_ptr<GrammerNode>> mNodeList;
    GrammerTokenBuffer mTokenBuffer;
    std::unique_ptr<GrammerNode> mCurNode;
    bool mIsInBrace = false;
};

} // namespace Zandrel
