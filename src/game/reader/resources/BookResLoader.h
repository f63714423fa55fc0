#pragma once

#include "game/reader/BookResListBuilder.h"

namespace Engine {
class TextAsset;
class Texture;
struct Sprite;
} // namespace Engine

namespace Zandrel {

class BookScriptCmdFrame;
class ResDownloadList;
enum class EAvatar;

/// Turns the short names of a script into resource paths, loads what they name, and lists a chapter's downloads.
/// What cannot be resolved gives an empty text or nothing, and so does a name that would lead out of the books' folder.
class BookResLoader {
public:
    using Infos = List<BookResListBuilder::Info>;

    void SetProperty(std::string bookName, std::string script);
    std::string GetBookPath() const;
    /// One of the book's own tables.
    Shared<TextAsset> LoadConfig(std::string_view name) const;

    // Backgrounds. One that the book does not list is a picture of the shared folder.

    std::string BgResName(std::string_view name) const;
    Ref<Node> LoadBG(std::string_view name) const;
    Ref<Node> LoadBGImage(const std::string& path) const;
    Ref<Node> LoadBGBlueprint(const std::string& path) const;

    // Roles

    std::string RoleResName(std::string_view role) const;
    Ref<Node> LoadRole(std::string_view role) const;
    /// Another model from the folder that holds the role's own.
    Ref<Node> LoadBFRole(std::string_view role, std::string_view resName) const;
    /// The atlases that a layered role needs to wear that part.
    List<std::string> StaticRoleResName(std::string_view role, EAvatar part, int id) const;
    /// Always empty: the fitting room fetches its own icons.
    std::string ClosetResName(EAvatar part, int id) const;

    /// The two names under which the thumbnail of a role's present face and hair may lie.
    std::string IconFaceResName(std::string_view role, std::string_view sex) const;
    std::string IconFaceRoleName(std::string_view role, std::string_view sex) const;
    /// When it gives the default icon, download `IconFaceResName` and ask again.
    Shared<Sprite> LoadIconFace(std::string_view role, bool& isDefaultIcon, std::string_view sex) const;

    // Items. One that the book does not list is in the shared folder.

    std::string ItemResName(std::string_view name) const;
    std::string IconItemResName(std::string_view name) const;
    Shared<Texture> LoadItem(std::string_view name) const;
    Shared<Texture> LoadIconItem(std::string_view name) const;
    /// The icon of a property.
    std::string ItemPropName(std::string_view prop) const;

    // Effects

    std::string EffectResName(std::string_view name) const;
    std::string GetEffectType(std::string_view name) const;
    std::string GetEffectResName(std::string_view name) const;
    Ref<Node> LoadEffect(std::string_view name) const;

    // Music, sounds and videos

    std::string MusicResName(std::string_view name) const;
    void PlayMusic(std::string_view name, int times, bool isMusic) const;
    void StopAudio(bool isMusic) const;
    /// After the output device has changed.
    void ReplayMusic() const;
    std::string VideoResName(std::string_view name) const;
    /// For an unlisted video both give its path in the shared folder; the second only if there is such a file.
    std::string GetVideoResPath(std::string_view name) const;
    std::string GetVideResNameOrCommon(std::string_view name) const;

    // What must be here before a chapter starts

    /// Adds the files of the stored script to the batch, which the caller starts.
    void LoadChapterRes(int chapter, ResDownloadList& downloadList) const;
    /// A resource is one file, or a folder with a template of the same name; the batch skips the one that is not.
    static void AddBothForms(ResDownloadList& downloadList, const std::string& fileName);
    Infos GetBookResList(int chapter, const std::string& script) const;
    /// The roles that are named soon after `position`, made up to three.
    List<std::string> GetPreLoadRoleList(const BookScriptCmdFrame& frame, int position) const;
    /// The atlases of the roles' default looks, in a layered book.
    void AddAvatarConfigAsset(const List<std::string>& roles, Infos& infos, int chapter) const;
    void AddInfoToList(const BookScriptCmdFrame& frame, int chapter, int position, Infos& infos) const;

    std::string mBookName;
    std::string mScript;
};

} // namespace Zandrel
