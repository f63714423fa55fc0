/*
 * Reads skeletons from text and finds their parts by name. `SkeletonData::Parse` hands the
 * statements one by one to a `SkeletonReader`, which fills the data as it goes, so a bone, slot or
 * animation must be declared before a statement that needs it. The reader remembers the current
 * atlas and skin, and the last animation is the current one; later statements go by these. Unknown
 * and doubled names throw an `Error`. Attachments look up their sprites only when `GetSprite` is
 * first called.
 */
#include "engine/motion/skeleton/SkeletonData.h"

namespace Engine {
namespace {

using EChange = SkeletonAnimation::EChange;

[[maybe_unused]] const bool s_registeredSkeletonData = Assets::RegisterDecoder(
    SkeletonData::Kind,
    [](std::string_view name, std::string_view text) -> Shared<Asset> { return SkeletonData::Parse(name, text); });

// Passes a found index through and turns the negative one of a failed search into an error.
int Known(int index, std::string_view what, std::string_view name) {
    if (index < 0) throw Error(Format("there is no {} \"{}\"", what, name));
    return index;
}

void CheckNew(bool taken, std::string_view what, std::string_view name) {
    if (name.empty()) throw Error(Format("the {} has no name", what));
    if (taken) throw Error(Format("the {} \"{}\" is there already", what, name));
}

BonePose ReadPose(StatementOptions& options) {
    BonePose pose;
    options.Read("x", pose.position.x);
    options.Read("y", pose.position.y);
    options.Read("angle", pose.angle);
    options.Read("scale", pose.scale);
    return pose;
}

class SkeletonReader {
public:
    // Opened first so that `skins.front()` is the default skin, on which `ReadSlot` and
    // `Skeleton::FindAttachment` rely.
    explicit SkeletonReader(SkeletonData& data) : m_data(data) { OpenSkin("default"); }

    void ReadStatement(std::string_view line) {
        const std::string_view verb = TakeWord(line);
        // Events and timelines return early, as the rest of their line is not read as options.
        if (verb == "event") return ReadEvent(line);
        const std::string name(TakeWord(line));
        if (const auto change = ParseEnum<EChange>(verb, true)) return ReadTimeline(*change, name, line);

        const std::string attachment(verb == "attach" ? TakeWord(line) : "");
        StatementOptions options(line);
        if (verb == "atlas")
            m_atlas = name;
        else if (verb == "mix")
            m_data.mixSeconds = ParseNumber(name);
        else if (verb == "bone")
            ReadBone(name, options);
        else if (verb == "slot")
            ReadSlot(name, options);
        else if (verb == "skin")
            OpenSkin(name);
        else if (verb == "attach")
            Attach(*m_skin, Known(m_data.FindSlot(name), "slot", name), attachment, options);
        else if (verb == "animation")
            OpenAnimation(name, options);
        else
            throw Error(Format("there is no statement \"{}\"", verb));
        options.Finish();
    }

private:
    /// Without the option it is the fallback.
    int ReadBoneOption(StatementOptions& options, std::string_view key, int fallback) const {
        std::string name;
        options.Read(key, name);
        return name.empty() ? fallback : Known(m_data.FindBone(name), "bone", name);
    }

    void ReadBone(const std::string& name, StatementOptions& options) {
        CheckNew(m_data.FindBone(name) >= 0, "bone", name);
        // The first bone has no parent and later ones default to it. A named parent must already
        // be in the list, so parents have lower indices than their children, as
        // `Skeleton::PlaceBones` needs.
        const int parent = ReadBoneOption(options, "parent", m_data.bones.empty() ? -1 : 0);
        m_data.bones.push_back({name, parent, ReadPose(options)});
    }

    void ReadSlot(const std::string& name, StatementOptions& options) {
        CheckNew(m_data.FindSlot(name) >= 0, "slot", name);
        if (m_data.bones.empty()) throw Error("a bone must come before the first slot");
        // Defaults to the bone with the slot's own name, or to the first bone when that search
        // comes back negative.
        SlotData slot{name, ReadBoneOption(options, "bone", std::max(m_data.FindBone(name), 0))};
        slot.additive = options.Flag("additive");
        options.Read("color", slot.color);
        std::string sprite;
        options.Read("sprite", sprite);
        // The slot is not in the list yet, so `Count()` is the index it will get. This goes into
        // the default skin, whichever one is open.
        if (!sprite.empty()) Attach(*m_data.skins.front(), m_data.slots.Count(), sprite, options);
        slot.attachment = sprite;
        options.Read("show", slot.attachment);
        m_data.slots.push_back(std::move(slot));
    }

    void OpenSkin(const std::string& name) {
        // Only checks for an empty name: a known skin is reopened, and more can be attached to it.
        CheckNew(false, "skin", name);
        m_skin = m_data.FindSkin(name);
        if (!m_skin) m_skin = m_data.skins.emplace_back(MakeShared<Skin>(Skin{name}));
    }

