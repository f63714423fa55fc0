#include <cstring>
#include <random>

#include "engine/core/Workers.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "support/PixelMatchers.h"

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0, 1}, Glass{0, 0.5f, 1, 0.5f};

TEST(Bitmap, SurvivesBothFormatsWithRowZeroAtTheBottom) {
    Bitmap bitmap(32, 64, Glass);
    bitmap.Paste(Bitmap(32, 32, Red), 0, 0);

    const Bitmap png = Bitmap::Decode(bitmap.EncodePng());
    EXPECT_THAT(png.GetPixel(5, 0), LooksLike(Glass));
    EXPECT_THAT(png.GetPixel(5, 63), LooksLike(Red));
    const Bitmap jpeg = Bitmap::Decode(bitmap.EncodeJpeg(95));
    EXPECT_THAT(jpeg.GetPixel(5, 0), LooksLike(Glass.WithAlpha(1)));
    EXPECT_THAT(jpeg.GetPixel(5, 63), LooksLike(Red));
}

TEST(Bitmap, RefusesWhatIsCutShortOrNoPicture) {
    const Bitmap bitmap(64, 64, Red);
    const std::string png = bitmap.EncodePng(), jpeg = bitmap.EncodeJpeg();
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 12), png.substr(0, 50),
                                     jpeg.substr(0, 12), jpeg.substr(0, jpeg.size() - 30)}) {
        std::string error;
        EXPECT_TRUE(Bitmap::Decode(bytes, &error).IsEmpty()) << bytes.size();
        EXPECT_NE(error, "");
        EXPECT_FALSE(Texture::FromEncodedChecked(bytes));
    }
}

TEST(Texture, TakesUpdatesBeforeAndAfterItsUpload) {
    Texture page(3, 3, Texture::EFormat::OneChannel);
    const uint8_t column[] = {255, 128};
    page.Update({0, 0, 1, 2}, column);
    EXPECT_FALSE(page.IsUploaded());
    page.DeviceName();
    page.Update({2, 1, 1, 2}, column);

    const Bitmap pixels = page.ReadPixels();
    EXPECT_THAT(pixels.GetPixel(0, 2), LooksLike(Red));
    EXPECT_THAT(pixels.GetPixel(2, 1), LooksLike(Red));
    EXPECT_NEAR(pixels.GetPixel(2, 0).r, 0.5f, 0.01f);
    EXPECT_THROW(page.Update({2, 2, 1, 2}, column), Error);
}

