/*
 * Packs named pictures into pages and writes them with a table of sprites as one string of bytes,
 * then turns such bytes back into textures and sprites. `Encode` orders the pictures, gives each a
 * place in a row of a page, and only then draws and writes the pages. `Decode` reads the same
 * fields in the same order, so the two must change together.
 */
#include "engine/gfx/Atlas.h"

#include <cstring>
#include <numeric>

#include "engine/scene/Loop.h"

// The file: the signature; the number of pages, and each as a PNG; the number of sprites, and for each its name, page,
// x, y, width, height and border (left, bottom, right, top). A number is four bytes, lowest first, and a name or a PNG
// follows its length.

namespace Engine {
namespace {

constexpr std::string_view Signature = "ZATL1";
/// Around each sprite its edge pixels are repeated this often, so that filtering never reaches a neighbour.
constexpr int Padding = 2;

std::function<Shared<Atlas>(std::string_view)> s_provider;

[[maybe_unused]] const bool s_registeredAtlas = Assets::RegisterDecoder(
    Atlas::Kind,
    [](std::string_view name, std::string_view bytes) -> Shared<Asset> { return Atlas::Decode(bytes, name); });
[[maybe_unused]] const bool s_joined = Loop::Join(EPhase::Reset, [] { s_provider = nullptr; });

void WriteNumber(std::string& bytes, std::size_t number) {
    for (int shift = 0; shift < 32; shift += 8) bytes += char(number >> shift);
}

void WriteBlock(std::string& bytes, std::string_view block) {
    WriteNumber(bytes, block.size());
    bytes += block;
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_rest(bytes), m_size(bytes.size()) {}

    // Gives the next bytes as a view, without a copy, and moves past them. The other reads all go
    // through this check of the length.
    std::string_view Take(std::size_t count) {
        if (count > m_rest.size()) throw Error("the atlas is cut short");
        return std::exchange(m_rest, m_rest.substr(count)).substr(0, count);
    }
    int Number(int most = INT32_MAX) {
        const std::string_view bytes = Take(4);
        int64_t number = 0;
        for (int i = 0; i < 4; ++i) number |= int64_t(uint8_t(bytes[i])) << 8 * i;
        // The sum has 64 bits so that four bytes of 255 read as 4294967295 and are refused, not
        // taken as -1. What is returned lies between 0 and `most`.
        if (number > most) throw Error("a number of the atlas is out of range");
        return int(number);
    }
    std::string_view Block() { return Take(Number()); }
    /// How far into the bytes the next one lies.
    std::size_t Offset() const { return m_size - m_rest.size(); }

private:
    std::string_view m_rest;
    std::size_t m_size;
};

/// Fills a page with rows. Given the tallest blocks first, it wastes little.
class PageLayout {
public:
    /// An empty page takes a block of any size.
    std::optional<PixelRect> Place(int blockWidth, int blockHeight) {
        // A row's `width` is how much of it is taken, and its height stays that of its first
        // block, so later blocks must be no taller.
        for (PixelRect& row : m_rows)
            if (blockHeight <= row.height && row.width + blockWidth <= Atlas::PageSide) return Extend(row, blockWidth);
        // Only a page that holds something can refuse a block, so the search for a page ends at
        // the first new one. A page that one block made wider than `PageSide` takes nothing more.
        if (height > 0 && (height + blockHeight > Atlas::PageSide || std::max(width, blockWidth) > Atlas::PageSide))
            return std::nullopt;
        m_rows.push_back({0, height, 0, blockHeight});
        height += blockHeight;
        return Extend(m_rows.back(), blockWidth);
    }

    int width = 0, height = 0;

private:
    PixelRect Extend(PixelRect& row, int blockWidth) {
        row.width += blockWidth;
        width = std::max(width, row.width);
        // The row has grown already, so its old end is the block's left: 100 taken and a block of
        // 50 give 150 and an x of 100. The height is the row's, not the block's.
        return {row.width - blockWidth, row.y, blockWidth, row.height};
    }

