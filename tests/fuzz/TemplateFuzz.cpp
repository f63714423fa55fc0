/*
 * Builds a tree from arbitrary template text, steps the loop once over it, then resets the loop
 * for the next round.
 */
#include "engine/scene/Scene.h"
#include "engine/templates/Template.h"
#include "fuzz/Fuzz.h"

namespace Engine {

FUZZ_TARGET(Template, R"(<Dialog title="a"><Piece name="P" t="x"><Label text="{t}" color="$gold/40"/></Piece>
<Row repeat="2" margin="1 2" flex="1"><P t="{index}"/><Button id="b" style="primary" if="1"/></Row></Dialog>)") {
    Template("Fuzzed", input).Instantiate();
    Loop::Step();
    Loop::Reset();
}

} // namespace Engine
