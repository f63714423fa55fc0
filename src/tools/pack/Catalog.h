#pragma once

#include <map>

#include "tools/pack/Jobs.h"
#include "tools/pack/Roots.h"
#include "tools/pack/Tables.h"

namespace Pack {

/// One thing that the game can load.
struct Resource {
    EAssetKind kind;
    /// As the game asks for it, without an extension.
    std::string path;
    ERoot root;
    Shared<Job> job;
    Place place;
    /// What a loose file's name ends in.
    std::string extension;
    /// The wardrobe pack that it also travels in.
    std::string pack;
    /// The resources that it cannot be shown without.
    List<const Resource*> needs;
};

/// Turns sources into resources, and decides where each belongs. Nothing is drawn or synthesised yet.
class Catalog {
public:
    /// `sources` and `templates` must outlive it.
    /// With a private key, each patch script gets its signature beside it, as the asset "<name>.sig".
    /// `writtenTables` are edits of tables by name ("<name>.tsv"), whose rows go out as they are written.
    Catalog(const List<Source>& sources, const List<Source>& templates, Jobs& jobs, Faults& faults,
            std::string signingKey = {}, const List<Source>& writtenTables = {});

    /// Sorted by path.
    List<Resource*> Resources();
    /// Paths ignore case. Null when there is none.
    const Resource* Find(EAssetKind kind, std::string_view path) const;
    /// The atlas that holds the sprite "atlas/name", or the picture of that path.
    const Resource* FindSprite(std::string_view path) const;
    /// Whether any atlas holds a sprite of that name, which ignores case.
    bool HasSpriteNamed(std::string_view name) const;
    const Tables& GetTables() const { return m_tables; }
    /// What the service reads, by the path below its folder.
    const std::map<std::string, Shared<Job>>& ServiceFiles() const { return m_serviceFiles; }

private:
    /// What the path of a source below "files/" says.
    struct Address {
        std::string path;
        std::optional<ERoot> root;
        std::string pack;
    };
    struct AtlasDraft {
        Address address;
        Dict<std::string, const Source*> sprites;
    };

    static Address AddressOf(std::string_view sourcePath);
    void AddSource(const Source& source);
    void AddFile(const Source& source);
    void AddSprite(const Address& atlas, const Source& source);
    void AddTemplate(const Source& source);
    void AddTables(const List<Source>& writtenTables);
    void Add(Resource resource);
    void Convert(const Source& source, Resource& resource);
    ERoot RootOf(EAssetKind kind, const Address& address) const;

    Jobs& m_jobs;
    Faults& m_faults;
    Tables m_tables;
    std::string m_signingKey;
    std::map<std::string, Resource> m_resources;
    /// By lower-case path, like the next two.
    std::map<std::string, AtlasDraft> m_atlases;
    /// The folders that are named after a template or skeleton in them.
    std::unordered_set<std::string> m_ownedFolders;
    /// From "atlas/sprite" to its atlas.
    Dict<std::string, std::string> m_atlasOfSprite;
    /// The lower-case names of all sprites, whatever their atlas.
    std::unordered_set<std::string> m_spriteNames;
    std::map<std::string, Shared<Job>> m_serviceFiles;
};

} // namespace Pack