    void Attach(Skin& skin, int slot, const std::string& name, StatementOptions& options) const {
        // A name is taken only within the same slot and skin, so another skin can replace this
        // attachment under the same name.
        CheckNew(bool(skin.Find(slot, name)), "attachment", name);
        Attachment attachment{name, slot, name, ReadPose(options)};
        options.Read("sprite", attachment.spritePath);
        options.Read("pivot", attachment.pivot);
        options.Read("size", attachment.size);
        options.Read("color", attachment.color);
        // With the atlas `hero`, `head` becomes `hero/head`, while a path with a slash stays as it
        // is. An `atlas` statement affects only the attachments after it.
        if (!m_atlas.empty() && !Strings::Contains(attachment.spritePath, "/"))
            attachment.spritePath = Concat(m_atlas, "/", attachment.spritePath);
        skin.attachments.push_back(MakeShared<Attachment>(std::move(attachment)));
    }

    void OpenAnimation(const std::string& name, StatementOptions& options) {
        CheckNew(bool(m_data.FindAnimation(name)), "animation", name);
        m_data.animations.push_back(MakeShared<SkeletonAnimation>(SkeletonAnimation{name}));
        options.Read("length", Animation().length);
    }

    SkeletonAnimation& Animation() const {
        if (m_data.animations.empty()) throw Error("\"animation NAME\" must come first");
        return *m_data.animations.back();
    }

    // Lengthens but never shortens: a length of 1 and a key at 1.5 give 1.5, while a length of 2
    // stays.
    void LastUntil(float time) const { Animation().length = std::max(Animation().length, time); }

    void ReadEvent(std::string_view text) const {
        AddEvent(Animation().events, text);
        LastUntil(Animation().events.back().time);
    }

    void ReadTimeline(EChange change, std::string_view name, std::string_view keys) const {
        using enum Keyframes::EShape;
        // Indexed by `EChange`, whose order counts twice: the bone changes come first, up to
        // `Scale`, and `Show` has no shape here because its keys are names.
        constexpr Keyframes::EShape shapes[] = {Pair, Number, Pair, Color, Number};
        const int target = change <= EChange::Scale ? Known(m_data.FindBone(name), "bone", name)
                                                    : Known(m_data.FindSlot(name), "slot", name);
        SkeletonAnimation::Timeline timeline{change, target};
        if (change == EChange::Show)
            timeline.names = ParseNames(keys);
        else
            timeline.keys = Keyframes(keys, shapes[static_cast<int>(change)]);
        LastUntil(timeline.names.empty() ? timeline.keys.Length() : timeline.names.back().time);
        Animation().timelines.push_back(std::move(timeline));
    }

    SkeletonData& m_data;
    std::string m_atlas;
    Shared<Skin> m_skin;
};

} // namespace

const Shared<Sprite>& Attachment::GetSprite() {
    // An unset `sprite` has not been looked up; a null one was looked up and not found. Keeping
    // the null means that the search and the error happen once.
    if (!sprite) {
        sprite = Sprite::Find(spritePath);
        if (!*sprite) Log::Error("The attachment \"{}\" finds no sprite \"{}\"", name, spritePath);
    }
    return *sprite;
}

Shared<Attachment> Skin::Find(int slot, std::string_view attachmentName) const {
    return attachments.Find([&](const auto& one) { return one->slot == slot && one->name == attachmentName; });
}

Shared<SkeletonData> SkeletonData::Parse(std::string_view name, std::string_view text) {
    auto data = MakeShared<SkeletonData>();
    SkeletonReader reader(*data);
    ReadStatements(name, text, [&](std::string_view line) { reader.ReadStatement(line); });
    if (data->bones.empty()) throw Error(Format("{}: there is no bone", name));
    return data;
}

int SkeletonData::FindBone(std::string_view boneName) const {
    return bones.FindIndex([&](const BoneData& bone) { return bone.name == boneName; });
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    return slots.FindIndex([&](const SlotData& slot) { return slot.name == slotName; });
}

Shared<Skin> SkeletonData::FindSkin(std::string_view skinName) const {
    return skins.Find([&](const auto& skin) { return skin->name == skinName; });
}

Shared<SkeletonAnimation> SkeletonData::FindAnimation(std::string_view animationName) const {
    return animations.Find([&](const auto& animation) { return animation->name == animationName; });
}

bool ParseValue(std::string_view text, Shared<SkeletonData>& value) {
    // Empty text is valid and means none. A name that finds nothing also leaves null, but returns
    // false.
    value = text.empty() ? nullptr : Assets::Find<SkeletonData>(text);
    return value || text.empty();
}

} // namespace Engine
