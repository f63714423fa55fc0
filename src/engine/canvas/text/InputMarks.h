#pragma once

#include "engine/canvas/Graphic.h"

namespace Engine {

/// The selection or the caret of an `Input`: plain rectangles in its label's space.
class InputMarks : public Graphic {
public:
    InputMarks() : Graphic(false) {}

    void SetBoxes(const List<Rect>& boxes) { Change(m_boxes, boxes); }

protected:
    void BuildMesh(Mesh& mesh) override;

private:
    List<Rect> m_boxes;
};

} // namespace Engine
