/*
 * Turns the text of a clip file into a `ClipSet`, one statement a line. `ClipSet::Parse` opens a
 * clip at each "clip" line, and event and track lines go to the clip opened last, so their order
 * in the file matters. A heading's length is only the least one: tracks and events stretch it.
 * Which clip follows which is checked at the end, once all names are known.
 */
#include "engine/motion/AnimationClip.h"

namespace Engine {
namespace {

using EProperty = AnimationClip::EProperty;

[[maybe_unused]] const bool s_registeredAnimationClip = Assets::RegisterDecoder(
    ClipSet::Kind,
    [](std::string_view name, std::string_view text) -> Shared<Asset> { return ClipSet::Parse(name, text); });

// This has to agree with what `Animator::ShowTrack` reads: a pair fills x and y, a colour all four
// components, and a number only x.
Keyframes::EShape ShapeOf(EProperty property) {
    switch (property) {
        case EProperty::Position:
        case EProperty::Offset:
        case EProperty::Scale:
        case EProperty::Size: return Keyframes::EShape::Pair;
        case EProperty::Color: return Keyframes::EShape::Color;
        default: return Keyframes::EShape::Number;
    }
}

Shared<AnimationClip> ReadHeading(std::string_view text) {
    auto clip = MakeShared<AnimationClip>();
    clip->name = TakeWord(text);
    if (clip->name.empty()) throw Error("a clip needs a name");
    StatementOptions options(text);
    clip->loop = options.Flag("loop");
    clip->automatic = options.Flag("auto");
    options.Read("length", clip->length);
    options.Read("then", clip->next);
    // This comes after the reads, as it throws for an option that none of them took, such as a
    // misspelt one.
    options.Finish();
    return clip;
}

void ReadTrack(AnimationClip& clip, std::string_view path, std::string_view text) {
    const std::string_view propertyName = TakeWord(text);
    const auto property = ParseEnum<EProperty>(propertyName, true);
    if (!property) throw Error(Format("there is no property \"{}\"", propertyName));

    AnimationClip::Track track{std::string(path), *property};
    // `Active` gets Step as its usual ease. With a linear one, a track from 0 to 1 would soon be
    // at 0.01, and `ShowTrack` takes anything but 0 as active.
    if (*property == EProperty::Sprite)
        track.names = ParseNames(text);
    else
        track.keys = Keyframes(*property == EProperty::Active ? Concat("Step ", text) : text, ShapeOf(*property));
    // With "length=1" and a last key at 1.5 the clip lasts 1.5; with "length=2" it stays 2.
    clip.length = std::max(clip.length, track.names.empty() ? track.keys.Length() : track.names.back().time);
    clip.tracks.push_back(std::move(track));
}

} // namespace

Shared<ClipSet> ClipSet::Parse(std::string_view name, std::string_view text) {
    auto set = MakeShared<ClipSet>();
    ReadStatements(name, text, [&](std::string_view line) {
        const std::string_view word = TakeWord(line);
        if (word == "clip") {
            const auto clip = ReadHeading(line);
            if (set->Find(clip->name)) throw Error(Format("there are two clips \"{}\"", clip->name));
            return set->clips.push_back(clip);
        }
        if (set->clips.empty()) throw Error("\"clip NAME\" must come first");
        AnimationClip& clip = *set->clips.back();
        if (word != "event") return ReadTrack(clip, word, line);
        AddEvent(clip.events, line);
        clip.length = std::max(clip.length, clip.events.back().time);
    });
    if (set->clips.empty()) throw Error(Format("{}: there is no clip", name));
    for (const auto& clip : set->clips)
        if (!clip->next.empty() && !set->Find(clip->next))
            throw Error(Format("{}: there is no clip \"{}\" to follow \"{}\"", name, clip->next, clip->name));
    return set;
}

Shared<AnimationClip> ClipSet::Find(std::string_view clipName) const {
    return clips.Find([&](const auto& clip) { return clip->name == clipName; });
}

// An empty text succeeds with null. A path that gives no set leaves null as well, but answers
// false.
bool ParseValue(std::string_view text, Shared<ClipSet>& value) {
    value = text.empty() ? nullptr : Assets::Find<ClipSet>(text);
    return value || text.empty();
}

} // namespace Engine