    List<PixelRect> m_rows;
};

struct Placement {
    int page = 0;
    PixelRect rect;
};

Placement Place(const Bitmap& bitmap, List<PageLayout>& pages, int firstPage) {
    for (int page = firstPage;; ++page) {
        if (page == pages.Count()) pages.emplace_back();
        if (const auto block = pages[page].Place(bitmap.Width() + 2 * Padding, bitmap.Height() + 2 * Padding))
            return {page, {block->x + Padding, block->y + Padding, bitmap.Width(), bitmap.Height()}};
    }
}

void PasteWithPadding(Bitmap& page, const Bitmap& bitmap, PixelRect rect) {
    // Rows above and below the picture are clamped to its first and last, so the corners of the
    // padding repeat the corner pixels. `Place` has left the room for them.
    for (int y = -Padding; y < rect.height + Padding; ++y) {
        const uint8_t* from = bitmap.Row(std::clamp(y, 0, rect.height - 1));
        uint8_t* to = page.Row(rect.y + y) + rect.x * 4;
        std::memcpy(to, from, std::size_t(rect.width) * 4);
        for (int x = 0; x < Padding; ++x) {
            std::memcpy(to - (x + 1) * 4, from, 4);
            std::memcpy(to + (rect.width + x) * 4, from + (rect.width - 1) * 4, 4);
        }
    }
}

void CheckSources(const List<Atlas::Source>& sources) {
    std::unordered_set<std::string_view> names;
    for (const Atlas::Source& source : sources) {
        // The padding repeats edge pixels, so there must be at least one.
        if (source.bitmap.IsEmpty()) throw Error(Format("The sprite '{}' is empty", source.name));
        if (!names.insert(source.name).second) throw Error(Format("There are two sprites '{}'", source.name));
    }
}

Shared<Sprite> ReadSprite(Reader& reader, const List<Shared<Texture>>& pages) {
    auto sprite = MakeShared<Sprite>();
    sprite->name = reader.Block();
    // With no pages the limit is -1, so any number throws.
    sprite->texture = pages[reader.Number(pages.Count() - 1)];
    PixelRect& rect = sprite->rect;
    rect.x = reader.Number(sprite->texture->Width());
    rect.y = reader.Number(sprite->texture->Height());
    // The limit is what remains to the right of `x`, so the rectangle ends on the page: from 500
    // on a page 512 wide, at most 12.
    rect.width = reader.Number(sprite->texture->Width() - rect.x);
    rect.height = reader.Number(sprite->texture->Height() - rect.y);
    SpriteBorder& border = sprite->border;
    for (float* edge : {&border.left, &border.bottom, &border.right, &border.top})
        *edge = float(reader.Number(Bitmap::MaxSide));
    return sprite;
}

} // namespace

std::string Atlas::Encode(const List<Source>& sources) {
    CheckSources(sources);
    // Indices are sorted, not the sources, so that the placements and the written table keep the
    // caller's order.
    List<int> tallestFirst(sources.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    tallestFirst.Sort([&](int a, int b) {
        if (sources[a].group != sources[b].group) return sources[a].group < sources[b].group;
        return sources[a].bitmap.Height() > sources[b].bitmap.Height();
    });
    List<PageLayout> layouts;
    List<Placement> placements(sources.size());
    for (int i = 0, groupPage = 0; i < tallestFirst.Count(); ++i) {
        const Source& source = sources[tallestFirst[i]];
        // One past the last page, so a new group opens a page and does not go back: if the first
        // group filled pages 0 and 1, the next begins at 2.
        if (i > 0 && source.group != sources[tallestFirst[i - 1]].group) groupPage = layouts.Count();
        placements[tallestFirst[i]] = Place(source.bitmap, layouts, groupPage);
    }

    std::string bytes(Signature);
    WriteNumber(bytes, layouts.size());
    for (int page = 0; page < layouts.Count(); ++page) {
        // The page is only as large as its rows made it. The constructor throws when a side,
        // padding included, passes `Bitmap::MaxSide`.
        Bitmap picture(layouts[page].width, layouts[page].height);
        for (int i = 0; i < sources.Count(); ++i)
            if (placements[i].page == page) PasteWithPadding(picture, sources[i].bitmap, placements[i].rect);
        WriteBlock(bytes, picture.EncodePng());
    }
    WriteNumber(bytes, sources.size());
    for (int i = 0; i < sources.Count(); ++i) {
        const auto& [page, rect] = placements[i];
        const SpriteBorder& border = sources[i].border;
        WriteBlock(bytes, sources[i].name);
        for (int number : {page, rect.x, rect.y, rect.width, rect.height}) WriteNumber(bytes, number);
        // Kept to the range that `ReadSprite` accepts; otherwise the file could not be read back.
        for (float edge : {border.left, border.bottom, border.right, border.top})
            WriteNumber(bytes, std::clamp(Numbers::Round(edge), 0, Bitmap::MaxSide));
    }
    return bytes;
}

Shared<Atlas> Atlas::Decode(std::string_view bytes, std::string_view name) {
    Reader reader(bytes);
    if (reader.Take(Signature.size()) != Signature) throw Error("it is not an atlas");
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    const std::string_view shortName = name.substr(name.rfind('/') + 1);
    List<Shared<Texture>> pages;
    List<std::size_t> pageOffsets;
    for (int left = reader.Number(); left > 0; --left) {
        const std::string_view page = reader.Block();
        // The reader already stands behind the page. The first page starts at 13, after 5 bytes of
        // signature, 4 of page count and 4 of length.
        pageOffsets.push_back(reader.Offset() - page.size());
        pages.push_back(Texture::FromEncoded(std::string(page), std::string(shortName)));
        if (!pages.back()) throw Error("a page of the atlas is not a picture");
    }
    auto atlas = MakeShared<Atlas>();
    atlas->m_pages = pages;
    atlas->m_pageOffsets = std::move(pageOffsets);
    for (int left = reader.Number(); left > 0; --left) {
        const auto sprite = ReadSprite(reader, pages);
        atlas->m_sprites.Set(sprite->name, sprite);
    }
    return atlas;
}

void Atlas::KeepSource(ByteSource source) {
    for (int page = 0; page < m_pages.Count(); ++page)
        m_pages[page]->KeepSource([source, from = m_pageOffsets[page]](std::size_t offset, std::size_t size) {
            // A request for byte 100 of a page that begins at 13 reads from byte 113 of the file.
            return source(from + offset, size);
        });
}

Shared<Atlas> Atlas::Named(std::string_view name) {
    if (s_provider)
        if (auto atlas = s_provider(name)) return atlas;
    const std::string path = Concat("Atlas/", name);
    if (!Assets::HasBuiltIn(Kind, path)) return {};
    auto atlas = Assets::LoadBuiltIn<Atlas>(path);
    if (atlas) Assets::Retain(atlas);
    return atlas;
}

Shared<Sprite> Atlas::GetSprite(std::string_view name) const {
    const Shared<Sprite> sprite = m_sprites.Get(name);
    if (!sprite) return {};
    // Shares ownership of the atlas but points at the sprite. `shared_from_this` needs the atlas
    // to be held by a shared pointer, as `Decode` makes it.
    return std::shared_ptr<Sprite>(shared_from_this(), sprite.Get());
}

void Atlas::SetProvider(std::function<Shared<Atlas>(std::string_view)> provider) {
    s_provider = std::move(provider);
}

} // namespace Engine
