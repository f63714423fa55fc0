/*
 * Decides which files the resources of one root become and describes the job for each. Resources
 * are grouped by bundle name, or taken as loose files for the Disk root; then the manifest and the
 * archives are added, and the finished set is checked for names with the same list key. Nothing is
 * encoded or zipped here except the manifest: bundles and archives are jobs whose makers run
 * later.
 */
#include "tools/pack/RootFiles.h"

#include "engine/assets/Bundle.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/io/Zip.h"

namespace Pack {
namespace {

constexpr std::string_view TableBundlePrefix = "lobby-config-";
constexpr auto TableArchive = "lobby-config.zip";

using Bundles = std::map<std::string, List<const Resource*>>;
using Inputs = List<std::string_view>;

Shared<Job> BundleOf(const List<const Resource*>& resources, bool encrypted, Jobs& jobs) {
    const std::string key = encrypted ? Settings::Text("bundleKey") : "",
                      iv = encrypted ? Settings::Text("bundleIv") : "";
    // The recipe holds all that shapes the bytes apart from the inputs: the encoding of an empty
    // bundle, so that a changed format gives new job keys, then key and IV, and below the kind and
    // name of each item in order.
    std::string recipe = Concat("bundle ", Bundle::Encode({}), key, iv);
    List<Bundle::Item> items;
    List<Shared<Job>> parts;
    for (const Resource* resource : resources) {
        items.push_back({resource->kind, Files::NameOf(resource->path)});
        parts.push_back(resource->job);
        recipe += Concat("\n", resource->kind, " ", items.back().name);
    }
    // Everything is captured by value, because the maker runs after this function has returned. It
    // is mutable since it fills the bytes into its own copy of the items. There is at least one
    // resource, as a bundle's entry is created by adding one.
    return jobs.Describe(recipe, resources[0]->place, parts, Jobs::ECost::Quick, [=](const Inputs& inputs) mutable {
        for (int i = 0; i < items.Count(); ++i) items[i].bytes = inputs[i];
        const std::string plain = Bundle::Encode(items);
        return encrypted ? Crypto::AesCbcEncrypt(plain, key, iv) : plain;
    });
}

/// Adds what `bundle` needs, and what that needs, leaving out `start`; true when the way leads back to it.
bool CollectDependencies(const std::string& start, const std::string& bundle, const Bundles& bundles,
                         List<std::string>& all) {
    bool circular = false;
    for (const Resource* resource : bundles.at(bundle)) {
        for (const Resource* needed : resource->needs) {
            // A need in another root is mapped to the bundle itself, which the next line skips: a
            // manifest speaks only of its own root.
            const std::string other =
                needed->root == resource->root ? BundleFileOf(needed->root, needed->path) : bundle;
            // Skipping known bundles also ends a circle that does not pass through `start`; it is
            // found when one of its own members is the start.
            if (other == bundle || all.Contains(other)) continue;
            if (other == start) return true;
            all.push_back(other);
            // If a needs b and b needs a, the call for a adds b, and the call for b then meets the
            // start and returns true.
            circular |= CollectDependencies(start, other, bundles, all);
        }
    }
    return circular;
}

/// Only templates depend on anything and the static root holds none, so its manifest stays empty.
Shared<Job> ManifestOf(const Bundles& bundles, Jobs& jobs, Faults& faults) {
    BundleManifest manifest;
    for (const auto& [name, resources] : bundles) {
        List<std::string> all;
        // Each bundle has its own Try, so one circle does not hide the next.
        faults.Try(resources[0]->place, [&] {
            if (CollectDependencies(name, name, bundles, all))
                throw Error(Format("{} depends on itself through {}", name, Strings::Join(all, ", ")));
        });
        if (!all.empty()) manifest.SetAllDependencies(name, all);
    }
    return jobs.Literal(manifest.Encode());
}

void AddLooseFile(const Resource& resource, RootFiles& files) {
    CheckListable(resource.path);
    // Checked before the extension is added, because the path itself may hold no dot.
    if (resource.extension.empty()) throw Error(Format("a {} cannot be a loose file", AssetKindName(resource.kind)));
    files[resource.path + resource.extension] = {resource.job, resource.place};
}

void CheckKeys(const RootFiles& files, Faults& faults) {
    Dict<std::string, std::string> nameOfKey;
    for (const auto& [name, file] : files)
        if (!nameOfKey.TryAdd(ListKeyOf(name), name))
            faults.Fail(file.place, Format("the game cannot tell {} from {}", name, nameOfKey[ListKeyOf(name)]));
}

void AddArchives(RootFiles& files, Jobs& jobs) {
    // Collected apart and added at the end, so that the loop never meets an archive as a file to
    // be archived. A file may go into two archives, and it stays listed itself as well.
    std::map<std::string, std::map<std::string, Shared<Job>>> archives;
    for (const auto& [name, file] : files) {
        if (name.starts_with(TableBundlePrefix)) archives[TableArchive][name] = file.job;
        if (!file.zipName.empty()) archives[file.zipName + ".zip"][name] = file.job;
    }
    for (const auto& [name, members] : archives) files[name] = {ZipOf(members, jobs), {name}};
}

} // namespace

RootFiles LayOutRoot(ERoot root, Catalog& catalog, Jobs& jobs, Faults& faults) {
    RootFiles files;
    Bundles bundles;
    for (const Resource* resource : catalog.Resources()) {
        if (resource->root != root) continue;
        // A path that cannot be listed or bundled becomes a fault at its own resource, and the
        // others are still laid out.
        faults.Try(resource->place, [&] {
            if (root == ERoot::Disk) return AddLooseFile(*resource, files);
            const std::string bundle = BundleFileOf(root, resource->path);
            bundles[bundle].push_back(resource);
        });
    }
    for (const auto& [name, resources] : bundles)
        files[name] = {BundleOf(resources, IsEncrypted(root), jobs), resources[0]->place, resources[0]->pack};
    if (HasManifest(root)) files[RootName(root) + "Root.assetbundle"] = {ManifestOf(bundles, jobs, faults)};
    AddArchives(files, jobs);
    // Comes last so that the manifest and archives are compared too: "x.zip" beside
    // "x.assetbundle" is a fault.
    CheckKeys(files, faults);
    return files;
}

Shared<Job> ZipOf(const std::map<std::string, Shared<Job>>& members, Jobs& jobs) {
    List<std::string> names;
    List<Shared<Job>> parts;
    for (const auto& [name, job] : members) {
        names.push_back(name);
        parts.push_back(job);
    }
    // Needs at least one member, as names[0] serves as the place. The recipe carries only the
    // names; the contents count through the keys of the inputs.
    return jobs.Describe("zip " + Strings::Join(names, "\n"), {names[0]}, parts, Jobs::ECost::Quick,
                         [names](const Inputs& inputs) {
                             List<ZipEntry> entries;
                             for (int i = 0; i < names.Count(); ++i)
                                 entries.push_back({names[i], std::string(inputs[i])});
                             return Zip::Pack(entries);
                         });
}

std::string ListKeyOf(const std::string& fileName) {
    // Dashes become slashes, so a bundle "books-a-b.assetbundle" gets the same key as a loose
    // "books/a/b.png".
    return Strings::Replace(Strings::ToLower(Strings::Replace(fileName, Files::ExtensionOf(fileName), "")), "-", "/");
}

} // namespace Pack
