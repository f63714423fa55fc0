/*
 * Turns a content folder into the packed output: it reads and checks the sources, plans a job for
 * every file, writes the files, and then writes the lists that describe them. The order is fixed
 * by what each step needs: list rows take size and digest from files already written, and versions
 * depend on the digests of the written lists. Faults are gathered along the way and looked at
 * between the steps, so that one run reports many of them but old files are deleted only after a
 * run without errors.
 */
#include "tools/pack/Packer.h"

#include "engine/assets/Bundle.h"
#include "engine/io/Files.h"
#include "tools/pack/BookChecks.h"
#include "tools/pack/Checks.h"
#include "tools/pack/ClassChecks.h"
#include "tools/pack/OutputFolder.h"
#include "tools/pack/RootFiles.h"

namespace Pack {
namespace {

constexpr std::string_view ShippedBook = "quillmere_vow_remake";
constexpr auto PackageFolder = "package/PackagedAssets/";
constexpr auto BundleFolder = "server/AssetBundle/Android/";
constexpr auto ListName = "FileSystem.txt";
constexpr auto ListHead = "File\tSize\tMd5\tLastWriteTime\tZipName";
constexpr auto VersionsFile = "service/versions.json";
/// The one bundle of the installer's list: it tells which lists the package was made with.
constexpr auto PackageRecord = "package_record";
/// Every listed file bears this time, 2026-01-01, so that equal content gives equal lists.
constexpr int64_t ListedTime = 1'767'225'600;

// BuiltIn is absent because its files are written without a list.
constexpr ERoot ListedRoots[] = {ERoot::Asset, ERoot::Disk,     ERoot::Internal, ERoot::Static,
                                 ERoot::Lobby, ERoot::Wardrobe, ERoot::DiskAB};

/// The versions of the service's first reply, with the roots that follow each.
const Dict<std::string, List<ERoot>> VersionedRoots = {
    {"res_ver", {ERoot::Asset, ERoot::Disk, ERoot::Static, ERoot::DiskAB}},
    {"lobby_ver", {ERoot::Lobby}},
    {"wardrobe_ver", {ERoot::Wardrobe}},
};

// Internal gives "package/PackagedAssets/ResourcesInternal/", Disk gives "server/ResourcesDisk/",
// and Lobby gives "server/AssetBundle/Android/ResourcesLobby/".
std::string FolderOf(ERoot root) {
    return Concat(root == ERoot::Internal ? PackageFolder
                  : root == ERoot::Disk   ? "server/"
                                          : BundleFolder,
                  RootName(root), "/");
}

/// Counted from the clock, so that it also rises for a client that outlives the output folder.
std::string NextVersion(const std::string& earlier) {
    constexpr int64_t Epoch = 1'700'000'000;
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole text is parsed.
    const int64_t last = Numbers::ParseInt64(earlier.substr(earlier.rfind('.') + 1)).value_or(0);
    // At clock time 1'700'000'500, "v1.0.41" is followed by "v1.0.500", but "v1.0.900" by
    // "v1.0.901": the number rises even if the clock has fallen behind it.
    return Concat("v1.0.", std::max(last + 1, std::time(nullptr) - Epoch));
}

class Packer {
public:
    // Keeps references to both arguments, so they must outlive the packer.
    Packer(const Options& options, Faults& faults)
        : m_options(options),
          m_faults(faults),
          m_jobs(options.cacheFolder, faults),
          m_output(options.outputFolder, m_jobs, faults) {}

    void Run(Result& result) {
        if (!Files::IsFolder(m_options.contentFolder)) throw Error("there is no such folder");
        m_sources = ReadContent(m_options.contentFolder, m_options.moreBooksFolder, m_faults);
        // Only without a version do the changes become part of the content itself; with one,
        // PlanUpdate reads them for a second catalog and m_sources stays as it is.
        if (m_options.updateVersion.empty() && !m_options.updateFolder.empty()) m_sources = LaidOver(ReadChanges());
        m_templates = ReadTemplates(m_options.codeFolder);
        PlanContent();
        if (!m_options.updateVersion.empty()) PlanUpdate();
        if (!m_faults.HasErrors()) m_output.Write(m_files);
        if (!m_faults.HasErrors()) WriteLists();
        if (m_faults.HasErrors()) return;

        // Reached only when every file and list was written. An earlier return leaves the old
        // versions, the old stamps and the files of earlier runs in place.
        WriteVersions();
        m_output.Finish();
        result.fileCount = m_output.FileCount();
        result.writtenCount = m_output.WrittenCount();
        result.convertedCount = m_jobs.SlowJobsRun();
    }

private:
    void PlanContent() {
        Catalog catalog(m_sources, m_templates, m_jobs, m_faults, m_options.patchSigningKey, WrittenTables());
        // The checks only record faults, and planning goes on after them, so that their findings
        // and those of the layout appear in the same report.
        CheckTemplates(catalog, m_faults);
        CheckTextKeysInCode(m_options.codeFolder, catalog.GetTables(), m_faults);
        CheckSpriteNamesInCode(m_options.codeFolder, catalog, m_faults);
        CheckLanguagesOfPlayerTexts(m_options.codeFolder, catalog.GetTables(), m_faults);
        CheckClassesNamedByTables(m_options.codeFolder, m_templates, catalog.GetTables(), m_faults);
        CheckBannersNamedByTables(catalog, m_faults);
        CheckBookScripts(m_sources, catalog.GetTables(), m_faults);
        CheckWardrobeItemsOfBothSexes(catalog.GetTables(), m_faults);

        for (const Resource* resource : catalog.Resources())
            if (resource->root == ERoot::BuiltIn)
                m_files[Assets::BuiltInFile(resource->kind, resource->path)] = resource->job;
        for (const auto& [path, job] : catalog.ServiceFiles()) m_files["service/" + path] = job;
        for (const ERoot root : ListedRoots) PlanFolder(FolderOf(root), LayOutRoot(root, catalog, m_jobs, m_faults));
        // Reads the Asset and Disk folders out of m_listedFolders, so it must follow the loop that
        // fills them.
        PlanShippedBook();
    }

