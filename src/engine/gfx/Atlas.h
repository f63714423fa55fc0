#pragma once

#include <functional>

#include "engine/core/Dict.h"
#include "engine/gfx/Sprite.h"

namespace Engine {

/// Named sprites that share a few textures.
class Atlas : public Asset, public std::enable_shared_from_this<Atlas> {
public:
    static constexpr EAssetKind Kind = EAssetKind::Atlas;
    static constexpr int PageSide = 2048;

    struct Source {
        std::string name;
        Bitmap bitmap;
        SpriteBorder border;
        /// Sprites of two groups never share a page, so that a screen that shows one group's loads no other's pages.
        std::string group;
    };

    /// Packs the pictures into pages and gives the atlas file. One larger than a page gets a page of its own size.
    /// Throws for an empty picture or a repeated name.
    static std::string Encode(const List<Source>& sources);
    /// Throws for a damaged file. The pages are decoded when first drawn.
    static Shared<Atlas> Decode(std::string_view bytes, std::string_view name = {});

    /// Asks the provider, then the built-in assets for "Atlas/<name>". Empty when neither has it.
    static Shared<Atlas> Named(std::string_view name);
    /// The provider answers with an empty atlas for a name it does not know. `Loop::Reset` forgets it.
    static void SetProvider(std::function<Shared<Atlas>(std::string_view name)> provider);

    /// Empty when there is no such sprite. Holding it holds the atlas, so that the pages are never loaded twice.
    Shared<Sprite> GetSprite(std::string_view name) const;
    const Dict<std::string, Shared<Sprite>>& Sprites() const { return m_sprites; }

    /// Each page reads only its own picture again, from where it lies in the atlas's file.
    void KeepSource(ByteSource source) override;

private:
    Dict<std::string, Shared<Sprite>> m_sprites;
    List<Shared<Texture>> m_pages;
    /// Where each page's picture begins in the atlas's bytes.
    List<std::size_t> m_pageOffsets;
};

} // namespace Engine
