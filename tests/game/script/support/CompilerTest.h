#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/script/BookScriptParser.h"
#include "game/script/WordListBook.h"
#include "game/script/support/SampleScript.h"

namespace Zandrel {

/// A compiler with the sample words, and no game around it. An error that the test does not take fails it.
class CompilerTest : public testing::Test, public Object {
protected:
    explicit CompilerTest(std::string_view words = SampleWords) : m_book(words) {
        Log::OnEntry().Add(this, [this](const LogEntry& entry) {
            if (entry.level >= ELogLevel::Error) m_errors.push_back(entry.text);
        });
        m_compiler.onLineCompiled = [this](const BookScriptParser* parser) {
            m_parsers.push_back(parser ? Strings::Replace(parser->ClassName(), "BookScriptParser_", "") : "ERROR");
        };
        m_book.mBookName = "tale";
    }
    void TearDown() override { EXPECT_THAT(m_errors, testing::IsEmpty()); }

    /// The flat list.
    List<Shared<BookScriptCmd>> Compile(std::string_view text) {
        m_parsers.clear();
        m_compiler.ParseContent("tale", 3, text);
        return m_compiler.GetInitialFrame()->cmdList;
    }
    /// The command of the text's last line. Using it throws when it is of another class.
    template <class Cmd>
    Shared<Cmd> Last(std::string_view text) {
        const auto cmds = Compile(text);
        return cmds[m_parsers.Count() - 1].template As<Cmd>();
    }
    List<std::string> TakeErrors() { return std::exchange(m_errors, {}); }

    WordListBook m_book;
    BookScriptParserList m_compiler;
    /// For each line of the last compile, the last word of its parser's name.
    List<std::string> m_parsers;

private:
    List<std::string> m_errors;
};

} // namespace Zandrel
