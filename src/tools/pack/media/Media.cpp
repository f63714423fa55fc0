#include "tools/pack/media/Media.h"

#include <cairo.h>

#include "engine/gfx/Atlas.h"
#include "engine/io/Files.h"
#include "engine/video/AviWriter.h"
#include "tools/pack/Xml.h"
#include "tools/pack/media/Svg.h"
#include "tools/pack/media/Synth.h"

namespace Pack {
namespace {

// Raise a number when its converter comes to give other bytes; caches then forget what it made.
constexpr std::string_view PictureRecipe = "picture 1", SoundRecipe = "sound 1", VideoRecipe = "video 1";

constexpr int JpegQuality = 90;
constexpr int LargeSpriteArea = 512 * 512;
constexpr int SmallestJpegArea = 256 * 256;
constexpr int VideoFramesPerSecond = 24;

using Inputs = List<std::string_view>;

bool SuitsJpeg(const Bitmap& bitmap) {
    const uint8_t* const end = bitmap.Row(bitmap.Height());
    for (const uint8_t* pixel = bitmap.Data(); pixel != end; pixel += 4)
        if (pixel[3] != 255) return false;
    return bitmap.Width() * bitmap.Height() >= SmallestJpegArea;
}

/// Follows the engine's atlas format by itself: it holds the digest of a small atlas.
const std::string& AtlasRecipe() {
    static const std::string recipe =
        Concat("atlas ", DigestOf(Atlas::Encode({{"a", Bitmap(3, 2), {1, 0, 1, 0}}})), " large ", LargeSpriteArea);
    return recipe;
}

/// One number for all edges, two for the sides and for top and bottom, or left, top, right and bottom.
SpriteBorder BorderOf(const Source& sprite) {
    if (!sprite.path.ends_with(".svg") || !Strings::Contains(sprite.bytes, "border")) return {};
    const List<float> edges = Svg::ParseNumbers(Xml::RootAttributes(sprite.bytes).Get("border", "0"), {1, 2, 4});
    const auto edge = [&](int index) { return edges[index % edges.Count()]; };
    return {.left = edge(0), .bottom = edge(3), .right = edge(2), .top = edge(1)};
}

cairo_surface_t* SurfaceOf(Bitmap& bitmap) {
    return cairo_image_surface_create_for_data(bitmap.Data(), CAIRO_FORMAT_ARGB32, bitmap.Width(), bitmap.Height(),
                                               bitmap.Width() * 4);
}

/// Scaling treats all colour channels alike, so their order does not matter here.
Bitmap FrameOf(Bitmap& picture, const List<float>& box, const List<float>& size) {
    Bitmap frame(Numbers::Round(size[0]), Numbers::Round(size[1]));
    cairo_surface_t *source = SurfaceOf(picture), *target = SurfaceOf(frame);
    cairo_t* context = cairo_create(target);
    cairo_scale(context, size[0] / box[2], size[1] / box[3]);
    cairo_set_source_surface(context, source, -box[0], -box[1]);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    cairo_paint(context);
    cairo_destroy(context);
    cairo_surface_destroy(source);
    cairo_surface_destroy(target);
    return frame;
}

std::string Pan(std::string_view drawing) {
    Bitmap picture = Svg::Render(drawing);
    const auto attributes = Xml::RootAttributes(drawing);
    const std::string whole = Concat("0 0 ", picture.Width(), " ", picture.Height());
    const List<float> from = Svg::ParseNumbers(attributes.Get("from", whole), {4});
    const List<float> to = Svg::ParseNumbers(attributes.Get("to", whole), {4});
    const List<float> size = Svg::ParseNumbers(attributes.Get("frame", "540x960"), {2});
    const float seconds = Svg::ParseNumbers(attributes.Get("seconds", "3"), {1})[0];
    const int frames = std::max(2, Numbers::Round(seconds * VideoFramesPerSecond));

    AviWriter writer(VideoFramesPerSecond);
    for (int i = 0; i < frames; ++i) {
        const float time = float(i) / (frames - 1), eased = time * time * (3 - 2 * time);
        List<float> box;
        for (int side = 0; side < 4; ++side) box.push_back(std::lerp(from[side], to[side], eased));
        writer.AddFrame(FrameOf(picture, box, size));
    }
    return writer.Finish();
}

Shared<Job> Convert(Jobs& jobs, std::string_view recipe, const Source& source,
                    std::function<std::string(std::string_view)> convert) {
    return jobs.Describe(recipe, source.place, {jobs.Literal(source.bytes)}, Jobs::ECost::Slow,
                         [convert](const Inputs& inputs) { return convert(inputs[0]); });
}

/// A feature's sprites share pages, apart from other features': a window mostly shows its own and the kit's, and
/// then only their pages are loaded. The group is the feature's folder, such as "content/profile", and a large
/// sprite has one of its own.
std::string GroupOf(const Source& sprite) {
    const std::string& file = sprite.place.file;
    const std::size_t sprites = file.find("/sprites/");
    return sprites != std::string::npos ? file.substr(0, sprites) : Files::FolderOf(file);
}

} // namespace

Shared<Job> Media::Picture(Jobs& jobs, const Source& drawing, EPictureFormat format) {
    if (!drawing.path.ends_with(".svg")) return jobs.Literal(drawing.bytes);
    return Convert(jobs, Concat(PictureRecipe, " ", format), drawing, [format](std::string_view text) {
        const Bitmap bitmap = Svg::Render(text);
        const bool asJpeg = format == EPictureFormat::Jpeg || (format == EPictureFormat::Smallest && SuitsJpeg(bitmap));
        return asJpeg ? bitmap.EncodeJpeg(JpegQuality) : bitmap.EncodePng();
    });
}

Shared<Job> Media::SpriteAtlas(Jobs& jobs, const Dict<std::string, const Source*>& sprites) {
    std::string recipe = AtlasRecipe();
    List<Atlas::Source> entries;
    List<Shared<Job>> pictures;
    for (const auto& [name, sprite] : sprites) {
        SpriteBorder border;
        jobs.Try(sprite->place, [&] { border = BorderOf(*sprite); });
        const std::string group = GroupOf(*sprite);
        recipe +=
            Concat("\n", name, " ", border.left, " ", border.top, " ", border.right, " ", border.bottom, " ", group);
        entries.push_back({name, {}, border, group});
        pictures.push_back(Picture(jobs, *sprite, EPictureFormat::Png));
    }
    const Place place = sprites.begin()->second->place;
    return jobs.Describe(recipe, place, pictures, Jobs::ECost::Slow, [entries](const Inputs& inputs) {
        List<Atlas::Source> sources = entries;
        for (int i = 0; i < sources.Count(); ++i) {
            sources[i].bitmap = Bitmap::Decode(inputs[i]);
            // A large picture, such as a loading screen's, shows by itself: small icons beside it would load it too.
            if (sources[i].bitmap.Width() * sources[i].bitmap.Height() >= LargeSpriteArea)
                sources[i].group += "/" + sources[i].name;
        }
        return Atlas::Encode(sources);
    });
}

Shared<Job> Media::Sound(Jobs& jobs, const Source& description) {
    if (description.path.ends_with(".mp3")) return jobs.Literal(description.bytes);
    return Convert(jobs, SoundRecipe, description,
                   [](std::string_view text) { return Synth::EncodeMp3(Synth::Render(Score::Parse(text))); });
}

Shared<Job> Media::Video(Jobs& jobs, const Source& drawing) {
    return Convert(jobs, VideoRecipe, drawing, Pan);
}

} // namespace Pack
