/*
 * Describes the outfits a player owns and wears, and the requests to buy and change them.
 * GetUserWardrobeInfoRes brings the whole state, while the other replies are the head alone.
 */
#pragma once

// The player's own wardrobe.

#include "game/net/records/MessageHeads.h"
#include "game/net/records/shop/PropRecords.h"

namespace Zandrel {

struct WardrobeZipInfo {
    std::string zipName;
    int downloadType = 0;
    FIELDS(WardrobeZipInfo, zipName, downloadType)
};

struct GetUserWardrobeInfoReq : ReqHeadDef {};

struct GetUserWardrobeInfoRes : ResHeadDef {
    // Null and an empty list are different values here, so test for a list before reading its
    // size.
    std::optional<List<DataProp>> wardrobeList;
    Dict<std::string, std::string> curWardrobes; ///< per outfit name, JSON text of the list of item ids worn
    List<WardrobeZipInfo> zipDownloadList;
    std::string curWardrobeName;
    // Holds its ids as real lists, while curWardrobes holds them as JSON text: "[3,7]" there has
    // to be parsed before it compares with the list 3, 7 here.
    Dict<std::string, List<int>> curwardrobeDic;
    int getNewWardrobeNum = 0;
    int wardrobeScore = 0;
    int diamondForProp = 0;
    FIELDS(GetUserWardrobeInfoRes, wardrobeList, curWardrobes, zipDownloadList, curWardrobeName, curwardrobeDic,
           getNewWardrobeNum, wardrobeScore, diamondForProp)
};

struct BuyUserWardrobeReq : ReqHeadDef {
    List<int> wardrobeList;
    int diamond = 0;
    int rMoney = 0;
    bool useProp = false;
    int propNum = 0;
    FIELDS(BuyUserWardrobeReq, wardrobeList, diamond, rMoney, useProp, propNum)
};

struct ChangeUserWardrobeReq : ReqHeadDef {
    std::optional<List<int>> wardrobeList;
    std::string headIcon;
    std::string photo;
    std::string curWardrobeName;
    FIELDS(ChangeUserWardrobeReq, wardrobeList, headIcon, photo, curWardrobeName)
};

struct FinishedWardrobeGuideReq : ReqHeadDef {};

struct BuyUserWardrobeRes : ResHeadDef {};
struct ChangeUserWardrobeRes : ResHeadDef {};
struct FinishedWardrobeGuideRes : ResHeadDef {};

} // namespace Zandrel
