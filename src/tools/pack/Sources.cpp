/*
 * Turns folders of content into flat lists of `Source` entries, each with a path, its bytes and
 * the place that a fault names. ReadContent goes through the features and then the books, and
 * gives each folder to a FolderReader of its own. The reader adds the real files first and then
 * follows links.txt line by line, making further entries out of files it loads. What a link makes
 * is kept in m_linked under its target's path, so a later link can build on it; the order of the
 * links therefore matters.
 */
#include "tools/pack/Sources.h"

#include <filesystem>

#include "engine/io/Files.h"
#include "tools/pack/media/Svg.h"

namespace Pack {
namespace {

constexpr std::string_view LinksFile = "links.txt";
constexpr std::string_view SheetEnding = ".sheet.svg";
constexpr std::string_view Arrow = "=>";
// Bounds drawings that include drawings as well as link lists that include link lists. A drawing
// that includes itself is loaded at depths 0 to 8 and throws at 9.
constexpr int DeepestInclude = 8;

// Works on the text alone: "content/hall/../kit/a.svg" becomes "content/kit/a.svg". m_linked is
// searched by path, so two spellings of one file must come out the same.
std::string Normalized(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

/// Splits at blanks; double quotes keep them.
List<std::string> SplitWords(std::string_view line) {
    // The list starts with one empty word, so that back() is valid from the first character on.
    // Quotes may open inside a word: red=>"dark red" is one word. A carriage return counts as a
    // blank unless it is quoted.
    List<std::string> words(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (quoted || (c != ' ' && c != '\t' && c != '\r'))
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    // The word begun after a trailing blank is dropped here, and a blank line gives an empty list.
    if (words.back().empty()) words.pop_back();
    return words;
}

/// Applies the words of the form "old=>new", in their order.
std::string Substitute(std::string text, const List<std::string>& words) {
    // Each replacement sees the result of the one before: "a=>b" and then "b=>c" turn a into c. A
    // word with nothing before the arrow is passed over.
    for (const std::string& word : words)
        if (const std::size_t arrow = word.find(Arrow); arrow != word.npos && arrow > 0)
            text = Strings::Replace(text, word.substr(0, arrow), word.substr(arrow + Arrow.size()));
    return text;
}

/// Applies the words of the form "name=value": the frame, and attributes of the root.
std::string Adjust(std::string drawing, const List<std::string>& words) {
    Dict<std::string, std::string> options;
    for (const std::string& word : words) {
        // An arrow contains an equals sign too, so these words must be sorted out before the
        // search for "=". Substitute takes them from the same list.
        if (Strings::Contains(word, Arrow)) continue;
        const std::size_t equals = word.find('=');
        if (equals == word.npos) throw Error(Format("\"{}\" is neither name=value nor old=>new", word));
        options.Set(word.substr(0, equals), word.substr(equals + 1));
    }
    // Without options nothing here touches the text, so a link may also copy a file that is no
    // drawing.
    if (options.Contains("crop") || options.Contains("size"))
        drawing = Svg::Reframe(drawing, options.Get("crop"), options.Get("size"));
    for (const auto& [name, value] : options)
        if (name != "crop" && name != "size") drawing = Svg::WithRootAttribute(drawing, name, value);
    return drawing;
}

/// Reads the folder of one feature or book.
class FolderReader {
public:
    FolderReader(const std::string& contentFolder, const std::string& folder, Faults& faults)
        : m_contentFolder(contentFolder), m_folder(Normalized(folder)), m_faults(faults) {}

    // Good for one call, since it moves the list out. The real files are loaded while m_linked is
    // still empty, so their includes find only what is on the disk.
    List<Source> Read() {
        for (const std::string& path : Files::ListFilesRecursively(m_folder)) {
            // Files below art/ become no entries themselves, but links and includes can still load
            // them. Only the links.txt at the top of the folder is special.
            if (path == LinksFile || path.starts_with("art/") || path.ends_with(".md") || Files::NameOf(path)[0] == '.')
                continue;
            const std::string file = Files::Join(m_folder, path);
            m_faults.Try(PlaceOf(file), [&] { Add(path, Load(file), PlaceOf(file)); });
        }
        const std::string links = Files::Join(m_folder, LinksFile);
        if (Files::Exists(links)) FollowLinks(Files::Read(links), PlaceOf(links), 0);
        return std::move(m_sources);
    }

private:
    Place PlaceOf(const std::string& file) const { return {ShownPath(m_contentFolder, file)}; }

    /// A name that begins with a slash counts from the content folder.
    std::string Resolve(const std::string& name, const std::string& folder) const {
        return Normalized(name.starts_with('/') ? m_contentFolder + name : Files::Join(folder, name));
    }

    // A link's target comes before a file of the same path on the disk. It was expanded when it
    // was made, so it is returned as it is.
    std::string Load(const std::string& file, int depth = 0) const {
        if (depth > DeepestInclude) throw Error("includes go round in a circle");
        if (const std::string* linked = m_linked.Find(file)) return *linked;
        if (!Files::Exists(file)) throw Error(Format("there is no file {}", PlaceOf(file).file));
        const std::string bytes = Files::Read(file);
        if (!file.ends_with(".svg")) return bytes;
        // A name in a drawing counts from that drawing's folder, not from the feature's.
        return Svg::ExpandIncludes(
            bytes, [&](const std::string& name) { return Load(Resolve(name, Files::FolderOf(file)), depth + 1); });
    }

    void Add(const std::string& path, std::string bytes, const Place& place) {
        if (bytes.empty()) throw Error("the file is empty");
        if (!path.ends_with(SheetEnding)) return m_sources.push_back({path, std::move(bytes), place});
        for (Svg::Symbol& symbol : Svg::SplitSheet(bytes))
            m_sources.push_back({Files::Join(Files::FolderOf(path), symbol.name + ".svg"),
                                 std::move(symbol.drawing),
                                 {place.file, place.line - 1 + symbol.line}});
    }

    // `place` is a copy that moves on with every line, comments and blank ones included, so that a
    // fault names the right line.
    void FollowLinks(const std::string& text, Place place, int depth) {
        for (const std::string& line :
             Strings::Split(Strings::Replace(text, "{folder}", Files::NameOf(m_folder)), '\n')) {
            const List<std::string> words = SplitWords(line);
            if (!words.empty() && !words[0].starts_with('#'))
                m_faults.Try(place, [&] { FollowLink(words, place, depth); });
            ++place.line;
        }
    }

    void FollowLink(const List<std::string>& words, const Place& place, int depth) {
        // The "old=>new" words change the text of the included list before it is read, so one list
        // can serve several folders. Its relative names still count from this reader's folder.
        if (words.Count() >= 2 && words[0] == "include") {
            const std::string file = Resolve(words[1], m_folder);
            return FollowLinks(Substitute(Load(file, depth), words), PlaceOf(file), depth + 1);
        }
        if (words.Count() < 3 || words[1] != "<-") throw Error("a link reads TARGET <- SOURCE [OPTION...]");
        const std::string& target = words[0];
        const List<std::string> options(words.begin() + 3, words.end());
        // Replacements come first, so they cannot alter the values that the options then set. They
        // do reach included drawings, which Load has already expanded.
        std::string bytes = Adjust(Substitute(Load(Resolve(words[2], m_folder)), options), options);
        // Kept before the bytes are moved away below. A target in art/ is only a step for later
        // links and gives no entry.
        m_linked.Set(Resolve(target, m_folder), bytes);
        if (!target.starts_with("art/")) Add(target, std::move(bytes), place);
    }

    const std::string m_contentFolder;
    const std::string m_folder;
    Faults& m_faults;
    List<Source> m_sources;
    /// The targets of the links so far, by the path they would have on the disk.
    Dict<std::string, std::string> m_linked;
};

constexpr std::string_view PiecePricesFile = "config/pay_item.tsv";

std::string PathOfBookFile(const std::string& book, const std::string& path) {
    const List<std::string_view> asInAnyFeature = {"texts.tsv", "excerpt.tsv", "tables", "sprites", "files", "service"};
    // A path without a slash is its own first part. So "record.tsv" goes to service/books/<book>/,
    // while "pages/one.svg" goes to files/Books/<book>/pages/.
    const std::string first = path.substr(0, path.find('/'));
    if (asInAnyFeature.Contains(first)) return path;
    if (first == "scripts" || first == path) return Concat("service/books/", book, "/", path);
    return Concat("files/Books/", book, "/", path);
}

} // namespace

List<Source> ReadContent(const std::string& contentFolder, const std::string& moreBooksFolder, Faults& faults) {
    List<Source> sources;
    for (const std::string& feature : Files::ListFolders(contentFolder))
        if (feature != "books" && feature != "updates")
            sources.Append(ReadFeature(contentFolder, Files::Join(contentFolder, feature), faults));

    for (const std::string& books : {Files::Join(contentFolder, "books"), moreBooksFolder}) {
        if (books.empty()) continue;
        for (const std::string& book : Files::ListFolders(books)) {
            if (book == "art") continue;
            if (book != Strings::ToLower(book))
                faults.Fail({ShownPath(contentFolder, Files::Join(books, book))}, "a book's name is in lower case");
            for (Source& source : ReadFeature(contentFolder, Files::Join(books, book), faults)) {
                // The service charges a fitting room's pieces at the prices the book lists, so it keeps the list too.
                if (source.path == PiecePricesFile)
                    sources.push_back(
                        {Concat("service/books/", book, "/", PiecePricesFile), source.bytes, source.place});
                sources.push_back({PathOfBookFile(book, source.path), std::move(source.bytes), source.place});
            }
        }
    }
    return sources;
}

// A new reader for each folder means that no link can use what another folder's links made.
List<Source> ReadFeature(const std::string& contentFolder, const std::string& folder, Faults& faults) {
    return FolderReader(contentFolder, folder, faults).Read();
}

List<Source> ReadTemplates(const std::string& codeFolder) {
    List<Source> templates;
    for (const std::string& path : Files::ListFilesRecursively(codeFolder)) {
        const std::string file = Files::Join(codeFolder, path);
        if (path.ends_with(".xml")) templates.push_back({path, Files::Read(file), {ShownPath(codeFolder, file)}});
    }
    return templates;
}

// With "/work/content" on top, "/work/content/hall/texts.tsv" is shown as
// "content/hall/texts.tsv"; a path outside /work stays whole. Media.cpp groups sprites by these
// shown paths, so their form also decides which sprites share a group.
std::string ShownPath(const std::string& topFolder, const std::string& path) {
    const std::string project = Files::FolderOf(topFolder) + "/";
    return path.starts_with(project) ? path.substr(project.size()) : path;
}

} // namespace Pack
