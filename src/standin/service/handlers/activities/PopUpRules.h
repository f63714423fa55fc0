#pragma once

namespace Zandrel {
struct UserInfoReqDef;
struct UserInfoResDef;
} // namespace Zandrel

namespace Zandrel::Service {

struct Call;

/// Counts a completed chapter towards the player's limit tasks: the first finished book starts them, and every
/// chapter read for the first time while one runs takes it on, up to its target.
void CountLimitTasks(Call& call, bool firstTimeChapter, bool firstFinishedBook);

/// Gives the announcements under a key that changes with their list; a client that holds the current key gets an
/// empty key and no list, and keeps its own.
void TellAnnouncements(const UserInfoReqDef& request, UserInfoResDef& reply);

} // namespace Zandrel::Service
