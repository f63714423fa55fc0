#pragma once

#include "tools/pack/Jobs.h"
#include "tools/pack/Sources.h"

/// The jobs that turn sources into what the engine decodes.
namespace Pack::Media {

/// `Smallest` is JPEG for a large picture with nothing transparent in it, and otherwise PNG.
enum class EPictureFormat { Png, Jpeg, Smallest };

Shared<Job> Picture(Jobs& jobs, const Source& drawing, EPictureFormat format);
/// Each sprite is a drawing or a PNG, under the name it has in the atlas.
Shared<Job> SpriteAtlas(Jobs& jobs, const Dict<std::string, const Source*>& sprites);
Shared<Job> Sound(Jobs& jobs, const Source& description);
/// A slow pan over a drawing, as its root's attributes `seconds`, `from`, `to` and `frame` say.
Shared<Job> Video(Jobs& jobs, const Source& drawing);

} // namespace Pack::Media
