#pragma once

#include "engine/gfx/DrawList.h"

namespace Engine {

/// A shader compiled for just what one kind of batch needs.
class Program {
public:
    struct Inputs {
        Rect view;
        /// The width of a pixel in the world.
        float pixel;
        int pass;
    };

    /// Compiled at the first use. A material whose code is faulty is logged once and drawn with the standard shader.
    static const Program& For(const DrawList::Batch& batch);

    /// Makes it the current one, with the batch's textures and the material's values.
    void Use(const DrawList::Batch& batch, const Inputs& inputs) const;

private:
    struct Uniform {
        std::string name;
        unsigned type;
        int location;
    };

    /// Throws the compiler's messages.
    Program(int slots, int features, const std::string& code);

    unsigned m_name;
    List<Uniform> m_uniforms;
};

} // namespace Engine
