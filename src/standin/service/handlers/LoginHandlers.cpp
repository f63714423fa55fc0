/*
 * Signs players in and links social sign-ins to an account. SignIn turns the request into an
 * Identity, proves it by password for a guest or by social proof for the other channels, finds or
 * registers the account, and stores a new token and the credential that leads to the account. Bind
 * makes the same social proof for a player who is already signed in. A credential whose user id is
 * 0 has no account yet. SignIn is open to anyone, so it must save the account itself, while the
 * other handlers leave that to the dispatcher.
 */
#include <openssl/evp.h>
#include "game/net/records/account/LoginRecords.h"
#include "standin/SocialProof.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/ads/AdWatches.h"
#include "standin/service/handlers/profile/ProfileRules.h"

namespace Zandrel::Service {
namespace {

// Stored passwords depend on these three numbers. CheckGuest cuts the salt off the front of a
// stored digest by its length, and another digest length or number of rounds gives another result
// for the same password, so a change would lock out every guest already stored.
constexpr int SaltBytes = 16;
constexpr int DigestBytes = 32;
constexpr int DigestRounds = 10'000;

// Who is signing in, whatever the channel. The key is a password for a guest and a proof or token
// for the others.
struct Identity {
    EChannel channel;
    std::string id;
    std::string key;
};

/// The salt and the digest, in hexadecimal.
std::string PasswordDigest(const std::string& password, const std::string& salt) {
    unsigned char digest[DigestBytes];
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                           DigestRounds, EVP_sha256(), DigestBytes, digest))
        throw Error("a password's digest cannot be made");
    // The salt goes in front so that CheckGuest can read it back: 16 + 32 bytes make 96
    // hexadecimal characters.
    return Hex::Lower(salt + std::string(std::begin(digest), std::end(digest)));
}

Identity IdentityIn(const LoginReqDef& request) {
    // The number comes from the client as it is; one that names no offered channel falls through
    // to the refusal below.
    const auto channel = static_cast<EChannel>(request.loginChannel);
    switch (channel) {
        case EChannel::Guest:
        case EChannel::Facebook: return {channel, request.openId.value_or(""), request.openKey.value_or("")};
        case EChannel::Google: return {channel, request.googleUserID.value_or(""), request.googleIdToken.value_or("")};
        case EChannel::Apple:
            return {channel, request.appleUserID.value_or(""), request.appleIdentityToken.value_or("")};
        default: throw Refusal("This way of signing in is not offered.", HttpResultCode::PARAM_ERROR);
    }
}

void CheckProof(const Identity& identity) {
    // An empty id is refused before its key is even compared.
    if (!identity.id.empty() && Crypto::SecretsEqual(identity.key, SocialProof(identity.id))) return;
    const bool isFacebook = identity.channel == EChannel::Facebook;
    throw Refusal("This sign-in has expired.",
                  isFacebook ? HttpResultCode::FB_LOGIN_EXPIRE : HttpResultCode::APPLE_LOGIN_EXPIRE);
}

/// Without a user id for a guest who is new.
Credential CheckGuest(Store& store, const Identity& guest) {
    const std::optional<Credential> known = store.FindCredential(guest.channel, guest.id);
    // A known guest's password must be digested with the salt it was stored with, or the digests
    // could never match. Only a new guest gets a random salt.
    const std::string salt =
        known ? Hex::Decode(known->passwordDigest).substr(0, SaltBytes) : Crypto::RandomBytes(SaltBytes);
    // A known name must reproduce its stored digest. An unknown name passes with any password that
    // is not empty, and that password becomes its own once SignIn saves the credential returned
    // here.
    const std::string digest = PasswordDigest(guest.key, salt);
    if (guest.id.empty() || guest.key.empty() || (known && !Crypto::SecretsEqual(known->passwordDigest, digest)))
        throw Refusal("The name or the password is wrong.", HttpResultCode::PARAM_ERROR);
    return known.value_or(Credential{0, digest});
}