TEST(Texture, PreparedAheadIsOnTheDeviceAsItsFirstDrawingWouldHaveSentIt) {
    // Large enough to leave the device unseen, and clear in a corner, so that its cells are known.
    constexpr int Width = 400, Height = 300;
    Bitmap bitmap(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            bitmap.SetPixel(x, y, x < 40 && y < 40 ? Color::Clear() : Color{x / 399.f, y / 299.f, 0.5f, 0.75f});
    const std::string bytes = bitmap.EncodePng();
    // What other tests of this process left on the device goes first, so that the count below is this test's alone.
    Texture::ReleaseUnshown({}, -1);
    const Shared<Texture> drawn = Texture::FromEncoded(bytes, "drawn");
    drawn->DeviceName();

    const Shared<Texture> prepared = Texture::FromEncoded(bytes, "prepared");
    const int64_t uploads = Texture::UploadCount();
    Texture::Prepare(prepared);
    EXPECT_FALSE(prepared->IsUploaded());
    ASSERT_TRUE(Workers::Drain());
    EXPECT_TRUE(prepared->IsUploaded());
    prepared->DeviceName();
    EXPECT_EQ(Texture::UploadCount(), uploads + 1);
    EXPECT_EQ(prepared->IsOpaque(), drawn->IsOpaque());
    ASSERT_TRUE(prepared->ColouredParts());
    EXPECT_EQ(*prepared->ColouredParts(), *drawn->ColouredParts());
    const Bitmap pixels = prepared->ReadPixels(), expected = drawn->ReadPixels();
    EXPECT_EQ(std::memcmp(pixels.Data(), expected.Data(), std::size_t(Width) * Height * 4), 0);
    // It leaves the device unseen as any other large picture.
    EXPECT_EQ(Texture::ReleaseUnshown({drawn.Get()}, -1), 1);
    EXPECT_FALSE(prepared->IsUploaded());

    // Drawn, changed or dropped by everyone else before its decoding ends, it is sent no second time, and keeps what
    // it was changed to.
    const Bitmap block(2, 2, Red);
    for (const std::string meanwhile : {"drawn", "changed", "dropped"}) {
        SCOPED_TRACE(meanwhile);
        Shared<Texture> picture = Texture::FromEncoded(bytes, meanwhile);
        const int64_t before = Texture::UploadCount();
        Texture::Prepare(picture);
        if (meanwhile == "drawn") picture->DeviceName();
        if (meanwhile == "changed") picture->Update({0, 0, 2, 2}, block.Data());
        if (meanwhile == "dropped") picture = nullptr;
        ASSERT_TRUE(Workers::Drain());
        EXPECT_EQ(Texture::UploadCount(), before + (meanwhile == "drawn"));
        if (meanwhile != "changed") continue;
        EXPECT_FALSE(picture->IsUploaded());
        EXPECT_THAT(picture->ReadPixels().GetPixel(1, Height - 2), LooksLike(Red));
    }
}

TEST(RenderTexture, StartsClearAtEachUploadThoughSentWhileAnotherIsDrawnInto) {
    const auto isClear = [](RenderTexture& texture) {
        const Bitmap pixels = texture.ReadPixels();
        for (int y = 0; y < pixels.Height(); ++y)
            for (int x = 0; x < pixels.Width(); ++x)
                if (pixels.GetPixel(x, y) != Color::Clear()) return false;
        return true;
    };
    // Painted and given back, its storage may come back holding what it held.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const auto target = MakeShared<RenderTexture>(300, 200);
        EXPECT_TRUE(isClear(*target));
        target->Clear(Red);
        target->Release();
        EXPECT_TRUE(isClear(*target));

        // A new one read by a draw into another is sent and cleared in the middle of it, and the draw still lands
        // where it was going.
        const auto painted = MakeShared<RenderTexture>(64, 64);
        painted->Clear(Red);
        const auto fresh = MakeShared<RenderTexture>(64, 64);
        painted->Blit(fresh);
        EXPECT_TRUE(isClear(*painted));
        EXPECT_TRUE(isClear(*fresh));
    }
}

TEST(Bitmap, JoinsFilledCellsIntoRectanglesApartThatCoverThemExactly) {
    // Runs of the same span one above the other join; a run that starts where one ends but is wider does not. Many
    // runs on a row after a tall one make the list grow while that one is taken further.
    const std::vector<std::string> drawn = {
        "....................##",
        "#.#.#.#.#.#.#.#.#.#.##",
        "#.#.#.#.#.#.#.#.#.#.##",
        "###.................##",
    };
    const int columns = int(drawn[0].size()), rows = int(drawn.size());
    std::vector<uint8_t> cells;
    for (const std::string& row : drawn)
        for (char cell : row) cells.push_back(cell == '#');
    const std::vector<PixelRect> parts = JoinedRuns(cells.data(), columns, rows);
    EXPECT_EQ(parts.size(), 12u);
    std::vector<int> covered(cells.size(), 0);
    for (const PixelRect& part : parts)
        for (int y = part.y; y < part.y + part.height; ++y)
            for (int x = part.x; x < part.x + part.width; ++x) ++covered[y * columns + x];
    for (std::size_t cell = 0; cell < cells.size(); ++cell) EXPECT_EQ(covered[cell], cells[cell]) << cell;
    EXPECT_NE(std::find(parts.begin(), parts.end(), PixelRect{20, 0, 2, 4}), parts.end());
}

/// The filled cells' runs joined the plain way: each run of a row goes on the rectangle that ended on the row before
/// with the same span, or begins one, in order of the rows and then along them.
std::vector<PixelRect> PlainlyJoinedRuns(const std::vector<uint8_t>& cells, int columns, int rows) {
    std::vector<PixelRect> parts;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns;) {
            if (!cells[y * columns + x]) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < columns && cells[y * columns + x]) ++x;
            const auto above = std::find_if(parts.begin(), parts.end(), [&](const PixelRect& part) {
                return part.x == first && part.width == x - first && part.y + part.height == y;
            });
            if (above != parts.end())
                ++above->height;
            else
                parts.push_back({first, y, x - first, 1});
        }
    return parts;
}

