/*
 * Creates the optional parts of a reading on first access, and issues and checks a player's token
 * by its digest.
 */
#include "standin/service/state/Account.h"

#include "engine/io/Crypto.h"

namespace Zandrel::Service {
namespace {

constexpr std::size_t TokenBytes = 16;

std::string DigestOf(std::string_view token) {
    return Hex::Lower(Crypto::Sha256(token));
}

} // namespace

List<int>& Reading::UnlockedChapters(int editionId) {
    if (!buyout) buyout = MakeShared<BuyOutBoughtInfo>();
    return buyout->u.GetOrAdd(Concat(editionId));
}

HideOptionUnLockInfo& Reading::HiddenTasks() {
    if (!unlockTask) unlockTask = MakeShared<HideOptionUnLockInfo>();
    return *unlockTask;
}

bool Account::HoldsToken(std::string_view token) const {
    return Crypto::SecretsEqual(tokenDigest, DigestOf(token));
}

// Overwriting the single digest is what ends the earlier token; the new one, 32 hexadecimal
// characters, exists only in the value returned.
std::string Account::IssueToken() {
    std::string token = Hex::Lower(Crypto::RandomBytes(TokenBytes));
    tokenDigest = DigestOf(token);
    return token;
}

} // namespace Zandrel::Service
