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

    /// What the triangles drawn of a batch need of the standard shader, where they are only some of its own: a part
    /// of the screen painted again often shows plain pictures of one texture out of a batch that also holds glyphs,
    /// shapes, clips and three more textures. Those are shaded without glyphs and shapes, and with that texture alone,
    /// exactly as by the whole.
    struct Needs {
        /// Of the batch's features, those its drawn triangles use; the mask's cutoff counts as used.
        uint8_t features = 0;
        /// The one texture slot that they read, `NoSlot` when they read none, `AnySlot` when they read several.
        int slot = AnySlot;
    };
    static constexpr int NoSlot = -1, AnySlot = -2;

    /// Compiled at the first use. A material whose code is faulty is logged once and drawn with the standard shader.
    /// A material's own code gets the batch's whole shader, whatever the triangles need.
    /// Where the device can, one draw of it may paint several parts of a surface, each through its own scissor: see
    /// `SetPartEnds`. Every program is made so then, as one made otherwise may round some colours differently.
    /// `soleSlot`, if given, is told the slot that the program reads alone, which `Use` is to be given.
    static const Program& For(const DrawList::Batch& batch, const std::optional<Needs>& needs = std::nullopt,
                              int* soleSlot = nullptr);

    /// Each program linked so far, by its slots, features, sole slot and whether a material's code shades it: each
    /// costs the device memory, for accounts of where it goes.
    static List<std::string> Linked();

    /// Gives the device back each program that no draw has used in the last `unusedFrames` frames that drew anything:
    /// one compiled for a window that closed, or for a part of the screen that stopped changing, costs it a megabyte
    /// or more. A still screen, which draws nothing, keeps its programs: compiling several again at once would cost
    /// the frame that it begins to move in more than a frame's time. One asked for again is compiled anew from the
    /// same code, so it shades exactly as before. Returns how many went.
    static int ReleaseUnused(int unusedFrames = KeptUnusedFrames);
    /// Two seconds of drawing at the usual rate; compiling one again costs the frame that needs it a few milliseconds.
    static constexpr int KeptUnusedFrames = 120;
    /// Whether draws count as uses: a screenshot's do not, so that what a screen shows alone decides what stays.
    static void CountUses(bool counted);

    /// How many parts one draw may paint, each in its own scissor; 1 where the device cannot.
    static int MostParts();
    /// After `Use`: the triangles of the next draw belong to the parts in order, the part `k` ending before triangle
    /// `ends[k]`; all to the first when there are no ends.
    void SetPartEnds(const List<int>& ends) const;

    /// Makes it the current one, with the batch's textures and the material's values; a program that reads a slot
    /// alone reads the one that `For` named.
    void Use(const DrawList::Batch& batch, const Inputs& inputs, int soleSlot = AnySlot) const;

private:
    struct Uniform {
        std::string name;
        unsigned type;
        int location;
    };

    /// Throws the compiler's messages.
    Program(int slots, int features, int soleSlot, const std::string& code);

    unsigned m_name;
    int m_partEnds = -1;
    /// Of the frames that drew anything, the one of its last counted draw; long before any while there is none, so
    /// that a program that only a screenshot used goes at the next release.
    mutable int m_usedInDrawnFrame = std::numeric_limits<int>::min() / 2;
    /// What the uniform holds, so that a draw like the last sets nothing.
    mutable List<int> m_setEnds{-1};
    List<Uniform> m_uniforms;
};

} // namespace Engine
