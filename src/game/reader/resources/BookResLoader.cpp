/*
 * Looks up a script's short name in the resource table of the current book and turns the row into
 * a path, which the loading methods then hand to the resource loader. Without a row, backgrounds,
 * items and videos fall back to the shared folder, while roles, effects and music log a complaint
 * and give nothing. An empty path means failure throughout, and loading stops there. The rows come
 * from the current book context, not from the name given to `SetProperty`, so the two must agree;
 * that call has to come before a path is built from the book's own folder.
 */
#include "game/reader/resources/BookResLoader.h"

#include "engine/gfx/SpriteRenderer.h"
#include "engine/io/Files.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/roles/layered/StaticRoleData.h"
#include "game/reader/stage/BookSoundMgr.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"
#include "game/resources/UIAtlasMgr.h"

namespace Zandrel {
namespace {

constexpr std::string_view FaceFolder = "Books/common/icon/face_thumb/";
// Compared with a row's `type`: a picture becomes a sprite on a new node, a template is
// instantiated as it is.
constexpr std::string_view PictureType = "image";
constexpr std::string_view TemplateType = "blueprint";

/// Scripts and tables come from outside, so every path that is made from them passes through here.
std::string Checked(std::string path) {
    // A name that starts with a slash shows up as a doubled one after joining: `/x` given to
    // `LoadConfig` ends in `config//x` and is refused.
    const bool absolutePart = Strings::Contains(path, "//") || Strings::Contains(path, "/\\");
    // A `..` part is refused even where it would stay inside, as in `a/../b`. Backslashes count as
    // separators for this, so `a\..\b` is refused as well, while a name such as `a..b` has no such
    // part.
    if (!absolutePart && Files::StaysInside(path) &&
        !Strings::Split(Strings::Replace(path, "\\", "/"), '/').Contains(".."))
        return path;
    Log::Error("Unsafe resource name: {0}", path);
    return {};
}

Shared<ConfigStoryRes> Row(EResSubDir kind, std::string_view name) {
    return BookContext::Current().configResList.FindRes(kind, name);
}

std::string CommonPath(EResSubDir kind, std::string_view name) {
    return Checked(Format("Books/common/{0}/{1}", EnumName(kind), name));
}

// A listed name whose path is refused gives an empty text; it does not fall back to the shared
// folder.
std::string ListedOrCommon(EResSubDir kind, std::string_view name) {
    const auto row = Row(kind, name);
    return row ? Checked(row->LocalPath()) : CommonPath(kind, name);
}

/// `complaint` is logged, followed by the name, when there is no row.
std::string Listed(EResSubDir kind, std::string_view name, const std::string& complaint) {
    const auto row = Row(kind, name);
    if (!row) Log::Error("{0}{1}", complaint, name);
    return row ? Checked(row->LocalPath()) : std::string();
}

Ref<Node> Instantiate(const std::string& path) {
    // The check returns a good path unchanged, so only its emptiness matters here. An empty path
    // comes back empty and loads nothing.
    return Checked(path).empty() ? nullptr : ResLoader::LoadFromAll(path);
}

Shared<Sprite> SpriteAt(const std::string& path, bool onlyLookedFor = false) {
    // A refused or unlisted name arrives here as an empty path and must not reach the loader.
    if (path.empty()) return nullptr;
    return onlyLookedFor ? ResLoader::FindSprite(path) : ResLoader::LoadSprite(path);
}

int WornOrFirst(std::string_view role, EAvatar type) {
    const int index = BookContext::Current().GetRoleAvatar(role, type);
    // An index of 0 is taken as nothing chosen and becomes 1, the first look.
    return index != 0 ? index : 1;
}

/// A skeletal role's thumbnail goes by its model, or with `byRole` by the model's family and the role.
std::string FaceThumbnail(std::string_view role, std::string_view sex, bool byRole) {
    const auto reader = BookReaderMgr::Get();
    const int face = WornOrFirst(role, EAvatar::face);
    const int hair = WornOrFirst(role, EAvatar::hair);
    // `byRole` makes no difference in a layered book, so both names are the same. Book 7, role
    // `Anna`, face 2 and hair 0 give `7_Anna_2_1`.
    if (reader->IsStaticRoleBook())
        return Checked(Format("{0}{1}_{2}_{3}_{4}", FaceFolder, reader->mBookId, role, face, hair));
    // Needs no row, so it is settled before the lookup.
    if (reader->IsOldStoryBook() && byRole) return Checked(Format("{0}head_{1}", FaceFolder, role));

    const auto row = Row(EResSubDir::role, role);
    // Whatever is not "male", in any case of letters, gets the female picture, and so does an
    // empty text.
    if (!row) return Format("{0}Common_{1}_thumb", FaceFolder, Strings::ToLower(sex) == "male" ? "Male" : "Female");
    if (reader->IsOldStoryBook()) return Checked(Format("{0}head_{1}", FaceFolder, row->resName));
    // With the model `anna_v2`, role `Anna`, face 2 and hair 3, `byRole` gives
    // `anna_Anna_2_3_thumb`; without it the name is `anna_v2_2_3_thumb`.
    const std::string stem = byRole ? Format("{0}_{1}", Strings::Split(row->resName, '_')[0], role) : row->resName;
    return Checked(Format("{0}{1}_{2}_{3}_thumb", FaceFolder, stem, face, hair));
}

// Makes `Male` of `mALE`, which is how the default icons are spelled in the atlas.
std::string TitleCase(std::string_view word) {
    return Strings::ToUpper(Strings::Substring16(word, 0, 1)) + Strings::ToLower(Strings::Substring16(word, 1));
}

} // namespace

void BookResLoader::SetProperty(std::string bookName, std::string script) {
    mBookName = std::move(bookName);
    mScript = std::move(script);
}

std::string BookResLoader::GetBookPath() const {
    return "Books/" + mBookName;
}

Shared<TextAsset> BookResLoader::LoadConfig(std::string_view name) const {
    const std::string path = Checked(Format("{0}/{1}/{2}", GetBookPath(), "config", name));
    return path.empty() ? nullptr : ResLoader::LoadText(path);
}

// Follows the same cases as `LoadBG`. A change to one needs the same change in the other, or the
// path named here is no longer the one that gets loaded.
std::string BookResLoader::BgResName(std::string_view name) const {
    const auto row = Row(EResSubDir::bg, name);
    if (!row) return CommonPath(EResSubDir::bg, name);
    if (row->type == PictureType) return Checked(row->LocalPath());
    if (row->type == TemplateType) return Checked(row->LocalPathBlueprint());
    Log::Error("{0}, BgResName not found:{1}", mBookName, name);
    return {};
}

Ref<Node> BookResLoader::LoadBG(std::string_view name) const {
    const auto row = Row(EResSubDir::bg, name);
    // A missing row and a picture share this way, because `ListedOrCommon` makes the shared path
    // when there is no row.
    if (!row || row->type == PictureType) return LoadBGImage(ListedOrCommon(EResSubDir::bg, name));
    // The path is not checked here because `Instantiate` does so.
    if (row->type == TemplateType) return LoadBGBlueprint(row->LocalPathBlueprint());
    Log::Error("bg: {0} 未正确设置类型标签", name);
    return {};
}

Ref<Node> BookResLoader::LoadBGImage(const std::string& path) const {
    const auto sprite = SpriteAt(path);
    // Comes before the node is made, so that a failed load leaves no empty node in the default
    // slot.
    if (!sprite) return {};
    const Ref<Node> node = Node::Create("BGSprite", ResLoader::DefaultSlot());
    node->Add<SpriteRenderer>()->SetSprite(sprite);
    return node;
}

Ref<Node> BookResLoader::LoadBGBlueprint(const std::string& path) const {
    return Instantiate(path);
}

std::string BookResLoader::RoleResName(std::string_view role) const {
    return Listed(EResSubDir::role, role, mBookName + ", RoleResName role name not found:");
}

Ref<Node> BookResLoader::LoadRole(std::string_view role) const {
    const auto row = Row(EResSubDir::role, role);
    if (!row) {
        // An empty role gives nothing without a complaint; only a name that was given and not
        // found is logged.
        if (!role.empty()) Log::Error("LoadRole failed:{0}", role);
        return {};
    }
    Log::Info("加载人物角色{0},地址{1}", role, row->LocalPathBlueprint());
    return Instantiate(row->LocalPathBlueprint());
}

Ref<Node> BookResLoader::LoadBFRole(std::string_view role, std::string_view resName) const {
    const auto row = Row(EResSubDir::role, role);
    // The row supplies only the book: `b1` with the model `x` gives `Books/b1/role/x/x`. A role
    // without a row gives nothing and logs nothing.
    return row ? Instantiate(Format("Books/{0}/role/{1}/{1}", row->book, resName)) : nullptr;
}

List<std::string> BookResLoader::StaticRoleResName(std::string_view role, EAvatar part, int id) const {
    if (const auto data = BookReaderMgr::Get()->staticRoleData->GetRoleData(role))
        return data->GetAtlasIdList(part, id).Filter([](const std::string& atlas) { return !Checked(atlas).empty(); });
    Log::Error("静态配置表中， {0}角色不存在", role);
    return {};
}

std::string BookResLoader::ClosetResName(EAvatar, int) const {
    return {};
}

std::string BookResLoader::IconFaceResName(std::string_view role, std::string_view sex) const {
    return FaceThumbnail(role, sex, false);
}

std::string BookResLoader::IconFaceRoleName(std::string_view role, std::string_view sex) const {
    return FaceThumbnail(role, sex, true);
}

Shared<Sprite> BookResLoader::LoadIconFace(std::string_view role, bool& isDefaultIcon, std::string_view sex) const {
    // Set first, so that the early returns leave it false.
    isDefaultIcon = false;
    // Only looked for: a face that is missing gives way to the next name, and then to anyone's.
    if (auto icon = SpriteAt(IconFaceResName(role, sex), true)) return icon;
    // A face found only under the second name is shown and does not count as the default, but it
    // is logged.
    if (auto icon = SpriteAt(IconFaceRoleName(role, sex), true)) {
        Log::Error("{0} headIcon name Error.", role);
        return icon;
    }
    Log::Info("#ERR#{0} headIcon NotFind.", role);
    isDefaultIcon = true;
    return UIAtlasMgr::Get()->GetSpriteByName(Format("Common_{0}_thumb", TitleCase(sex)), EAtlasType::Game);
}

std::string BookResLoader::ItemResName(std::string_view name) const {
    return ListedOrCommon(EResSubDir::item, name);
}

std::string BookResLoader::IconItemResName(std::string_view name) const {
    return ItemResName(name);
}

Shared<Texture> BookResLoader::LoadItem(std::string_view name) const {
    const std::string path = ItemResName(name);
    return path.empty() ? nullptr : ResLoader::LoadTexture(path);
}

Shared<Texture> BookResLoader::LoadIconItem(std::string_view name) const {
    return LoadItem(name);
}

std::string BookResLoader::ItemPropName(std::string_view prop) const {
    const auto row = BookContext::Current().configItemPropList.FindFirst(
        [&](const ConfigStoryItemProp& candidate) { return candidate.name == prop; });
    if (!row) Log::Error("ItemPropName prop name not found:{0}", prop);
    // A row without an icon gives an empty text and no log entry; only a missing row is reported.
    return row && !row->icon.empty() ? Checked(GetBookPath() + "/item/" + row->icon) : std::string();
}

std::string BookResLoader::EffectResName(std::string_view name) const {
    return Listed(EResSubDir::effect, name, mBookName + ", EffectResName effect name not found:");
}

// Unlike `EffectResName`, this and the next method do not log a missing row.
std::string BookResLoader::GetEffectType(std::string_view name) const {
    const auto row = Row(EResSubDir::effect, name);
    return row ? row->type : std::string();
}

std::string BookResLoader::GetEffectResName(std::string_view name) const {
    const auto row = Row(EResSubDir::effect, name);
    return row ? row->resName : std::string();
}

Ref<Node> BookResLoader::LoadEffect(std::string_view name) const {
    const auto row = Row(EResSubDir::effect, name);
    if (!row) Log::Error("LoadEffect failed:{0}", name);
    return row ? Instantiate(row->LocalPathBlueprint()) : nullptr;
}

std::string BookResLoader::MusicResName(std::string_view name) const {
    return Listed(EResSubDir::music, name, "MusicResName file not found:");
}

void BookResLoader::PlayMusic(std::string_view name, int times, bool isMusic) const {
    // The lookup comes before the test for a sound manager, so an unknown name is logged even when
    // nothing could be played.
    const std::string path = Listed(EResSubDir::music, name, mBookName + ", PlayMusic music name not found:");
    if (const auto sound = BookSoundMgr::Get(); sound && !path.empty()) sound->DownLoadAndPlay(path, times, isMusic);
}

void BookResLoader::StopAudio(bool isMusic) const {
    if (const auto sound = BookSoundMgr::Get()) sound->StopAudio(isMusic);
}

void BookResLoader::ReplayMusic() const {
    Log::Progress("#ERR# 切换播放设备，重新播放背景音乐");
    const auto story = BookContext::Current().storyData;
    // Starts the music again from the name kept in the story's state; without a story or a name
    // nothing is played.
    if (story && !story->musicRes.empty()) PlayMusic(story->musicRes, 0, true);
}

std::string BookResLoader::VideoResName(std::string_view name) const {
    return Listed(EResSubDir::video, name, "VideoResName file not found:");
}

std::string BookResLoader::GetVideoResPath(std::string_view name) const {
    return ListedOrCommon(EResSubDir::video, name);
}

std::string BookResLoader::GetVideResNameOrCommon(std::string_view name) const {
    const std::string path = GetVideoResPath(name);
    // A row is enough, even if the file is not on the disk. An unlisted video counts only when the
    // disk file system has an entry for its path.
    const bool known = Row(EResSubDir::video, name) || FileSystemMgr::Get()->diskFileSystem()->FindFileInfo(path);
    return known ? path : std::string();
}

} // namespace Zandrel
