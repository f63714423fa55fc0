#pragma once

#include "engine/gfx/Mesh.h"

/// Cuts parts off a mesh of picture triangles, for partly filled images.
namespace Engine::MeshCut {

/// Keeps what lies on the side of the line through `point` that `inward` points to.
void KeepSide(Mesh& mesh, Vec2 point, Vec2 inward);
/// Keeps a slice of pie. The angles are in degrees clockwise from the top, and the sweep is from 0 to 360.
void KeepSector(Mesh& mesh, Vec2 centre, float start, float sweep);

} // namespace Engine::MeshCut
