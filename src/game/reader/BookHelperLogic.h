#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

enum class EPlotPointState;
class BookScriptCmd;
class BookScriptCmd_SwitchModule;
class BookScriptCmd_SwitchModule_Button;
class BookScriptCmdFrame;
class DataOfficialBook;

/// Small services around the reader: ways into a book from outside, the main role's names, video options for players
/// who have never paid, the figures shown with books, and the reading scene's progress display.
class BookHelperLogic : public Object {
public:
    // Ways in. Books are named by their big book id, and `page` is the name of an `EBookLinkPage`.

    void IntoBook(int bookId, const std::string& page);
    void IntoBookCallback(const Shared<DataOfficialBook>& book, const std::string& page);
    /// Opens the details of a book that is in the catalogue.
    void IntoBookInfo(int bookId, const std::string& page);
    /// The details window's source of books after `IntoBookInfo`.
    Shared<DataOfficialBook> GetBookInfo(int index, int& bookId, int& bigBookId) const;
    /// For testers: straight into a chapter.
    void DebugIntoBook(int bookId, int chapterId);
    void IntoBookCallbackWditChapterId(Shared<DataOfficialBook> book);

    // Combined books, in which the player picks the main role's look and name on one screen

    std::string GetConfigMainRoleName() const;
    /// For any other role than the main one, both names become empty.
    void SetMainName(const std::string& defaultName, const std::string& roleName);
    const std::string& GetMainRoleName() const;
    const std::string& GetMainDefaultName() const;
    bool IsCombineBook(const Shared<DataOfficialBook>& book) const;
    bool IsCombineBook() const;
    /// Whether the role is the main role of the current book, and that is a combined one.
    bool IsCombineBookByName(const std::string& roleName) const;

    // For a player who has never paid, every so many free options of priced choices ask for a video

    /// How many; 0 when the rule does not apply.
    int GetFreeLoaderOptionCount() const;
    int GetAllReadChapter() const;
    /// The free options picked so far in the story of this big book id.
    int GetPCIndexByBookId(int bookId) const;
    bool IsVideoPC(int bookId, int optionCount) const;
    /// For the option that costs `diamond` in this block.
    bool IsFreeLoaderVideoPC(const Shared<BookScriptCmd_SwitchModule>& cmdMoudle, int diamond) const;
    /// A free option of the block was picked.
    void AddPCIndex(const Shared<BookScriptCmd_SwitchModule>& cmdMoudle);
    void ParseSaveOptionConfig(const BookScriptCmdFrame& cmdFrame);

    // Figures that are drawn for an edition once a day. `index` is its place in the list that shows it.

    float GetFakeCurReadNum(int bookId, int index) const;
    /// Out of ten.
    float GetFakeCurRateNum(int bookId, int index) const;
    float GetFakeBookDataNum(std::string_view fakeName, int bookId, int index) const;
    static int GetFakeIndex(int index);
    int SetFakeCurReadNum(int bookId, int index) const;
    int SetFakeCurRecommandNum(int bookId, int index) const;
    int SetFakeCurRateNum(int bookId, int index) const;

    /// `tag` is a tag's id.
    List<Shared<DataOfficialBook>> GetComingSoonBookByTag(std::string_view tag) const;

    // Passed on to `UIBookFloatingWindow`, if it is loaded

    void RefreshChapterProgress(int current, int max) const;
    void RefreshPlotPointShow(const List<Shared<BookScriptCmd>>& list, int totalCmdCount) const;
    void PlayPlotPointEffect(int index, EPlotPointState state) const;
    void RefreshSinglePlotPointHeartShow(int index, EPlotPointState state) const;
    void HideAllPlotPointHeart() const;

    static constexpr auto fakeRead = "fakeRead";
    static constexpr auto fakeRate = "fakeRate";
    static constexpr auto fakeRecommand = "fakeRecommand";

    /// The blocks of `ParseSaveOptionConfig`'s frame that have a priced option and a free one.
    List<Shared<BookScriptCmd_SwitchModule_Button>> textOptionList;
    int intoPushBookInfoId = 0;

private:
    static constexpr auto BookPCKey = "book_pc_key";
    static constexpr int NoTestChapter = -1;

    std::string mainDefaultName;
    std::string mainRoleName;
    int testChapterId = NoTestChapter;
};

} // namespace Zandrel
