#pragma once

#include "game/script/BookContext.h"

namespace Zandrel {

/// A book that is nothing but the words its scripts may use, for compiling without a package. It is the open book for
/// as long as it lives, and what commands report goes to the error log.
class WordListBook : public BookContext {
public:
    /// Each row is a list's name, a tab and a word. The lists are role, effect, video, item, itemprop, itemsign,
    /// itemsearching, itemcollect and avatarconfigname; any other throws. The first role is the main player.
    explicit WordListBook(std::string_view rows);

    void LogLineError(int chapter, int line, std::string_view content, std::string_view message) override;

private:
    void AddWord(std::string_view list, const std::string& word);
};

} // namespace Zandrel
