#pragma once

#include "game/kernel/Prelude.h"

// The fixed words of the story language. Scripts spell them as the enumerators are spelt.

namespace Zandrel {

enum class EFaceExpress {
    idle,
    smile,
    laugh,
    amazed,
    angry,
    shy,
    sad,
    cry,
    flirty,
    nervous,
    sad_ce,
    angry_ce,
    close_sad,
    close_angry,
    close_idle,
    close_nervous,
    close_shy,
    happy,
    surprise,
    surprised,
    wink,
    pleasure,
    confuse,
    confused,
    terror,
    fear,
    amazed_tied,
    idle_tied_l,
    shy_tied_l,
    glow,
    rolleye,
    snicker,
    count
};
ENUM_NAMES(EFaceExpress, idle, smile, laugh, amazed, angry, shy, sad, cry, flirty, nervous, sad_ce, angry_ce, close_sad,
           close_angry, close_idle, close_nervous, close_shy, happy, surprise, surprised, wink, pleasure, confuse,
           confused, terror, fear, amazed_tied, idle_tied_l, shy_tied_l, glow, rolleye, snicker, count)

enum class EDialog { normal, think, shout, important, count };
ENUM_NAMES(EDialog, normal, think, shout, important, count)

enum class EScenePos { left, right, middle, top, bottom, count };
ENUM_NAMES(EScenePos, left, right, middle, top, bottom, count)

enum class EActorStanding { player, npc };
ENUM_NAMES(EActorStanding, player, npc)

/// The title of a line that has none.
inline constexpr char NoTitle[] = "...";

/// The names that a script may write for an enumeration: all but the closing "count".
template <class Enum>
List<std::string> ScriptWordsOf() {
    List<std::string> words;
    for (std::string_view name : DescribeEnum(Enum()).names)
        if (name != "count") words.emplace_back(name);
    return words;
}

} // namespace Zandrel
