/*
 * Keeps one id and key for each way of signing in, in the saved preferences. `s_settings` maps a
 * login type to the names of its two settings, and `Load` and `Store` both go through it, so a new
 * way of signing in needs an entry there.
 */
#include "game/platform/account/StoredAccounts.h"

#include "engine/io/Crypto.h"
#include "game/kernel/util/UtilTime.h"
#include "game/platform/bridge/HostBridge.h"
#include "game/playerdata/ISavedPrefs.h"

namespace Zandrel {

namespace {

/// The names of the two settings.
const Dict<ELoginType, AccountPair> s_settings{
    {ELoginType::Guest, {ISavedPrefs::GuestUserName, ISavedPrefs::GuestUserPwd}},
    {ELoginType::Facebook, {ISavedPrefs::FBAccountName, ISavedPrefs::FBAccountPwd}},
    {ELoginType::Google, {ISavedPrefs::GoogleAccountName, ISavedPrefs::GoogleAccountPwd}},
    {ELoginType::Apple, {ISavedPrefs::AppleAccountName, ISavedPrefs::AppleAccountPwd}},
};

// Gives 10000000 to 99999998, so the result has eight digits without padding: a draw of 5 gives
// 10000005.
int64_t SecureEightDigits() {
    constexpr uint64_t Lowest = 10000000, Beyond = 99999999;
    uint64_t bits = 0;
    // The temporary buffer lives until the end of this statement, so its bytes must be copied out
    // here.
    std::memcpy(&bits, Crypto::RandomBytes(sizeof bits).data(), sizeof bits);
    return static_cast<int64_t>(Lowest + bits % (Beyond - Lowest));
}

} // namespace

// In `names`, `id` and `key` hold the names of settings, not an account's values.
AccountPair StoredAccounts::Load(ELoginType type) {
    const AccountPair* names = s_settings.Find(type);
    if (!names) return {};
    return {ISavedPrefs::GetString(names->id, false), ISavedPrefs::GetString(names->key, false)};
}

void StoredAccounts::Store(ELoginType type, const AccountPair& pair) {
    const AccountPair* names = s_settings.Find(type);
    if (!names) return;
    ISavedPrefs::SetString(names->id, pair.id, false);
    ISavedPrefs::SetString(names->key, pair.key, false);
}

void StoredAccounts::StoreApple(const AppleCredential& credential) {
    Log::Warning("苹果登陆成功");
    Store(ELoginType::Apple, {credential.user, credential.identityToken});
    // The pair has no room for the code, so it has its own setting, which a later `Store` for
    // Apple leaves as it is.
    ISavedPrefs::SetString(ISavedPrefs::AppleCode, credential.authorizationCode, false);
}

void StoredAccounts::ForgetGuest() {
    ISavedPrefs::RemoveItem(ISavedPrefs::GuestUserName, false);
    ISavedPrefs::RemoveItem(ISavedPrefs::GuestUserPwd, false);
}

// Two calls before a `Store` give two different guests. At time 1700000000000 with digits 12345678
// the id is "g170000000000012345678"; the key starts with 'p' and draws its own digits.
AccountPair StoredAccounts::Guest() {
    if (AccountPair stored = Load(ELoginType::Guest); stored.IsComplete()) return stored;
    const int64_t now = UtilTime::GetLocalMSTime();
    return {Concat('g', now, SecureEightDigits()), Concat('p', now, SecureEightDigits())};
}

} // namespace Zandrel