    void PlanFolder(const std::string& folder, RootFiles files) {
        // Copies the jobs out first, because the next line moves `files` away.
        for (const auto& [name, file] : files) m_files[folder + name] = file.job;
        m_listedFolders[folder] = std::move(files);
    }

    void PlanShippedBook() {
        for (const ERoot root : {ERoot::Asset, ERoot::Disk}) {
            for (const auto& [name, file] : m_listedFolders[FolderOf(root)]) {
                // The list key makes bundles and loose files comparable: a bundle named
                // "books-x-y.assetbundle" and a loose "books/x/y.png" both match the prefix
                // "books/x/".
                if (!ListKeyOf(name).starts_with(Concat("books/", ShippedBook, "/"))) continue;
                // The archive is flat, so files from different folders, or from the two roots,
                // must not share a bare name.
                if (!m_shippedMembers.emplace(Files::NameOf(name), file.job).second)
                    m_faults.Fail(file.place, "the shipped book has another file named " + Files::NameOf(name));
                m_shippedFiles.emplace_back(root, name);
            }
        }
    }

    List<Source> WrittenTables() const {
        List<Source> tables;
        if (m_options.tablesFolder.empty()) return tables;
        for (const std::string& name : Files::ListFiles(m_options.tablesFolder)) {
            const std::string file = Files::Join(m_options.tablesFolder, name);
            // A stray file ends the run instead of being skipped, so a misnamed edit cannot go
            // unnoticed.
            if (!name.ends_with(".tsv")) throw Error(file + " is no table: its name ends in .tsv");
            tables.push_back({name, Files::Read(file), {file}});
        }
        return tables;
    }

    List<Source> ReadChanges() {
        List<Source> changes = ReadFeature(m_options.contentFolder, m_options.updateFolder, m_faults);
        if (changes.empty()) throw Error("there are no changes in " + m_options.updateFolder);
        return changes;
    }

    /// A change replaces the source of its path; the rows of a changed table come before the others, and so win.
    List<Source> LaidOver(List<Source> changes) const {
        // The filter has finished before anything is appended, so it compares with the changes
        // alone. Tables pass even when their path is changed, since they are merged by row and not
        // replaced as a whole.
        changes.Append(m_sources.Filter([&](const Source& source) {
            return Tables::Takes(source) ||
                   !changes.Any([&](const Source& change) { return change.path == source.path; });
        }));
        return changes;
    }

    void PlanUpdate() {
        const std::string& version = m_options.updateVersion;
        if (!version.starts_with('V') || Strings::Split(version, '.').Count() != 4)
            throw Error("an update's version reads like V3.1.2.1");
        const List<Source> changes = ReadChanges();
        List<Source> sources = m_sources.Filter([&](const Source& source) {
            return Tables::Takes(source) ||
                   !changes.Any([&](const Source& change) { return change.path == source.path; });
        });
        sources.Append(changes);

        // This second catalog serves the internal root alone; the other roots keep the files that
        // PlanContent gave them.
        Catalog catalog(sources, m_templates, m_jobs, m_faults, m_options.patchSigningKey);
        CheckTemplates(catalog, m_faults);
        PlanFolder(Concat(BundleFolder, RootName(ERoot::Internal), "/", version.substr(0, version.rfind('.')), "/"),
                   LayOutRoot(ERoot::Internal, catalog, m_jobs, m_faults));
    }

    // The columns follow ListHead. StampOf throws for a path that was not written, so the files
    // must be written before a row is built.
    std::string RowOf(const std::string& folder, const std::string& name) {
        const OutputFolder::Stamp& stamp = m_output.StampOf(folder + name);
        return Concat(name, "\t", stamp.size, "\t", stamp.md5, "\t", ListedTime, "\t",
                      m_listedFolders[folder][name].zipName);
    }