TEST(Bitmap, JoinsCellsAsThePlainWayDoesWhetherItKeepsTheListOrNot) {
    // Streaks of a few columns, slanted or upright, in grids as narrow as a repainted part and as wide as a screen;
    // rows repeat often, as along an upright streak, and runs cross the eight cells looked at together.
    std::mt19937 random(7);
    std::vector<PixelRect> kept;
    for (const auto& [columns, rows] : {std::pair{12, 20}, {6, 100}, {40, 60}, {270, 120}, {1, 9}, {17, 1}}) {
        for (int grid = 0; grid < 40; ++grid) {
            std::vector<uint8_t> cells(std::size_t(columns) * rows, 0);
            for (int streak = int(random() % 5); streak > 0; --streak) {
                const int x0 = int(random() % columns), width = 1 + int(random() % 12), y0 = int(random() % rows);
                const int slant = int(random() % 4), height = 1 + int(random() % rows);
                for (int y = y0; y < std::min(rows, y0 + height); ++y)
                    for (int x = x0 + (slant ? (y - y0) / slant : 0); x < std::min(columns, x0 + width); ++x)
                        cells[y * columns + x] = 1;
            }
            const std::vector<PixelRect> plain = PlainlyJoinedRuns(cells, columns, rows);
            EXPECT_EQ(JoinedRuns(cells.data(), columns, rows), plain) << columns << "x" << rows << " #" << grid;
            JoinedRuns(cells.data(), columns, rows, kept);
            EXPECT_EQ(kept, plain) << columns << "x" << rows << " #" << grid;
        }
    }
}

TEST(Texture, KnowsWhereALargePictureHoldsColourFromItsUploadOn) {
    constexpr int Side = 256, Cell = Texture::CellSide, Fine = Texture::FineCellSide;
    Bitmap dots(Side, Side, Color::Clear());
    dots.SetPixel(1, Side - 1, Glass);
    dots.SetPixel(3 * Cell + Cell - 1, 5 * Cell + Cell / 2, Red);
    const Shared<Texture> texture = Texture::FromBitmap(dots);
    EXPECT_FALSE(texture->ColouredParts());
    EXPECT_FALSE(texture->ColouredParts(true));
    texture->DeviceName();
    ASSERT_TRUE(texture->ColouredParts());
    EXPECT_EQ(*texture->ColouredParts(),
              (List<PixelRect>{{3 * Cell, 5 * Cell, Cell, Cell}, {0, Side - Cell, Cell, Cell}}));
    // The finer cells hold the same texels, closer.
    ASSERT_TRUE(texture->ColouredParts(true));
    EXPECT_EQ(*texture->ColouredParts(true), (List<PixelRect>{{3 * Cell + Cell - Fine, 5 * Cell + Cell / 2, Fine, Fine},
                                                              {0, Side - Fine, Fine, Fine}}));
    EXPECT_EQ(texture->ColouredPartRows(true).tallest, Fine);

    // A change grows them, its rows counted from the top; it never takes cells away, which is safe.
    const Bitmap block(2, 2, Red);
    texture->Update({Side - 2, Side - 2, 2, 2}, block.Data());
    EXPECT_EQ(texture->ColouredParts()->Count(), 3);
    EXPECT_EQ(texture->ColouredParts(true)->Count(), 3);
    texture->Update({0, 0, 2, 2}, Bitmap(2, 2, Color::Clear()).Data());
    EXPECT_EQ(texture->ColouredParts()->Count(), 3);
    EXPECT_EQ(texture->ColouredParts(true)->Count(), 3);

    // Where the finer cells would make too many parts and the coarser do not, the coarser are given.
    Bitmap grid(Side, Side, Color::Clear());
    for (int y = 0; y < Side; y += Cell)
        for (int x = 0; x < Side; x += Cell) grid.SetPixel(x, y, Red);
    const Shared<Texture> dotted = Texture::FromBitmap(grid);
    dotted->DeviceName();
    ASSERT_TRUE(dotted->ColouredParts(true));
    EXPECT_EQ(*dotted->ColouredParts(true), (List<PixelRect>{{0, 0, Side, Side}}));
    EXPECT_EQ(dotted->ColouredPartRows(true).tallest, Side);

    // Nothing is known of a small or opaque picture, nor of one drawn into.
    for (const Shared<Texture>& unknown :
         {Texture::FromBitmap(Bitmap(64, 64, Color::Clear())), Texture::FromBitmap(Bitmap(Side, Side, Red)),
          Shared<Texture>(MakeShared<RenderTexture>(Side, Side))}) {
        unknown->DeviceName();
        EXPECT_FALSE(unknown->ColouredParts());
    }
}

