/*
 * Turns content sources into the resources and service files that the packer writes. The
 * constructor drives it all: it notes which folders have an owner, sorts sources into sprites,
 * loose files and service files, adds the templates, then turns the gathered sprites into atlases
 * and finally adds the tables. Each resource gets a path, a root and a job that yields its bytes,
 * and Add keeps one resource for each pair of path and kind. Faults are collected with the place
 * they came from.
 */
#include "tools/pack/Catalog.h"

#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/motion/skeleton/SkeletonData.h"
#include "tools/pack/Xml.h"
#include "tools/pack/media/Media.h"

namespace Pack {
namespace {

struct FileType {
    // Compared with the end of the source path. AddFile also cuts it off the resource's path,
    // except for ".lua".
    std::string_view ending;
    EAssetKind kind;
    /// Of the loose file.
    std::string_view extension;
};

/// The first ending that fits counts.
constexpr FileType FileTypes[] = {
    {".video.svg", EAssetKind::Video, ".avi"},
    {".svg", EAssetKind::Picture, ".png"},
    {".png", EAssetKind::Picture, ".png"},
    {".jpg", EAssetKind::Picture, ".jpg"},
    {".sound", EAssetKind::Sound, ".mp3"},
    {".mp3", EAssetKind::Sound, ".mp3"},
    {".txt", EAssetKind::Text, ".txt"},
    {".tsv", EAssetKind::Text, ".txt"},
    {".json", EAssetKind::Text, ".txt"},
    {".lua", EAssetKind::Text},
    {".xml", EAssetKind::Template},
    {".skeleton", EAssetKind::Skeleton},
    {".clip", EAssetKind::Clip},
    {".particles", EAssetKind::Particles},
    {".material", EAssetKind::Material},
    {".font", EAssetKind::Font},
};

// A folder under "files" with this ending becomes one atlas, at the folder's path without the
// ending.
constexpr std::string_view AtlasEnding = ".atlas";
constexpr std::string_view LanguageAtlas = "ui_mulLanguage";
const List<std::string> InternalAtlases = {"ui_hall", "ui_story", "ui_grid9"};
const List<std::string> SpriteLanguages = {"en", "sp", "fr", "de", "po", "ru"};

// The order of the table matters here: "court.video.svg" also ends with ".svg", and is a video
// only because that row comes first. An unknown ending throws.
const FileType& TypeOfFile(std::string_view path) {
    for (const FileType& type : FileTypes)
        if (path.ends_with(type.ending)) return type;
    throw Error("the packer does not know this kind of file; content/README.md lists the endings");
}

// Lower case makes paths that differ only in case the same resource, while the kind at the end
// lets a picture and a text share a path.
std::string KeyOf(EAssetKind kind, std::string_view path) {
    return Concat(Strings::ToLower(path), ":", AssetKindName(kind));
}

// True when no character is other than a digit, which holds for an empty name too.
bool IsRoleAtlas(std::string_view name) {
    return name.find_first_not_of("0123456789") == name.npos;
}

/// The resource path of the atlas that "sprites/<atlas>/<sprite>" goes to.
std::string PathOfAtlas(const std::string& atlas, const std::string& sprite) {
    if (atlas == LanguageAtlas) {
        // For "title_fr" this takes "fr", and the atlas becomes
        // "System/Atlas/ui_mulLanguage/fr/ui_mulLanguage". A name without an underscore is taken
        // whole as the language.
        const std::string language = sprite.substr(sprite.rfind('_') + 1);
        if (!SpriteLanguages.Contains(language))
            throw Error("its name must end in a language: _" + Strings::Join(SpriteLanguages, " _"));
        return Concat("System/Atlas/", atlas, "/", language, "/", atlas);
    }
    if (InternalAtlases.Contains(atlas)) return Concat("System/Atlas/", atlas, "/", atlas);
    return IsRoleAtlas(atlas) ? atlas : "Atlas/" + atlas;
}

ERoot RootNamed(const std::string& name) {
    const std::optional<ERoot> root = ParseRoot(name);
    if (!root) throw Error(Format("there is no root \"{}\"", name));
    return *root;
}

// Tables are rewritten by their parser and scripts are encrypted, then put in Base64. JSON is
// parsed only so that a malformed text throws; its bytes go on unchanged, as do those of plain
// text.
std::string ConvertText(const Source& source, Faults& faults) {
    if (source.path.ends_with(".tsv")) return Table::Parse(source, faults).Text();
    if (source.path.ends_with(".json")) Json::Parse(source.bytes);
    if (!source.path.ends_with(".lua")) return source.bytes;
    return Base64::Encode(
        Crypto::AesCbcEncrypt(source.bytes, Settings::Text("serviceKey"), Settings::Text("serviceIv")));
}

} // namespace

Catalog::Catalog(const List<Source>& sources, const List<Source>& templates, Jobs& jobs, Faults& faults,
                 std::string signingKey, const List<Source>& writtenTables)
    : m_jobs(jobs), m_faults(faults), m_tables(sources, faults), m_signingKey(std::move(signingKey)) {
    // Has to finish before any source is added, because RootOf asks whether a file's folder has an
    // owner. A folder is owned when it holds an .xml or .skeleton of its own name, such as
    // "Wren/Wren.xml".
    for (const Source& source : sources) {
        const std::string folder = Files::FolderOf(source.path), name = Files::NameOf(source.path);
        if (name == Files::NameOf(folder) + ".xml" || name == Files::NameOf(folder) + ".skeleton")
            m_ownedFolders.insert(Strings::ToLower(AddressOf(folder).path));
    }
    for (const Source& source : sources) faults.Try(source.place, [&] { AddSource(source); });
    for (const Source& source : templates) faults.Try(source.place, [&] { AddTemplate(source); });
    // Atlases wait until the sources are through, since the sprites of one atlas may be spread
    // over many of them. A draft is made only along with its first sprite, so begin() is valid,
    // and that sprite's place stands for the atlas in faults.
    for (const auto& [key, atlas] : m_atlases) {
        const Place& place = atlas.sprites.begin()->second->place;
        Add({.kind = EAssetKind::Atlas,
             .path = atlas.address.path,
             .root = RootOf(EAssetKind::Atlas, atlas.address),
             .job = Media::SpriteAtlas(jobs, atlas.sprites),
             .place = place,
             .pack = atlas.address.pack});
    }
    AddTables(writtenTables);
}

// The pointers lead into the catalog's own entries: changes made through them stay, and they must
// not outlive the catalog.
List<Resource*> Catalog::Resources() {
    List<Resource*> all;
    for (auto& [key, resource] : m_resources) all.push_back(&resource);
    return all;
}

// Finds a path whatever its case, as KeyOf lowers it, and gives null when there is no such
// resource of this kind.
const Resource* Catalog::Find(EAssetKind kind, std::string_view path) const {
    const auto found = m_resources.find(KeyOf(kind, path));
    return found == m_resources.end() ? nullptr : &found->second;
}

// Knows only sprites from the "sprites" folder; those drawn from an ".atlas" folder under "files"
// are not entered in this set.
bool Catalog::HasSpriteNamed(std::string_view name) const {
    return m_spriteNames.contains(Strings::ToLower(name));
}

// A sprite that went into an atlas, asked for as "atlas/sprite", yields the atlas; other paths are
// tried as loose pictures.
const Resource* Catalog::FindSprite(std::string_view path) const {
    const std::string* atlas = m_atlasOfSprite.Find(path);
    return atlas ? Find(EAssetKind::Atlas, *atlas) : Find(EAssetKind::Picture, path);
}

// Drops the first folder, then takes a root folder and a wardrobe pack off the front if they are
// there. "files/ui/map.png" gives the path "ui/map.png" and no root, which RootOf settles later. A
// folder that starts with "Resources" but that ParseRoot does not know stays in the path.
Catalog::Address Catalog::AddressOf(std::string_view sourcePath) {
    List<std::string> parts = Strings::Split(sourcePath, '/');
    parts.RemoveAt(0);
    Address address;
    if (!parts.empty() && (parts[0].starts_with("Resources") || parts[0] == "builtin"))
        address.root = ParseRoot(parts[0]);
    if (address.root) parts.RemoveAt(0);
    if (address.root == ERoot::Wardrobe && !parts.empty() && parts[0].ends_with(".zip")) {
        address.pack = Files::StemOf(parts[0]);
        parts.RemoveAt(0);
    }
    address.path = Strings::Join(parts, "/");
    return address;
}

void Catalog::AddSource(const Source& source) {
    // Tables were read by m_tables and are added at the end, so they are passed over here.
    if (Tables::Takes(source)) return;
    const List<std::string> parts = Strings::Split(source.path, '/');
    const std::string folder = Files::FolderOf(source.path);
    // Needs an atlas folder between "sprites" and the file; a picture directly under "sprites"
    // ends in the error below.
    if (parts[0] == "sprites" && parts.Count() > 2) {
        Address atlas{PathOfAtlas(parts[1], Files::StemOf(source.path))};
        // Fixes the root of an all-digit atlas here; for other atlases it is left to RootOf.
        if (IsRoleAtlas(parts[1])) atlas.root = ERoot::Static;
        AddSprite(atlas, source);
        m_atlasOfSprite.Set(Concat(parts[1], "/", Files::StemOf(source.path)), atlas.path);
        m_spriteNames.insert(Strings::ToLower(Files::StemOf(source.path)));
    } else if (parts[0] == "files" && folder.ends_with(AtlasEnding)) {
        AddSprite(AddressOf(folder.substr(0, folder.size() - AtlasEnding.size())), source);
    } else if (parts[0] == "files") {
        AddFile(source);
    } else if (parts[0] == "service") {
        if (source.path.ends_with(".json")) Json::Parse(source.bytes);
        // Service files are keyed by their path without the leading "service", and a second file
        // for the same path is refused.
        if (!m_serviceFiles.emplace(AddressOf(source.path).path, m_jobs.Literal(source.bytes)).second)
            throw Error("another feature gives the service a file of this name");
    } else {
        throw Error(
            "a feature's folder holds only texts.tsv, excerpt.tsv, links.txt, tables, sprites, files, service and art");
    }
}

void Catalog::AddFile(const Source& source) {
    const FileType& type = TypeOfFile(source.path);
    const Address address = AddressOf(source.path);
    // A script keeps its ending as part of its path, while "court.video.svg" loses ten characters
    // and becomes "court".
    const std::size_t cut = type.ending == ".lua" ? 0 : type.ending.size();
    Resource resource{.kind = type.kind,
                      .path = address.path.substr(0, address.path.size() - cut),
                      .root = RootOf(type.kind, address),
                      .place = source.place,
                      .extension = std::string(type.extension),
                      .pack = address.pack};
    // Runs before the signature is copied from the resource, so the copy takes over the converted
    // root and extension and then replaces only path and job.
    Convert(source, resource);
    // A script may also lie as plain text, "Main.lua.txt", for a client to try and fail to decrypt.
    if (!m_signingKey.empty() && IsPatchScript(resource.path)) {
        // Signs the text as it is stored, which is what the client checks before it decrypts it.
        Resource signature = resource;
        signature.path += ".sig";
        // Converts the source a second time. The same key and vector give the same text as Convert
        // stored, so the signature fits it.
        signature.job = m_jobs.Literal(Base64::Encode(Crypto::Sign(ConvertText(source, m_faults), m_signingKey)));
        Add(std::move(signature));
    }
    Add(std::move(resource));
}

void Catalog::Convert(const Source& source, Resource& resource) {
    using enum Media::EPictureFormat;
    if (resource.kind == EAssetKind::Picture && source.path.ends_with(".svg")) {
        const auto attributes = Xml::RootAttributes(source.bytes);
        // The root is settled before the format, because the usual format depends on it.
        if (attributes.Contains("root")) resource.root = RootNamed(attributes["root"]);
        // A loose file's name is listed before the picture is drawn, so its format cannot depend on its pixels.
        const std::string usual = resource.root != ERoot::Disk               ? ""
                                  : Strings::Contains(resource.path, "/bg/") ? "jpg"
                                                                             : "png";
        // An attribute in the drawing wins. Otherwise a picture on the Disk root is a jpg if its
        // path has "/bg/" and a png if not, and elsewhere the choice is left to Smallest.
        const std::string format = attributes.Get("format", usual);
        if (!format.empty() && format != "jpg" && format != "png") throw Error("the format is jpg or png");
        resource.extension = "." + format;
        resource.job = Media::Picture(m_jobs, source, format.empty() ? Smallest : format == "jpg" ? Jpeg : Png);
    } else if (resource.kind == EAssetKind::Sound) {
        resource.job = Media::Sound(m_jobs, source);
    } else if (resource.kind == EAssetKind::Video) {
        resource.job = Media::Video(m_jobs, source);
    } else {
        // A skeleton that does not read would only be found when a window fails to load it.
        if (resource.kind == EAssetKind::Skeleton) SkeletonData::Parse(Files::NameOf(source.path), source.bytes);
        // Only texts are converted here; other kinds, including pictures that are already png or
        // jpg, keep their bytes.
        resource.job = m_jobs.Literal(resource.kind == EAssetKind::Text ? ConvertText(source, m_faults) : source.bytes);
    }
}

void Catalog::AddSprite(const Address& atlas, const Source& source) {
    if (TypeOfFile(source.path).kind != EAssetKind::Picture) throw Error("a sprite is a picture");
    // The lowered key brings folders that differ only in case into one draft, where two sprites of
    // the same name then clash.
    AtlasDraft& draft = m_atlases[Strings::ToLower(atlas.path)];
    draft.address = atlas;
    const std::string name = Files::StemOf(source.path);
    // The draft stores a pointer to the source, not a copy, so the list given to the constructor
    // must stay alive until the atlas job has been made.
    if (!draft.sprites.TryAdd(name, &source))
        throw Error(Format("the sprite {} is drawn at {} already", name, draft.sprites[name]->place.Text()));
}

// A template "Shop" goes to "Blueprint/UI/Shop/Shop" among the built-in assets, unless its root
// element gives another path or root.
void Catalog::AddTemplate(const Source& source) {
    const auto attributes = Xml::RootAttributes(source.bytes);
    const std::string name = Files::StemOf(source.path);
    Add({.kind = EAssetKind::Template,
         .path = attributes.Get("path", Concat("Blueprint/UI/", name, "/", name)),
         .root = RootNamed(attributes.Get("root", "builtin")),
         .job = m_jobs.Literal(source.bytes),
         .place = source.place});
}

void Catalog::AddTables(const List<Source>& writtenTables) {
    // Edits are gathered first, so that the loop below can write each table once, with the edited
    // text where there is one.
    Dict<std::string, std::string> edited;
    for (const Source& edit : writtenTables) {
        const std::string name = Files::StemOf(edit.path);
        if (!m_tables.ByName().contains(name))
            m_faults.Fail(edit.place, "the content has no table of this name");
        else
            m_faults.Try(edit.place, [&] { edited.Set(name, m_tables.ByName().at(name).EditedText(edit)); });
    }
    for (const auto& [name, table] : m_tables.ByName()) {
        // The game looks among the built-in assets first, so a built-in copy would hide the download.
        const bool builtIn = name.starts_with("resources_");
        // One job serves both the game's resource and the service's file, so the two sides get the
        // same text.
        const Shared<Job> text = m_jobs.Literal(edited.Contains(name) ? edited[name] : table.Text());
        Add({.kind = EAssetKind::Text,
             .path = (builtIn ? "config/" : "lobby/config/") + name,
             .root = builtIn ? ERoot::BuiltIn : ERoot::Lobby,
             .job = text,
             .place = {"tables/" + name + ".tsv"}});
        m_serviceFiles["tables/" + name + ".txt"] = text;
    }
}

void Catalog::Add(Resource resource) {
    // The resource is copied in, not moved, because the fault below still reads its place and
    // path. On a clash the first entry stays and the newcomer is reported.
    const auto [entry, isNew] = m_resources.emplace(KeyOf(resource.kind, resource.path), resource);
    if (!isNew)
        m_faults.Fail(resource.place, Format("{} is made by {} already", resource.path, entry->second.place.Text()));
}

// A root named in the address wins; otherwise the kind, the path and whether the folder has an
// owner decide.
ERoot Catalog::RootOf(EAssetKind kind, const Address& address) const {
    const bool besideItsOwner = m_ownedFolders.contains(Strings::ToLower(Files::FolderOf(address.path)));
    return address.root.value_or(RootByPath(kind, address.path, besideItsOwner));
}

} // namespace Pack
