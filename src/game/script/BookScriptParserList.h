#pragma once

#include "game/interpreter/BookScriptCmdFrame.h"
#include "game/kernel/SingletonObject.h"

namespace Zandrel {

class BookScriptParser;
class GrammerTree;

/// The story compiler: turns the text of a chapter into commands. The reading scene has one; it also works on no node.
///
///     compiler.ParseContent(bookName, chapter, text);
///     const auto tree = compiler.BuildCmdTree();
///
/// No compile fails. A line that is not understood is logged and becomes a command that does nothing.
/// The words of the open book (see `BookContext`) are read at the first compile, so another book needs another
/// compiler.
class BookScriptParserList : public SingletonObject<BookScriptParserList> {
public:
    BookScriptParserList();
    ~BookScriptParserList() override;

    /// Always true.
    bool ParseContent(std::string_view bookName, int chapter, std::string_view text);
    /// The same for a text packaged with the app; false when there is none.
    bool Parse(std::string_view bookName, int chapter, std::string_view resourceName);
    /// Every command of the last compile, in the order of the lines.
    Shared<BookScriptCmdFrame> GetInitialFrame() const { return mInitialFrame; }
    /// The same commands with the choice blocks put together: what the interpreter runs.
    Shared<BookScriptCmdFrame> BuildCmdTree() const;

    // Further checks of the last compile, for tools. They report through the commands' `LogError`.
    void CheckGrammer() const;
    void CheckCmdPairs() const;
    /// Reports the first command of either kind that comes out of turn.
    void CheckCmdPair(ECmdType beginType, ECmdType endType) const;
    void CheckGoto() const;
    void CoCheckCmdRes() const;
    /// Whether a line is only about the camera or the model, for tools that leave those out.
    bool IgnoreLine(std::string_view line) const;
    /// Empty before the first compile.
    const List<Shared<BookScriptParser>>& GetParserList() const { return mParserList; }
    const GrammerTree& GetGrammerTree() const { return *mGrammerTree; }

    // For the parsers.
    template <class T>
    Shared<T> AddCmd() const {
        return mInitialFrame->AddCmd<T>();
    }
    void AddDramaCmd(const Shared<BookScriptCmd_DramaFlag>& flag);

    /// The line that decides the kind of the options to come; may be empty.
    Shared<BookScriptCmd> prevSelectBranch;
    /// The line being compiled, from 0, and its trimmed text.
    int curLineNumber = 0;
    std::string curContent;
    /// For tools: told of every line that is compiled, with its parser, or null when none takes it.
    std::function<void(const BookScriptParser*)> onLineCompiled;

private:
    bool Compile(std::string_view text);
    void InitParser();
    void InitExcludeList();
    bool ParseScript(std::string_view text);
    Shared<BookScriptCmd> CompileLine(int lineNumber, std::string_view line);
    Shared<BookScriptCmd> CreateErrorCmd(int lineNumber, std::string_view line);
    void CheckOptionPlacement() const;
    void ReportFaults();

    std::unique_ptr<GrammerTree> mGrammerTree;
    std::string mBookName;
    int mChapter = 0;
    /// Unmatched lines since the count was last cleared, which is before every line: past ten they would not be logged.
    int mErrorCompile = 0;
    List<Shared<BookScriptParser>> mParserList;
    Shared<BookScriptCmdFrame> mInitialFrame;
    List<std::string> mExcludeList;
    /// Of the block that is open while faults are reported.
    std::optional<std::string> CurrentOptionName;
};

} // namespace Zandrel
