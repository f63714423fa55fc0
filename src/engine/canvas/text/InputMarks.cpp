/*
 * Draws each stored box as one rectangle in the graphic's current colour.
 */
#include "engine/canvas/text/InputMarks.h"

#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(InputMarks)

void InputMarks::BuildMesh(Mesh& mesh) {
    for (const Rect& box : m_boxes) mesh.AddRect(box, {}, GetColor());
}

} // namespace Engine
