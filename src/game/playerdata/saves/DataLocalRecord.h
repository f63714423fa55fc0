#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

class DataOfficialBook;
class DataOfficialBookRead;
class DataStoryBookRecord;
class StoryDataMgr;
struct OldStoryInfo;

/// The signed-in player's story saves on this device:
///
///     Persistence_<user>.cd                               the index: a record for each story
///     Save/<user>/<big book id>/<book>_<chapter>.save     the reading state of one chapter
///
/// Files are written in the background, in order and whole; a read always sees the newest. A damaged file counts as no
/// save. "<book>_<chapter>" is called the chapter's key.
class DataLocalRecord : public Object {
public:
    using OldRecords = Dict<std::string, Shared<OldStoryInfo>>;

    // The index

    /// Replaces what is in memory with the current player's index.
    void LoadLocalData();
    void SaveVersion5Data();
    Json ToJson() const;
    /// A record that cannot be read is reported to the service and passed over.
    void FromJson(const Json& jd);
    /// The index's JSON from the text of its file; empty when the file holds nothing. Throws when it is damaged.
    static std::optional<Json> DecodeIndex(std::string_view content);
    /// Made empty when it is missing.
    Shared<DataStoryBookRecord> GetBookRecord(int bigBookId, bool isLoadNewFormat = true);

    // Reading a save

    /// The save of the book's current chapter: its file, else the index's own copy, else a fresh state.
    Shared<StoryDataMgr> GetLocalStoryDataMgr(const Shared<DataOfficialBook>& book,
                                              const Shared<DataOfficialBookRead>& bookReadData, bool reload = false);
    /// Fills `data` from the chapter's file, and tells whether there was a sound one.
    bool GetSplitFileSave(StoryDataMgr& data, const Shared<DataOfficialBook>& book, const std::string& key);
    /// The JSON in a chapter's file; empty when it is missing or does not decode.
    std::string LoadSaveBookFile(int bigBookId, const std::string& key) const;
    /// The JSON text in the content of a chapter's file. Throws `DataError` when it does not decode.
    static std::string DecodeSaveFile(std::string_view content);

    // Writing one

    /// Saves the book's current chapter, and drops the older copies of it that the index holds.
    void SaveChapterRecord(const Shared<DataOfficialBook>& book, StoryDataMgr& data);
    /// Stamps the state's `saveTime`, and writes the one file.
    void SaveChapterData(const Shared<DataOfficialBook>& book, int chapterId, StoryDataMgr* dataMgr);
    /// At a chapter's end: the state's storage becomes the record's `endStorage`. Nothing is written.
    void SaveBookRecordToMemory(const Shared<DataOfficialBook>& book, const StoryDataMgr& data);
    static std::string GetSaveContent(const Json& jsonData);

    // Removing

    /// The story's records, and the chapter files of all its editions.
    void RemoveBookRecord(const Shared<DataOfficialBook>& book);
    void RemoveChapterRecord(const Shared<DataOfficialBook>& book, int chapterId);
    void RemoveBookRecordMemory(const Shared<DataOfficialBook>& book);
    void RemoveOldBookRecord(const Shared<DataOfficialBook>& book);
    /// The files are gone when these return, so no later save is at risk.
    void RemoveBookData(const Shared<DataOfficialBook>& book);
    void RemoveChapterData(int bigBookId, const std::string& key);

    // Folders

    std::string GetBookSaveFolderName() const;
    bool SaveFolderIsExist(int bigBookId) const;
    /// The story's folder, with a closing slash; made when it is missing.
    std::string FolderCheck(int bigBookId) const;

    int version = 5;
    /// Both by big book id.
    Dict<std::string, Shared<DataStoryBookRecord>> bookRecords;
    OldRecords oldStoryRecords;

private:
    std::string BookFolder(int bigBookId) const;
    std::string ChapterPath(int bigBookId, const std::string& key) const;
    /// Drops the copies of a chapter that the index holds, and rewrites it if there were any.
    void RemoveFromIndex(int bigBookId, const std::string& key);

    /// The number of book records that the index held when it was loaded.
    int oldSaveCount = 0;
    /// Something has been removed from memory that the index file still holds.
    bool m_isIndexStale = false;
    mutable std::string mSaveFolderName;
};

} // namespace Zandrel
