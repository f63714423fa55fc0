#pragma once

// `Particles` adds one of these to its node to be drawn. They are not registered, so a clone makes its own.

#include "engine/canvas/Graphic.h"
#include "engine/gfx/Renderer.h"
#include "engine/motion/particles/Particles.h"

namespace Engine {

class ParticleGraphic : public Graphic {
public:
    explicit ParticleGraphic(Ref<Particles> particles) : Graphic(false), m_particles(particles) {}

    void Draw(DrawList& list, Color tint) override {
        if (m_particles) DrawMesh(list, m_particles->BuildMesh(), tint * GetColor());
    }

private:
    Ref<Particles> m_particles;
};

class ParticleRenderer : public Renderer {
public:
    explicit ParticleRenderer(Ref<Particles> particles) : m_particles(particles) {}

    void Draw(DrawList& list) override {
        if (m_particles) list.Add(m_particles->BuildMesh(), OwnNode().WorldMatrix(), {}, SharedMaterial());
    }

private:
    Ref<Particles> m_particles;
};

} // namespace Engine