Credential CredentialOf(Store& store, const Identity& identity) {
    if (identity.channel != EChannel::Guest) {
        CheckProof(identity);
        return store.FindCredential(identity.channel, identity.id).value_or(Credential());
    }
    Credential credential = CheckGuest(store, identity);
    // A control has prepared an account for the next guest.
    if (const int64_t awaited = store.Get(EFact::AwaitedUser)) credential.userId = Numbers::Narrow(awaited);
    // Cleared as soon as one guest has passed, so the prepared account is handed out once. A
    // social sign-in returns earlier, and a wrong password throws earlier; both leave it waiting.
    store.Set(EFact::AwaitedUser, 0);
    return credential;
}

LoginResDef SignIn(Call& call, const LoginReqDef& request) {
    Store& store = call.world.store;
    const Identity identity = IdentityIn(request);
    Credential credential = CredentialOf(store, identity);
    Account account = credential.userId != 0 ? store.FindAccount(credential.userId).value() : call.world.Register();
    credential.userId = account.userId;
    // Filled in only while empty, so later sign-ins from elsewhere do not move the player's
    // midnights, which are worked out from this country.
    if (account.regCountry.empty()) account.regCountry = request.countryCode.empty() ? "US" : request.countryCode;
    if (account.regVersion == 0) account.regVersion = request.androidCodeVersion;
    // Must come before the save, or the stored account would not hold the token that the next
    // request is checked against.
    const std::string token = account.IssueToken();
    store.Save(account);
    // For a new identity this is what ties it to the account just registered; the user id has to
    // be set by then.
    store.SaveCredential(identity.channel, identity.id, credential);
    store.Set(EFact::CurrentUser, account.userId);
    AdWatches::RememberPhone(store, request.gaid, account.userId);
    return {.userId = account.userId, .userToken = token, .openId = identity.id, .openKey = identity.key};
}

template <class Reply>
Reply Bind(Call& call, const Identity& identity) {
    Account& account = call.account;
    CheckProof(identity);
    const std::optional<Credential> held = call.world.store.FindCredential(identity.channel, identity.id);
    // Linking a sign-in that already leads to this account is allowed and just stores it again.
    // One that leads to another account is refused, so it cannot be taken over from there.
    if (held && held->userId != account.userId)
        throw Refusal("Another account is linked to this sign-in.", HttpResultCode::FB_IS_BINDING);
    call.world.store.SaveCredential(identity.channel, identity.id, {account.userId});
    Reply reply{.nickname = account.nickName, .iconUrl = account.iconUrl};
    // The flag belongs to the account, not to the channel: linking Facebook and then Google pays
    // once.
    if (!std::exchange(account.bindAwardPaid, true)) {
        reply.awardStr = Wallet::Grant(call, call.world.config.bindAward);
        account.loginRewardDate = call.now;
        AddExperience(call, EExpKind::Binding, 1);
    }
    return reply;
}

BindFBResDef BindFacebook(Call& call, const BindFBReqDef& request) {
    return Bind<BindFBResDef>(call, {EChannel::Facebook, request.openId, request.openKey});
}

BindGoogleResDef BindGoogle(Call& call, const BindGoogleReqDef& request) {
    return Bind<BindGoogleResDef>(call, {EChannel::Google, request.googleUserID, request.googleIdToken});
}

BindAppleResDef BindApple(Call& call, const BindAppleReqDef& request) {
    return Bind<BindAppleResDef>(call, {EChannel::Apple, request.appleUserID, request.appleIdentityToken});
}

ResHeadDef CancelDeletion(Call& call, const ReqHeadDef&) {
    call.account.delUserExeDate = 0;
    return {};
}

// SignIn alone is open, as it is what hands out the token. The others work on the account that the
// token has proved.
const bool s_registeredLoginHandlers = Handler::Register({
    {HttpMsgId::HANDLE_LOGIN, SignIn, Handler::EAccess::Anyone},
    {HttpMsgId::HANDLE_BIND_FB, BindFacebook},
    {HttpMsgId::HANDLE_BIND_GOOGLE, BindGoogle},
    {HttpMsgId::HANDLE_BIND_APPLE, BindApple},
    {HttpMsgId::DELETE_USER_CANCEL, CancelDeletion},
});

} // namespace
} // namespace Zandrel::Service
