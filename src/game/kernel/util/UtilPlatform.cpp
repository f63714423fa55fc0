/*
 * Answers questions about the platform, builds asset paths, lists the books and languages on an
 * author's disk, and opens a support mail. OpenMailWindow composes a subject that identifies the
 * player and hands it to GotoEmail, which encodes it into a mailto address for the shell.
 */
#include "engine/assets/Assets.h"
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "game/kernel/Constant.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/FeatureCalls.h"
#include "game/kernel/PlatformAPI.h"
#include "game/kernel/util/Util.h"
#include "game/platform/FootPrint.h"
#include "game/platform/NativeSender.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"

namespace Zandrel {
namespace {

std::string AuthorsBooks() {
    return Files::Join(Assets::ContentFolder(), "../../ResourcesDisk/Books");
}

} // namespace

std::string Util::PackagedAssetsPath() {
    return Concat("file://", Assets::ContentFolder(), "/package/PackagedAssets/");
}

std::string Util::GetNetPath() {
    // No slash is added after the CDN address, so it must end in one.
    return Concat(DataGameParam::GetCDNUrl(), "AssetBundle/", GetPlatformName(), '/');
}

std::string Util::GetPlatformName() {
    return "Android";
}

bool Util::IsMobile() {
    return PlatformAPI::IsAndroid || PlatformAPI::IsIOS;
}

bool Util::IsEditor() {
    return PlatformAPI::IsEditor;
}

bool Util::IsPC() {
    return !IsMobile() && !IsEditor();
}

void Util::SetOrientation(EScreenOrientation orientation) {
    Shell::SetOrientation(orientation);
}

void Util::SetResolution(int width, int height) {}

float Util::GetFreeSpace() {
    // Without a sender the result is a marker and no size, so callers must compare it with
    // UnknownFreeSpace first.
    return NativeSender::Get() ? NativeSender::Get()->GetFreeSpace() : NativeSender::UnknownFreeSpace;
}

bool Util::IsDebugOpenBook() {
    return FeatureCalls::Get().testerOpensBooks();
}

bool Util::IsAutoPlaying() {
    return Constant::autoPlayType != EAutoPlay::Null;
}

void Util::EditorCollectBooks(List<std::string>& books) {
    const List<std::string> notBooks = {"banner", "player", "ResHash", "config"};
    List<std::string> entries = Files::ListFolders(AuthorsBooks());
    entries.Append(Files::ListFiles(AuthorsBooks()));
    // Names are compared and added by their stem, so config.json is skipped like config, and a
    // book present both as a folder and as a file is added twice.
    for (const std::string& entry : entries)
        if (!notBooks.Contains(Files::StemOf(entry))) books.push_back(Files::StemOf(entry));
}

void Util::EditorCollectLanguages(const std::string& book, List<std::string>& languages) {
    languages.Append(Files::ListFolders(Files::JoinInside(AuthorsBooks(), book + "/script")));
}

void Util::OpenMailWindow() {
    const Ref<DataCenter> data = DataCenter::Get();
    const int userId = data->m_dataCenterUser->m_iUserID;
    // The log names only the kind of identity, not the id or token.
    Log::Info(userId != 0 ? "userID" : "FootPrint");
    // A user id of 0 counts as none, and the token stands in. Version 1.2 with id 42 gives
    // "Version_1.2_ID_42".
    const std::string sender = userId != 0 ? Concat("_ID_", userId) : "_IDtoken_" + FootPrint::Get()->m_sToken;
    GotoEmail(Settings::Text("supportMail"), Concat("Version_", data->m_sSystemVersion, sender));
}

void Util::GotoEmail(const std::string& address, const std::string& subject) {
    // The subject names the player, so it stays out of the log.
    Log::Info("Tomail: {}", address);
    // Encoding keeps a space or & in the subject from breaking the address.
    Shell::OpenAddress(Format("mailto:{0}?subject={1}", Percent::Encode(address, "@+"), Percent::Encode(subject)));
}

} // namespace Zandrel
