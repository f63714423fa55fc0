#pragma once

#include <string_view>

namespace Zandrel {

/// Rows for a `WordListBook`. "shell" is both an item and a collection.
inline constexpr std::string_view SampleWords =
    "role\tAnna\nrole\tBen\nrole\tMr. Smith\nrole\tİda "
    "Ōno\neffect\train\neffect\tsnow\nvideo\tintro\nitem\tkey\nitem\tshell\n"
    "itemprop\tlove\nitemsign\tclue\nitemsearching\tdrawer\nitemcollect\tshell\nitemcollect\tstamps\navatarconfigname\t"
    "gown\n";

/// Twenty lines in the proportions of a real chapter, which can follow themselves.
inline constexpr std::string_view SampleScene = R"(* scene garden left (color: white time: 1)
* play music waltz
narrator : The Garden | The rain had stopped, and the paths shone under the lanterns.
Anna (smile) : I thought you had left with the others, Mr. Smith.
Mr. Smith : Not without saying good night... {Anna name}.
Anna (shy, 1.5) * think : He never calls me that. Something must have happened.
Ben (angry) * shout : There you are! We have been looking {* shake everywhere}
* + shake (1)
narrator : Neither of them moved. Somewhere behind the hedge, a door closed.
Ben : Well, which of us is it to be?
#option_walk
A. Walk back with Ben (cost: 20)
B. Stay a little longer (condition: Ben love >= 3)
A
* Ben love + 1
Ben (happy) : Take my arm, the steps are <color=#80a0ff>wet</color> tonight.
B
* Anna outfit gown
Mr. Smith (sad) : You will be missed inside.
* * *
)";

} // namespace Zandrel
