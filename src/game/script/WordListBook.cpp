/*
 * Fills a book's word tables from tab-separated text. The constructor cuts the text into rows and
 * passes each list name and word to AddWord, which picks the config table and adds the word
 * through AddRow. MakeCurrent comes last, so a row that throws keeps the book from being opened.
 */
#include "game/script/WordListBook.h"

namespace Zandrel {

namespace {

template <class Row>
Row& AddRow(StoryTable<Row>& table, const std::string& name) {
    Row& row = table.AddEmptyRow();
    row.name = name;
    return row;
}

} // namespace

WordListBook::WordListBook(std::string_view rows) {
    for (std::string_view row : Strings::SplitViews(Strings::WithoutByteOrderMark(rows), '\n')) {
        if (Strings::IsBlank(row)) continue;
        const std::size_t tab = row.find('\t');
        if (tab == row.npos) throw Error(Concat("No tab between the list and the word in: ", row));
        // Only the word is put in lower case, as GrammerTokenStrList looks up the lower-cased word
        // of a line. The list's name is compared as written, so "Role" throws.
        AddWord(Strings::TrimView(row.substr(0, tab)), Strings::ToLower(Strings::TrimView(row.substr(tab + 1))));
    }
    InitRoleNameList();
    MakeCurrent();
}

void WordListBook::AddWord(std::string_view list, const std::string& word) {
    // These four share one table and differ by subDir, so each name must also be an enumerator of
    // EResSubDir.
    if (list == "role" || list == "effect" || list == "video" || list == "item")
        AddRow(configResList, word).subDir = ParseEnum<EResSubDir>(list).value();
    else if (list == "itemprop")
        AddRow(configItemPropList, word);
    else if (list == "itemsign")
        AddRow(configItemSignList, word);
    else if (list == "itemsearching")
        AddRow(configItemSearchingList, word);
    else if (list == "itemcollect")
        AddRow(configItemCollectList, word);
    else if (list == "avatarconfigname")
        AddRow(configAvatarEnList, word);
    else
        throw Error(Concat("There is no word list named ", list));
}

void WordListBook::LogLineError(int chapter, int line, std::string_view content, std::string_view message) {
    Log::Error("[{}][chapter {}][line {}][script {}]:{}", mBookName, chapter, line, content, message);
}

} // namespace Zandrel
