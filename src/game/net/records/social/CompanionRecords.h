/*
 * Defines plain data records that pair requests built on ReqHeadDef with replies built on
 * ResHeadDef, plus the small records that the replies carry in lists. Each FIELDS line names the
 * members of its record in declaration order, so a member added to a record belongs in that line
 * too. Three replies share one level result, held by pointer. The records hold numbers and text
 * without checking them, so ranges are up to the code that fills or reads them.
 */
#pragma once

// The companion side game: the wire format only. No message id, send or reply handler uses these records.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

// Neither this nor the other enums here are used as a member type: the records hold plain int.
// Scoped enums do not convert by themselves, so a comparison needs a cast, and
// static_cast<int>(EBFRole::George) gives 402.
enum class EBFRole { Jax = 401, George = 402 };
enum class EBFFunc { phone = 1, intStory = 2, date = 3, archive = 4, cloth = 5, gift = 6 };
// Counts from 1, so a zero-initialised value names no enumerator.
enum class EBFPropType { Intimacy = 1, StartStone = 2 };
// Counts from 0, so a zero-initialised value already means Free and cannot stand for "not set".
enum class EBFOutfitSource { Free = 0, Level = 1, Prizes = 2, Diamond = 3 };
enum class EBFArchiveSource { Level = 0, TouchCount = 1, Present = 2 };
enum class EBFDateState { ShowExquisiteCard = 0, ShowNormalCard = 1, ShowGeneralReward = 2, Finished = 3 };
enum class EBFDialogueOperation { normal = 0, dialogue = 1, choice = 2, date = 3, choiceOption = 4 };

struct BFAward {
    std::string levelStr;
    std::string clothesStr;
    std::string roleStr;
    std::string sceneStr;
    FIELDS(BFAward, levelStr, clothesStr, roleStr, sceneStr)
};

// Reached only through a Shared pointer in the replies for presents, phone stories and prizes; a
// change here alters all three.
struct BFLevelResult {
    int level = 0;
    int exp = 0;
    int add = 0;
    List<BFAward> awardList;
    List<int> tagList;
    List<int> chatList;
    FIELDS(BFLevelResult, level, exp, add, awardList, tagList, chatList)
};

struct BFRole {
    int num = 0;
    int lv = 0;
    int exp = 0;
    int egc = 0;
    int cgc = 0;
    int tc = 0;
    int wegc = 0;
    int wcgc = 0;
    int clothes = 0;
    int dc = 0;
    FIELDS(BFRole, num, lv, exp, egc, cgc, tc, wegc, wcgc, clothes, dc)
};

struct BFRoleChat {
    int id = 0;
    std::string data;
    int time = 0;
    int lott = 0;
    FIELDS(BFRoleChat, id, data, time, lott)
};

struct BFRoleTag {
    int id = 0;
    int st = 0;
    FIELDS(BFRoleTag, id, st)
};

struct BFProp {
    int id = 0;
    int num = 0;
    FIELDS(BFProp, id, num)
};

struct BFGetInfoReqDef : ReqHeadDef {};

struct BFGetInfoResDef : ResHeadDef {
    List<BFRole> roleList;
    List<BFProp> propList;
    FIELDS(BFGetInfoResDef, roleList, propList)
};

struct BFGetRoleInfoReqDef : ReqHeadDef {
    int roleNum = 0;
    FIELDS(BFGetRoleInfoReqDef, roleNum)
};

// The list names repeat across the records but the element types do not: chatList holds BFRoleChat
// here, int in BFGivePresentResDef and BFLevelResult, and std::string in BFPrizesResDef.
struct BFGetRoleInfoResDef : ResHeadDef {
    List<BFProp> propList;
    List<BFRoleTag> tagList;
    List<BFRoleChat> chatList;
    FIELDS(BFGetRoleInfoResDef, propList, tagList, chatList)
};

struct BFTouchRoleReqDef : ReqHeadDef {
    int roleNum = 0;
    int count = 0;
    FIELDS(BFTouchRoleReqDef, roleNum, count)
};

struct BFTouchRoleResDef : ResHeadDef {
    List<int> tagList;
    FIELDS(BFTouchRoleResDef, tagList)
};

// Names the tag without a role, unlike the touch and present requests.
struct BFUncoverTagReqDef : ReqHeadDef {
    int tagNum = 0;
    FIELDS(BFUncoverTagReqDef, tagNum)
};

struct BFUncoverTagResDef : ResHeadDef {};

struct BFGivePresentReqDef : ReqHeadDef {
    int roleNum = 0;
    int propId = 0;
    int propNum = 0;
    FIELDS(BFGivePresentReqDef, roleNum, propId, propNum)
};

struct BFGivePresentResDef : ResHeadDef {
    // A pointer, so it can be empty: test it before reading. The tagList and chatList below are
    // separate from the lists of the same names inside it.
    Shared<BFLevelResult> levelResult;
    List<int> tagList;
    List<int> chatList;
    FIELDS(BFGivePresentResDef, levelResult, tagList, chatList)
};

struct BFPhoneUpdateStoryReqDef : ReqHeadDef {
    int chatNum = 0;
    std::string chatData;
    int isFinish = 0;
    FIELDS(BFPhoneUpdateStoryReqDef, chatNum, chatData, isFinish)
};

struct BFPhoneUpdateStoryResDef : ResHeadDef {
    Shared<BFLevelResult> levelResult;
    FIELDS(BFPhoneUpdateStoryResDef, levelResult)
};

struct BFPrizesReqDef : ReqHeadDef {
    int roleNum = 0;
    int prizesType = 0;
    int propNum = 0;
    int chatNum = 0;
    FIELDS(BFPrizesReqDef, roleNum, prizesType, propNum, chatNum)
};

struct BFPrizesResDef : ResHeadDef {
    List<std::string> awardList;
    List<std::string> chatList;
    Shared<BFLevelResult> levelResult;
    FIELDS(BFPrizesResDef, awardList, chatList, levelResult)
};

struct BFBuyClothesReqDef : ReqHeadDef {
    int clothesNum = 0;
    int price = 0;
    FIELDS(BFBuyClothesReqDef, clothesNum, price)
};

struct BFBuyClothesResDef : ResHeadDef {
    std::string bfAwardStr;
    FIELDS(BFBuyClothesResDef, bfAwardStr)
};

// Takes a role as well as an outfit, whereas buying names the outfit and its price only.
struct BFChangeClothesReqDef : ReqHeadDef {
    int roleNum = 0;
    int clothesNum = 0;
    FIELDS(BFChangeClothesReqDef, roleNum, clothesNum)
};

struct BFChangeClothesResDef : ResHeadDef {};

struct BFGetGiftReqDef : ReqHeadDef {
    int day = 0;
    FIELDS(BFGetGiftReqDef, day)
};

struct BFGetGiftResDef : ResHeadDef {
    std::string awardStr;
    FIELDS(BFGetGiftResDef, awardStr)
};

} // namespace Zandrel
