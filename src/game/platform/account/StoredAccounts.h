#pragma once

#include "game/kernel/Prelude.h"
#include "game/playerdata/ELoginType.h"

namespace Zandrel {

struct AppleCredential;

/// What signs a player in. Never log one.
struct AccountPair {
    bool IsComplete() const { return !id.empty() && !key.empty(); }

    std::string id;
    std::string key;
};

/// The pair that this device keeps for each way of signing in. A way without one reads as empty and stores nothing.
namespace StoredAccounts {

AccountPair Load(ELoginType type);
void Store(ELoginType type, const AccountPair& pair);
void StoreApple(const AppleCredential& credential);
void ForgetGuest();

/// The stored guest, or a new one that is not stored yet.
AccountPair Guest();

} // namespace StoredAccounts

} // namespace Zandrel
