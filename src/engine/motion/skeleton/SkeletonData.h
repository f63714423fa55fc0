#pragma once

#include "engine/gfx/Sprite.h"
#include "engine/motion/Keyframes.h"

namespace Engine {

/// A place, an angle in degrees and a scale, within a bone. Skeletons count in pixels, with y up.
struct BonePose {
    Affine Matrix() const { return Affine::Place(position, angle, scale); }
    bool operator==(const BonePose&) const = default;

    Vec2 position;
    float angle = 0;
    Vec2 scale{1, 1};
};

struct BoneData {
    std::string name;
    /// Always an earlier bone, or -1.
    int parent = -1;
    BonePose setup;
};

/// A place on a bone that shows one attachment at a time.
struct SlotData {
    std::string name;
    int bone = 0;
    Color color;
    /// The name of the one shown in the setup pose.
    std::string attachment;
    bool additive = false;
};

/// A sprite that a slot can show.
struct Attachment {
    /// Looked up when it is first drawn. One that is missing is logged once, and is empty.
    const Shared<Sprite>& GetSprite();

    std::string name;
    int slot = 0;
    std::string spritePath;
    BonePose placement;
    Vec2 pivot{0.5f, 0.5f};
    /// Zero for the sprite's own.
    Vec2 size;
    Color color;
    /// Set once it has been looked up.
    std::optional<Shared<Sprite>> sprite;
};

struct Skin {
    Shared<Attachment> Find(int slot, std::string_view attachmentName) const;

    std::string name;
    List<Shared<Attachment>> attachments;
};

struct SkeletonAnimation {
    /// The first three act on a bone, counting from its setup pose; the others on a slot.
    enum class EChange { Move, Turn, Scale, Tint, Fade, Show };

    struct Timeline {
        EChange change;
        int target;
        /// `Show` has names; all others have numbers.
        Keyframes keys;
        List<TimedName> names;
    };

    std::string name;
    float length = 0;
    List<Timeline> timelines;
    List<TimedName> events;
};
ENUM_NAMES(SkeletonAnimation::EChange, Move, Turn, Scale, Tint, Fade, Show)

/// What all skeletons of one kind share; docs/motion.md has the file's format.
class SkeletonData : public Asset {
public:
    static constexpr EAssetKind Kind = EAssetKind::Skeleton;

    /// Throws `Error` with the name and the line.
    static Shared<SkeletonData> Parse(std::string_view name, std::string_view text);

    /// These give -1, or nothing, for an unknown name.
    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    Shared<Skin> FindSkin(std::string_view skinName) const;
    Shared<SkeletonAnimation> FindAnimation(std::string_view animationName) const;

    List<BoneData> bones;
    /// From back to front.
    List<SlotData> slots;
    /// The first is "default", which always exists and fills in for what the others lack.
    List<Shared<Skin>> skins;
    List<Shared<SkeletonAnimation>> animations;
    /// How long one animation takes to blend into the next on a track.
    float mixSeconds = 0;
};

/// A skeleton's resource path. An empty text gives no skeleton.
bool ParseValue(std::string_view text, Shared<SkeletonData>& value);

} // namespace Engine