    void WriteLists() {
        OutputFolder::Batch batch;
        for (const auto& [folder, files] : m_listedFolders) {
            std::string list = Concat(ListHead, "\n");
            for (const auto& [name, file] : files) list += RowOf(folder, name) + "\n";
            // A literal has its bytes at once, which lets the internal list be read below before
            // any job has run.
            const Shared<Job> job = batch[folder + ListName] = m_jobs.Literal(std::move(list));
            // Only the package's own internal folder goes without a zip; an update's folder has
            // another path and so gets one.
            if (folder != FolderOf(ERoot::Internal))
                batch[folder + "FileSystem.zip"] = ZipOf({{ListName, job}}, m_jobs);
        }
        if (!m_shippedFiles.empty())
            batch[Concat(FolderOf(ERoot::Internal), ShippedBook, ".zip")] = ShippedBookArchive();

        const std::string& internalList = *batch[FolderOf(ERoot::Internal) + ListName]->bytes;
        const std::string record = Bundle::Encode({{EAssetKind::Text, "FileSystem", internalList}});
        batch[Concat(PackageFolder, PackageRecord, ".assetbundle")] = m_jobs.Literal(record);
        // The digest is taken from the same `record` that the bundle file holds, so the two agree.
        // The literal above took a copy, which leaves `record` intact here.
        batch[Concat(PackageFolder, "FileList.txt")] =
            m_jobs.Literal(Concat("FileName\tVersion\tMd5\n", PackageRecord, "\t1\t", DigestOf(record), "\n"));
        m_output.Write(batch);
    }

    Shared<Job> ShippedBookArchive() {
        std::string list = Concat(ListHead, "\tIsDisk\n");
        for (const auto& [root, name] : m_shippedFiles)
            list += Concat(RowOf(FolderOf(root), name), "\t", int(root == ERoot::Disk), "\n");
        // Added only now, after the rows are complete, so the list does not list itself.
        m_shippedMembers[ListName] = m_jobs.Literal(std::move(list));
        return ZipOf(m_shippedMembers, m_jobs);
    }

    /// Beside each version stands the digest of the lists that it was given for.
    void WriteVersions() {
        const std::string path = Files::Join(m_options.outputFolder, VersionsFile);
        // A missing file, or one that does not parse, counts as an empty object: no digest matches
        // then, and every version is given anew.
        const Json earlier = Json::TryParse(Files::TryRead(path).value_or("")).value_or(Json());
        const auto earlierText = [&](const std::string& key) {
            return earlier.Contains(key) ? earlier[key].ToText() : "";
        };

        Json versions;
        for (const auto& [name, roots] : VersionedRoots) {
            std::string digests;
            // Each root named here must also be in ListedRoots, or StampOf finds no list and
            // throws. The order of the roots enters the digest, so reordering them raises the
            // version.
            for (const ERoot root : roots) digests += m_output.StampOf(FolderOf(root) + ListName).md5;
            const bool unchanged = earlierText(name + "_lists") == DigestOf(digests);
            // The version stays while the digest of its lists does. A change in the Lobby root
            // raises "lobby_ver" and leaves "wardrobe_ver" alone.
            versions.Set(name, unchanged ? earlierText(name) : NextVersion(earlierText(name)));
            versions.Set(name + "_lists", DigestOf(digests));
        }
        versions.Set("updateUrl", m_options.updateVersion);
        if (versions != earlier) Files::Write(path, versions.Dump({.indented = true}) + "\n", {.sync = false});
    }

    const Options& m_options;
    Faults& m_faults;
    // Must be declared before m_output, which is constructed with a reference to it.
    Jobs m_jobs;
    OutputFolder m_output;
    List<Source> m_sources;
    List<Source> m_templates;
    /// Everything but the lists, and what holds a list.
    OutputFolder::Batch m_files;
    // Both this map and the files in it are sorted by name, so the rows of a list come out in the
    // same order in each run.
    std::map<std::string, RootFiles> m_listedFolders;
    List<std::pair<ERoot, std::string>> m_shippedFiles;
    std::map<std::string, Shared<Job>> m_shippedMembers;
};

} // namespace

Result Run(const Options& options) {
    Faults faults(options.strict);
    Result result;
    // Whatever ends the run early, such as a missing content folder, becomes an error at that
    // folder. The counts in `result` then stay 0, as they are set last.
    faults.Try({options.contentFolder}, [&] { Packer(options, faults).Run(result); });
    result.succeeded = !faults.HasErrors();
    result.messages = faults.Lines();
    return result;
}

std::string DefaultCacheFolder() {
    // An empty XDG_CACHE_HOME counts as unset. With HOME as "/home/u" the base is then
    // "/home/u/.cache", and without HOME it is "/tmp/.cache".
    const char *cache = std::getenv("XDG_CACHE_HOME"), *home = std::getenv("HOME");
    return Files::Join(cache && *cache ? cache : Files::Join(home ? home : "/tmp", ".cache"), "zandrel-pack");
}

} // namespace Pack