TEST(Atlas, KeepsEverySpriteWholeAcrossPages) {
    List<Atlas::Source> sources{{"wide", Bitmap(2500, 4, Red), {1, 2, 3, 4}}};
    for (int i = 0; i < 12; ++i) sources.push_back({Concat(i), Bitmap(1100, 10 + i * 40, {i / 12.f, 0, 1, 1})});
    const auto atlas = Atlas::Decode(Atlas::Encode(sources));

    Dict<Texture*, Bitmap> pages;
    for (const Atlas::Source& source : sources) {
        const auto sprite = atlas->GetSprite(source.name);
        if (!pages.Contains(sprite->texture.Get())) pages.Set(sprite->texture.Get(), sprite->texture->ReadPixels());
        const Bitmap pixels = pages[sprite->texture.Get()].Cropped(sprite->rect);
        EXPECT_TRUE(pixels.EncodePng() == source.bitmap.EncodePng()) << source.name;
        EXPECT_EQ(sprite->border, source.border);
    }
    EXPECT_GT(pages.Count(), 1);
    EXPECT_FALSE(atlas->GetSprite("absent"));
}

TEST(Atlas, GivesEachGroupPagesOfItsOwnWithTheSamePixels) {
    // Icons of two windows that would fit one page: each window's lie on pages that the other's never touch.
    List<Atlas::Source> sources;
    for (int i = 0; i < 6; ++i)
        sources.push_back({Concat("icon", i), Bitmap(40, 30 + i, {i / 6.f, 1, 0, 1}), {}, i % 2 ? "shop" : "profile"});
    const auto atlas = Atlas::Decode(Atlas::Encode(sources));

    std::map<std::string, std::unordered_set<Texture*>> pagesOf;
    for (const Atlas::Source& source : sources) {
        const auto sprite = atlas->GetSprite(source.name);
        pagesOf[source.group].insert(sprite->texture.Get());
        EXPECT_TRUE(sprite->texture->ReadPixels().Cropped(sprite->rect).EncodePng() == source.bitmap.EncodePng())
            << source.name;
    }
    ASSERT_EQ(pagesOf.size(), 2u);
    for (Texture* page : pagesOf["shop"]) EXPECT_FALSE(pagesOf["profile"].contains(page));
    // A page is cut to what it holds, so that a small group takes a small page.
    for (Texture* page : pagesOf["shop"]) EXPECT_LT(page->Width() * page->Height(), 160 * 40);
}

TEST(Atlas, ThrowsWhereverItIsCut) {
    const std::string bytes = Atlas::Encode({{"dot", Bitmap(2, 2, Red)}});
    for (std::size_t size = 0; size < bytes.size(); ++size) EXPECT_THROW(Atlas::Decode(bytes.substr(0, size)), Error);
}

TEST(Sprite, IsFoundInProvidedAndBuiltInAtlasesAndAsAPicture) {
    Assets::Add(EAssetKind::Atlas, "Atlas/kit", Atlas::Encode({{"dot", Bitmap(2, 2, Red)}}));
    Assets::Add(EAssetKind::Picture, "covers/one", Bitmap(5, 7, Red).EncodePng());
    Atlas::SetProvider([](std::string_view name) {
        return name == "shop" ? Atlas::Decode(Atlas::Encode({{"gem", Bitmap(3, 3, Red)}})) : nullptr;
    });

    EXPECT_EQ(Sprite::Find("kit/dot")->Size(), (Vec2{2, 2}));
    EXPECT_EQ(Sprite::Find("shop/gem")->Size(), (Vec2{3, 3}));
    EXPECT_EQ(Sprite::Find("covers/one")->Size(), (Vec2{5, 7}));
    EXPECT_FALSE(Sprite::Find("kit/absent"));
    Loop::Reset();
}

TEST(Material, NamesTheLineOfAFault) {
    const auto material = Material::Parse("# note\nshader Blur\nblend Additive\nfloat _Size 3\ncolor _Color #f00\n");
    EXPECT_EQ(material->ShaderName(), "Blur");
    EXPECT_EQ(material->Blend(), EBlend::Additive);
    EXPECT_EQ(material->GetFloat("_Size"), 3);
    EXPECT_EQ(material->GetColor(), Red);

    EXPECT_THAT([] { Material::Parse("\nfloat _Size big"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("line 2")));
    EXPECT_THROW(Material::Parse("shader Unknown"), Error);
}

} // namespace
} // namespace Engine
