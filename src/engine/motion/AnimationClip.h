#pragma once

#include "engine/assets/Assets.h"
#include "engine/motion/Keyframes.h"

namespace Engine {

/// Keyframed changes to a node and those below it; an `Animator` plays it.
struct AnimationClip {
    // clang-format off
    enum class EProperty {
        X, Y, Position, Offset, Scale, ScaleX, ScaleY, Angle, Width, Height, Size,
        Alpha, Color, ColorAlpha, Fill, Active, Sprite,
    };
    // clang-format on

    struct Track {
        /// "." for the animator's own node.
        std::string path;
        EProperty property;
        /// `Sprite` has names; all others have numbers.
        Keyframes keys;
        List<TimedName> names;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    /// It plays whenever the animator is activated.
    bool automatic = false;
    /// The clip that follows it, if any.
    std::string next;
    List<Track> tracks;
    List<TimedName> events;
};
ENUM_NAMES(AnimationClip::EProperty, X, Y, Position, Offset, Scale, ScaleX, ScaleY, Angle, Width, Height, Size, Alpha,
           Color, ColorAlpha, Fill, Active, Sprite)

/// The clips of one file; docs/motion.md has the format.
class ClipSet : public Asset {
public:
    static constexpr EAssetKind Kind = EAssetKind::Clip;

    /// Throws `Error` with the name and the line.
    static Shared<ClipSet> Parse(std::string_view name, std::string_view text);

    /// Empty when there is none of that name.
    Shared<AnimationClip> Find(std::string_view clipName) const;

    List<Shared<AnimationClip>> clips;
};

/// A clip file's resource path. An empty text gives no clips.
bool ParseValue(std::string_view text, Shared<ClipSet>& value);

} // namespace Engine
