#pragma once

#include "game/script/BookScriptParserList.h"
#include "game/script/TokenMatch.h"

namespace Zandrel {

class GrammerMatchedNodeList;

/// Knows the patterns of one kind of line, and makes its command.
class BookScriptParser {
public:
    virtual ~BookScriptParser() = default;

    /// Adds the patterns given to the constructor, in their order.
    virtual void RegisterGrammer(GrammerTree& tree);
    /// What `line` holds lasts only for this call. Without a command the line is dropped, with no report.
    virtual Shared<BookScriptCmd> OnCreateCmd(const GrammerMatchedNodeList& line);
    void LogError(std::string_view message) const;
    /// Without its namespace.
    std::string ClassName() const;

    /// As it was when the parser was registered.
    std::string bookName;
    int chapterIndex = 0;
    Ref<BookScriptParserList> parser;
    /// For a parser's own use.
    Shared<BookScriptCmd> cmd;
    TokenMatch tokenMatch;

protected:
    /// See `GrammerNodeCompiler` for how a pattern is written.
    explicit BookScriptParser(std::initializer_list<std::string_view> patterns);

    /// A new command, marked with the line being compiled.
    template <class T>
    Shared<T> AddCmd() const {
        const Shared<T> created = parser->AddCmd<T>();
        Stamp(*created);
        return created;
    }

private:
    void Stamp(BookScriptCmd& created) const;

    List<std::string_view> m_patterns;
};

/// A parser whose lines all become a `Cmd`.
template <class Cmd>
class LineParser : public BookScriptParser {
public:
    Shared<BookScriptCmd> OnCreateCmd(const GrammerMatchedNodeList& line) override {
        const Shared<Cmd> created = AddCmd<Cmd>();
        Fill(*created, line);
        return created;
    }

protected:
    using Line = GrammerMatchedNodeList;
    using BookScriptParser::BookScriptParser;

    virtual void Fill(Cmd& cmd, const Line& line) {}
};

/// A parser of a line that decides what kind of choice comes next.
template <class Cmd>
class SelectTypeParser : public LineParser<Cmd> {
public:
    Shared<BookScriptCmd> OnCreateCmd(const GrammerMatchedNodeList& line) override {
        return this->parser->prevSelectBranch = LineParser<Cmd>::OnCreateCmd(line);
    }

protected:
    using LineParser<Cmd>::LineParser;
};

} // namespace Zandrel
