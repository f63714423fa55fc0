#pragma once

namespace Zandrel {
struct UserInfoReqDef;
struct UserInfoResDef;
} // namespace Zandrel

namespace Zandrel::Service {

/// Gives the announcements under a key that changes with their list; a client that holds the current key gets an
/// empty key and no list, and keeps its own.
void TellAnnouncements(const UserInfoReqDef& request, UserInfoResDef& reply);

} // namespace Zandrel::Service
