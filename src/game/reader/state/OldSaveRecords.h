#pragma once

// The shapes that saves had before version 4, written by field name. The index still carries each story's
// `OldStoryInfo` until its chapters have been saved anew; `OldSaveInfoLoigc` converts them.

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct RoleInfo {
    Shared<RoleInfo> getClone() const;

    /// Avatars by kind, properties by name, and "name", "lastname" and "model".
    Dict<std::string, std::string> settings;
    bool isPlayer = false;
    FIELDS(RoleInfo, settings, isPlayer)
};

struct StorageInfo {
    /// Shares nothing with this one.
    Shared<StorageInfo> getClone() const;
    /// Gives each role the settings that it lacks and that it has in `bookInfo`.
    void repairRoleInfos(const Shared<StorageInfo>& bookInfo);

    /// The main role's items, and what was collected.
    Dict<std::string, int> bag;
    Dict<std::string, Shared<RoleInfo>> roles;
    Dict<std::string, std::string> custom;
    Dict<std::string, Dict<std::string, std::string>> customDic;
    /// Among others, the collections, under the names of their kinds.
    Dict<std::string, List<std::string>> customList;
    /// The names of the avatars unlocked.
    List<std::string> enableSetting;
    FIELDS(StorageInfo, bag, roles, custom, customDic, customList, enableSetting)
};

struct ChapterRecord;

/// The position and the stage of one chapter.
struct SaveStack {
    using OptionalText = std::optional<std::string>;

    void addEffect(const std::string& effName);
    void removeEffect(const std::string& effName);
    void reInit();
    ChapterRecord GetChapterRecord() const;

    std::string part; ///< the section of the script, which had `remainLine` lines left
    std::string roleEffect;
    int remainLine = 0;
    int readTime = 0;
    int lastDeep = 0;
    OptionalText scene;
    OptionalText sceneColor;
    OptionalText shader;
    OptionalText hang;
    OptionalText animation;
    OptionalText cameraPos;
    OptionalText cameraPosY;
    OptionalText zcamera; ///< one ">" for each step of zoom
    OptionalText zcameraR;
    float zTime = 0;
    OptionalText music;
    int isReadPreface = 0;
    List<std::string> chat;
    List<std::string> effectArr;
    Shared<StorageInfo> storage = MakeShared<StorageInfo>();
    FIELDS(SaveStack, part, roleEffect, remainLine, readTime, lastDeep, scene, sceneColor, shader, hang, animation,
           cameraPos, cameraPosY, zcamera, zcameraR, zTime, music, isReadPreface, chat, effectArr, storage)
};

/// Version 3: a `SaveStack` as the service kept it.
struct ChapterRecord {
    using OptionalText = SaveStack::OptionalText;

    /// 1 to 3 for "left", "right" and "middle"; else 0.
    static int GetScenePos(std::string_view pos);
    /// From a stack, and into one. Both share its storage. A record of version 2 leaves the stack alone.
    void toSaveChapter(const SaveStack& stack);
    void parseToStack(SaveStack& stack) const;

    int version = 3;
    std::string partName;
    int actIndex = 0;
    int choiceIndex = 0;
    int childActIndex = 0;
    OptionalText musicRes;
    OptionalText sceneName;
    OptionalText sceneColor;
    int scenePos = 0;
    int scenePosTb = 0;
    int cameraDeep = 0;
    float zTime = 0;
    int lastDeep = 0;
    // Their kinds vary, and nothing reads them.
    Json infoType;
    Json showInfo;
    int isReadPreface = 0;
    int readTime = 0;
    List<std::string> effectArr;
    OptionalText shader;
    OptionalText hang;
    OptionalText animation;
    OptionalText zcameraR;
    Shared<StorageInfo> storage;
    FIELDS(ChapterRecord, version, partName, actIndex, choiceIndex, childActIndex, musicRes, sceneName, sceneColor,
           scenePos, scenePosTb, cameraDeep, zTime, lastDeep, infoType, showInfo, isReadPreface, readTime, effectArr,
           shader, hang, animation, zcameraR, storage)
};

/// Version 3: a story between two chapters.
struct BookRecord {
    int version = 0;
    int chapterId = 0;
    Shared<StorageInfo> lastStorage;
    Shared<StorageInfo> endStorage;
    FIELDS(BookRecord, version, chapterId, lastStorage, endStorage)
};

/// One story on the device.
struct OldStoryInfo {
    /// By chapter key.
    Dict<std::string, Shared<SaveStack>> saves;
    int chapterId = 1;
    Shared<StorageInfo> lastStorage;
    Shared<StorageInfo> endStorage;
    FIELDS(OldStoryInfo, saves, chapterId, lastStorage, endStorage)
};

/// Version 0: the whole index.
struct DataStoryOldRecord {
    struct GameConfig {
        bool audio = true;
        bool sound = true;
        bool adult = true;
        FIELDS(GameConfig, audio, sound, adult)
    };

    /// Moves `config` into today's settings.
    void Load() const;

    int version = 0;
    Shared<GameConfig> config = MakeShared<GameConfig>();
    /// By big book id.
    Dict<std::string, Shared<OldStoryInfo>> storyRecords;
    FIELDS(DataStoryOldRecord, version, config, storyRecords)
};

} // namespace Zandrel
