/*
 * Describes the requests and replies for deleting an account and for claiming another account's
 * data. Requests that add nothing to the common head have no fields of their own. A transfer is
 * known by its `utrId`: the apply reply and the record list give it out, and the delete request
 * sends it back.
 */
#pragma once

// Deleting an account, and moving another account's data into it.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

struct EvidenceContent {
    std::string method;
    std::string note;
    int refuse = 0;
    FIELDS(EvidenceContent, method, note, refuse)
};

// Member names are the JSON keys, so renaming one here breaks the exchange with the service.
struct DataTransferAccountRecord {
    int utrId = 0;
    int fromUserId = 0;
    int toUserId = 0;
    int requestDate = 0;
    int processDate = 0;
    std::string evidenceContent;
    // `Shared` lets a record without this object differ from one whose object has empty fields.
    Shared<EvidenceContent> dataEvident;
    int processResult = 0;
    FIELDS(DataTransferAccountRecord, utrId, fromUserId, toUserId, requestDate, processDate, evidenceContent,
           dataEvident, processResult)
};

struct DeleteUserRequestReqDef : ReqHeadDef {};

struct DeleteUserRequestResDef : ResHeadDef {
    int delUserExeDate = 0;
    FIELDS(DeleteUserRequestResDef, delUserExeDate)
};

struct DeleteUserCancelReqDef : ReqHeadDef {};

struct DeleteUserCancelResDef : ResHeadDef {};

struct DeleteUserReq : ReqHeadDef {};

struct DeleteUserRes : ResHeadDef {};

struct TransferAccountCheckReq : ReqHeadDef {
    int fromUserId = 0;
    FIELDS(TransferAccountCheckReq, fromUserId)
};

struct TransferAccountCheckRes : ResHeadDef {
    std::string userName;
    FIELDS(TransferAccountCheckRes, userName)
};

struct TransferAccountRecordReq : ReqHeadDef {};

struct TransferAccountRecordRes : ResHeadDef {
    // Optional, so that an absent list can be told from an empty one.
    std::optional<List<DataTransferAccountRecord>> recordList;
    FIELDS(TransferAccountRecordRes, recordList)
};

struct TransferAccountApplyReq : ReqHeadDef {
    int fromId = 0;
    std::string method;
    std::string evidenceContent;
    List<std::string> evidenceImage;
    FIELDS(TransferAccountApplyReq, fromId, method, evidenceContent, evidenceImage)
};

struct TransferAccountApplyRes : ResHeadDef {
    int utrId = 0;
    FIELDS(TransferAccountApplyRes, utrId)
};

struct TransferAccountDeleteReq : ReqHeadDef {
    int utrId = 0;
    FIELDS(TransferAccountDeleteReq, utrId)
};

struct TransferAccountDeleteRes : ResHeadDef {};

} // namespace Zandrel
