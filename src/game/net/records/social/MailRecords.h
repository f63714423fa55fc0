/*
 * Carries the player's mail, news articles and feedback between client and service. Mail and
 * feedback come as lists requested by page, while a news article is fetched by its id. The three
 * areas do not agree on types: dates, page numbers and issue types are numbers in some records and
 * text in others, so values cannot be passed from one to another without conversion.
 */
#pragma once

// Mail, news and feedback.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

// The dates and the issue type are text here, while SendFeedbackReqDef sends its issueType as an
// int.
struct FeedbackJson {
    std::string issueType;
    std::string messageContent;
    std::string messageDate;
    std::string replyContent;
    std::string replyDate;
    FIELDS(FeedbackJson, issueType, messageContent, messageDate, replyContent, replyDate)
};

struct MailInfo {
    std::string sendNickName;
    std::string sendIconUrl;
    std::string content;
    int sendDate = 0;
    int id = 0;
    int awardStatus = 0;
    std::string awardStr;
    int msgType = 0;
    std::string InfoImgUrl;
    int InfoType = 0;
    std::string InfoLink;
    int expireDate = 0;
    FIELDS(MailInfo, sendNickName, sendIconUrl, content, sendDate, id, awardStatus, awardStr, msgType, InfoImgUrl,
           InfoType, InfoLink, expireDate)
};

// The defaults ask for page 1 with five entries; GetUserRankReq counts its pages from 0 instead.
struct GetMailListReqDef : ReqHeadDef {
    int gameMessageType = 0;
    int page = 1;
    int count = 5;
    int v = 1;
    FIELDS(GetMailListReqDef, gameMessageType, page, count, v)
};

struct GetMailListResDef : ResHeadDef {
    List<MailInfo> mailList;
    FIELDS(GetMailListResDef, mailList)
};

struct GetMaillRewardReqDef : ReqHeadDef {
    int id = 0;
    FIELDS(GetMaillRewardReqDef, id)
};

// The reply does not say what was awarded, so anything shown to the player has to come from the
// awardStr of the mail itself.
struct GetMaillRewardResDef : ResHeadDef {};

struct GetSystemLetterAllAwardReqDef : ReqHeadDef {
    List<int> ids;
    FIELDS(GetSystemLetterAllAwardReqDef, ids)
};

struct GetSystemLetterAllAwardResDef : ResHeadDef {};

struct GetNewsInfoReqDef : ReqHeadDef {
    int gnId = 0;
    FIELDS(GetNewsInfoReqDef, gnId)
};

struct GetNewsInfoResDef : ResHeadDef {
    std::string title;
    std::string Content;
    std::string imgUrl;
    std::string newsLink;
    int readCount = 0;
    int likeCount = 0;
    int commentCount = 0;
    int createDate = 0;
    int like = 0;
    FIELDS(GetNewsInfoResDef, title, Content, imgUrl, newsLink, readCount, likeCount, commentCount, createDate, like)
};

// Both numbers travel as text here, so page 2 is sent as "2".
struct GetFeedbackListReqDef : ReqHeadDef {
    std::string page;
    std::string count;
    FIELDS(GetFeedbackListReqDef, page, count)
};

struct GetFeedbackListResDef : ResHeadDef {
    List<FeedbackJson> fbList;
    FIELDS(GetFeedbackListResDef, fbList)
};

struct SendFeedbackReqDef : ReqHeadDef {
    int issueType = 0;
    std::string emailAddr;
    std::string messageContent;
    List<std::string> detailImage;
    std::string nickName;
    std::string clientVersion;
    std::string phoneModel;
    std::string phoneSystem;
    int agentId = 0;
    FIELDS(SendFeedbackReqDef, issueType, emailAddr, messageContent, detailImage, nickName, clientVersion, phoneModel,
           phoneSystem, agentId)
};

struct SendFeedbackResDef : ResHeadDef {};

} // namespace Zandrel
