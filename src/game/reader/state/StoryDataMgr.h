#pragma once

#include "game/reader/BookResListBuilder.h"
#include "game/reader/state/DataStoryStorageInfo.h"

namespace Zandrel {

class DataOfficialBook;
class DataOfficialBookRead;

enum class EPlotPointState { NotOpen, Selecting, Hit, Miss };
ENUM_NAMES(EPlotPointState, NotOpen, Selecting, Hit, Miss)

/// The reading state of one chapter: the position, what the stage shows, the plot points and the story's storage.
///
/// `DataLocalRecord` writes it to the device at every line, `Save` sends it to the service now and then, and `Load`
/// takes the later of the two copies.
class StoryDataMgr {
public:
    static constexpr int CurrentVersion = 5;

    /// A field's key in a save is its number here.
    // clang-format off
    enum class ESaveKeyIndex {
        version, chapter, sceneName, sceneColor, cmdIndex, isReadPreface, readTime, lastDeep, musicRes, shaderEffect,
        hangEffect, cameraPos, cameraPosY, zCamera, zCameraR, zTime, effectArr, storageInfo, plotPointState,
        plotPointIndex, sceneOffsetFlag, saveTime, Length
    };
    // clang-format on

    /// Fills the table of keys, which its first use would do too.
    static void InitSaveKey();
    /// The format of any save, index or book record; 0 when it names none.
    static int VersionOf(const Json& jd);

    // Loading and saving. None of these throws.

    /// Back to the chapter's start, with an empty storage. What the stage shows stays, but for the background.
    void ResetData();
    /// For the chapter being opened. Book id 0 is the player's current book.
    bool Load(std::string bookName, int bookId = 0);
    bool Reload();
    /// Sends the state to the service, unless the chapter is completed. `exitRead` also silences the story.
    void Save(bool exitRead, bool isComplete = false);

    /// Zeros, empty texts and empty lists are left out.
    Json ToJson() const;
    /// Replaces every single value; a list or storage that the JSON lacks stays as it is.
    void FromJson(const Json& jd);

    // The storage

    Shared<DataStoryRole> FindRole(std::string_view roleName) const;
    Shared<DataStoryRole> GetRole(std::string_view roleName);
    void SaveEnableAvatar(EAvatar type, int index);
    void ChangeAllRoleAvatar() const;
    /// Records an outfit with the accessories that go with it, and takes the others off.
    void SaveSuitRecord(const Shared<DataStoryRole>& data, const std::string& roleName, int outfitIndex);
    /// The images that the stored outfits need; none unless the book's roles are layered.
    List<BookResListBuilder::Info> GetRecordAtlas() const;
    void SaveCollect(ECollectType type, const std::string& itemName);
    List<std::string> GetCollectList(ECollectType type) const;
    bool HasCollected(ECollectType type, const std::string& itemName) const;
    int HasCollectedCount(ECollectType type) const;

    void addEffect(const std::string& effName);
    void removeEffect(const std::string& effName);

    // Plot points

    /// A point that was hit or missed stays so. An index beyond the list appends one entry, whatever the gap.
    void SetPlotPointStateRecord(int index, EPlotPointState state);
    EPlotPointState GetPlotPointState(int plotPointIndex) const;
    EPlotPointState GetLastPlotPointState() const;
    int GetCurPlotPointIndex() const;

    // Not saved
    std::string bookName;
    int totalCmdCount = 0;

    int version = CurrentVersion;
    int chapter = -1; ///< the number shown for a finished chapter
    int cmdIndex = 0; ///< where reading resumes
    int readTime = 0; ///< seconds
    int saveTime = 0; ///< the service's time at the last local save
    List<EPlotPointState> plotPointArr;
    int plotPointIndex = 0;
    /// Never empty. The book's records may share it.
    Shared<DataStoryStorageInfo> storageInfo = MakeShared<DataStoryStorageInfo>();

    // The stage
    std::string sceneName;
    std::string musicRes;
    std::string shaderEffect;
    std::string hangEffect;
    List<std::string> effectArr;
    int lastDeep = 0;        ///< an `ECameraDis`
    std::string zCameraR;    ///< ">R", ">>R" or ">>>R"
    int sceneOffsetFlag = 0; ///< how a framed character has shifted the scene: 0 not, 1 left, 2 right

    // Only older saves set these
    std::string sceneColor;
    int isReadPreface = 0;
    std::string cameraPos;
    std::string cameraPosY;
    std::string zCamera;
    float zTime = 0;

private:
    static const std::string& saveKeyIndex(ESaveKeyIndex index);

    bool HandleNormalReadingRecord(int bookId);
    bool HandleDebugRecord(int bookId);
    void HandleNetRecordParse(const Shared<DataOfficialBook>& book, const Shared<DataOfficialBookRead>& bookReadData);
    void HandleLocalRecordParse(const Shared<DataOfficialBook>& book, const Shared<DataOfficialBookRead>& bookReadData,
                                bool reload);
    void ReportLostRoles(const DataOfficialBook& book) const;
    void SendToService();
};

} // namespace Zandrel
