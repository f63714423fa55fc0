#pragma once

#include <unordered_set>

#include "engine/assets/Assets.h"
#include "engine/core/Shared.h"
#include "engine/gfx/Bitmap.h"

namespace Engine {

/// A picture that can be drawn. It reaches the graphics device only when first drawn, so everything else works without
/// one. Texture coordinates run from (0, 0) at the lower left corner to (1, 1) at the upper right one.
/// It may be made and dropped on any thread, but is used on the main one.
class Texture : public Asset {
public:
    static constexpr EAssetKind Kind = EAssetKind::Picture;
    enum class EFormat { Rgba, OneChannel };

    /// All zero. A one-channel texture holds distance fields, or values for a shader, which finds them in red.
    Texture(int width, int height, EFormat format = EFormat::Rgba);
    ~Texture() override;

    static Shared<Texture> FromBitmap(const Bitmap& bitmap, std::string name = {});
    /// Keeps the PNG or JPEG and decodes it when first drawn. Empty unless the bytes begin as one; damage further on
    /// is logged at that time, and the texture stays clear.
    static Shared<Texture> FromEncoded(std::string bytes, std::string name = {});
    /// Like `FromEncoded`, but empty for any damage: for bytes that come from outside.
    static Shared<Texture> FromEncodedChecked(std::string bytes, std::string name = {});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return {float(m_width), float(m_height)}; }
    EFormat PixelFormat() const { return m_format; }
    /// The texture coordinates of a block of pixels.
    Rect UvOf(PixelRect area) const;

    /// Replaces a block with tightly packed rows, top row first, alpha straight. Throws when it does not lie inside.
    void Update(PixelRect area, const uint8_t* pixels);
    /// Without repeat, which is the default, coordinates are clamped. Without smoothing pixels show as squares.
    void SetRepeat(bool repeat);
    void SetSmooth(bool smooth);
    /// A copy of the picture; slow. One channel comes as opaque red.
    virtual Bitmap ReadPixels();

    /// For the drawing code: the device's name for the texture, which is uploaded if need be.
    unsigned DeviceName();
    bool IsUploaded() const { return m_deviceName != 0; }
    /// Whether every pixel was opaque when it was uploaded, and stayed so: then what shows it hides what lies below.
    bool IsOpaque() const { return m_opaque; }
    /// Where a large picture that is clear in places holds any colour, in texels from the lower left: rectangles of
    /// whole square cells, apart from each other, that hold every texel which is not clear, as the thin streaks of rain
    /// over a whole tile. Known from its upload on and grown by each change, or null where unknown: before the upload,
    /// for a picture that is opaque, small or drawn into, once it starts or stops repeating, and where the cells would
    /// make too many rectangles. `fine` asks for those of the finer cells, as for where the picture is laid magnified;
    /// where they would make too many, it gets the coarser ones.
    const List<PixelRect>* ColouredParts(bool fine = false);
    /// How the coloured parts lie along the rows, known with them: the tallest, and whether they come in order of their
    /// first rows, as they are found. A part that begins more than the tallest below a row does not reach it.
    struct PartRows {
        int tallest = 0;
        bool inOrder = true;
    };
    PartRows ColouredPartRows(bool fine = false) const { return CellsOf(fine).rows; }
    /// Where such a picture is surely opaque, in texels from the lower left: a few of the largest rectangles of whole
    /// cells whose every texel has full alpha, as a figure's body. Known and kept as `ColouredParts` is; empty where
    /// unknown or where none is large.
    const List<PixelRect>& OpaqueParts();
    bool Repeats() const { return m_repeat; }
    /// The side of the square cells, in texels.
    static constexpr int CellSide = 4;
    /// The side of the finer cells kept beside them. Where what changed is gathered in squares of 4 pixels, a picture
    /// laid magnified, as thin streaks over a tile at twice their size, is placed closer by these; laid smaller, they
    /// part its places into more rectangles for about as many pixels.
    static constexpr int FineCellSide = 2;
    /// What all uploaded textures take.
    static int64_t UploadedBytes();
    /// How many times a texture went to the device whole, as when first drawn or drawn again after it left: a screen
    /// left alone should send none.
    static int64_t UploadCount();
    /// One texture on the device, for accounts of where memory goes.
    struct Resident {
        std::string name;
        int width, height, bytes;
        /// How many frames ago it was last drawn.
        int unseenFrames;
        bool reloadable;
        /// The bytes of its file that it keeps beside it, to decode it again once it has left the device.
        int keptBytes;
    };
    /// Every texture on the device now, largest first.
    static List<Resident> Residents();
    /// Grows whenever the pixels of any texture may have changed, or one came or went: a picture drawn before it
    /// grew may show other pixels now.
    static uint64_t Revision();
    /// Any texture may have changed anywhere.
    static void Revise();
    /// This one changed, in these texels from the lower left or all over.
    void Revise(std::optional<PixelRect> texels);

    /// Where a texture changed. It may be gone by now, so it is only to be compared.
    struct Change {
        const Texture* texture;
        Vec2 size;
        std::optional<PixelRect> texels;
    };
    /// The changes since the last call, or none when some could not be placed.
    static std::optional<List<Change>> TakeChanges();

    /// Gives back the device's memory of each large picture decoded from its file and never changed since, that none
    /// of `shown` is and that was not drawn in the last `frames` frames, such as the pages of an atlas that only a
    /// closed window used. One that a destroyed image showed last goes at once, when it was not drawn since. Each is
    /// decoded again, to the same pixels, when next drawn. One under 4 MB that was drawn again sooner than it had
    /// waited unseen before it left waits three times `frames` from then on. Tells how many went.
    static int ReleaseUnshown(const std::unordered_set<const Texture*>& shown, int frames);
    /// Decodes a picture that is about to show on a worker, and sends it to the device once decoded, so that the frame
    /// that first draws it need not: decoding a cover of 970 by 1328 took that frame 15 to 18 ms, and its upload 5 to 6
    /// more, of which only the device's copy is left to the main thread. It then counts as drawn in the frame that sent
    /// it, and leaves the device again unseen as any other picture does. Nothing happens for a picture on the device
    /// already or without a file of its own, or where it was drawn, changed or dropped before its decoding ended.
    static void Prepare(const Shared<Texture>& texture);
    /// Tells that something which showed this picture is gone for good, as with the images of a closed window: unless
    /// it is drawn again first, it need not wait out the frames that `ReleaseUnshown` gives what may show again soon.
    void LetGo();
    /// Whether drawing a picture counts as showing it, as it does by default. A read-back such as a screenshot draws
    /// without counting, so that what only it brought back to the device may leave again as if it had not drawn.
    static void CountDrawing(bool counted);

    /// A large picture decoded from its file lets the file's bytes go once on the device, and reads them again from
    /// there when it leaves; if they are no longer the same, it stays.
    void KeepSource(ByteSource source) override;

protected:
    /// Decodes or unpacks its pixels and sends them to the device.
    virtual void Upload();
    /// Sends storage of its size to the device without pixels, where `Upload` finds none unpacked: it holds anything
    /// until drawn into.
    void SendStorage();
    bool HoldsPixels() const { return !m_pixels.empty(); }
    void Unload();
    void SetOpaque(bool opaque) { m_opaque = opaque; }
    /// What is drawn into it is not known here: it keeps no cells.
    void KeepNoCells() { m_keepsCells = false; }

private:
    int BytesPerPixel() const { return m_format == EFormat::Rgba ? 4 : 1; }
    int64_t ByteCount() const { return int64_t(m_width) * m_height * BytesPerPixel(); }
    Bitmap DecodeOrClear() const;
    /// Before it leaves the device: brings back the file's bytes that were let go, if any were. False when they are
    /// gone, and then it is to stay.
    bool ReadEncodedAgain();
    void Unpack();
    /// Sends the unpacked pixels to the device, or storage alone where there are none; `opaque` as they were found to
    /// be, when known.
    void Send(std::optional<bool> opaque);
    void DropFromDevice();
    /// The cells of one side: a bit a cell, row by row from the lower left, set where a texel in it may not be clear,
    /// empty where unknown; and the parts they give, once asked for.
    struct Cells {
        std::vector<uint64_t> bits;
        std::optional<List<PixelRect>> parts;
        PartRows rows;
        bool tooMany = false;

        void Clear() {
            bits.clear();
            parts.reset();
        }
    };
    void FindCells(const uint8_t* pixels);
    void AddCells(PixelRect area, const uint8_t* pixels);
    void ForgetCells();
    /// The parts of the cells of that side, found if need be; null where there are too many.
    const List<PixelRect>* PartsOf(Cells& cells, int side);
    /// The cells whose parts `ColouredParts(fine)` gives.
    const Cells& CellsOf(bool fine) const {
        return fine && m_fineCells.parts && !m_fineCells.tooMany ? m_fineCells : m_cells;
    }

    int m_width, m_height;
    EFormat m_format;
    bool m_repeat = false;
    bool m_smooth = true;
    bool m_samplingStale = true;
    bool m_opaque = false;
    bool m_keepsCells = true;
    /// Of `CellSide` and of `FineCellSide`, both known or both unknown.
    Cells m_cells, m_fineCells;
    /// Beside the coarser, a bit a cell set where every texel in it has full alpha.
    std::vector<uint64_t> m_opaqueCells;
    /// `OpaqueParts`, found with the coarser parts.
    List<PixelRect> m_opaqueParts;
    /// Until the upload the picture is in one of these. The pixels are as the device wants them: bottom row first and
    /// premultiplied, so that filtering leaves no dark fringes.
    std::string m_encoded;
    std::vector<uint8_t> m_pixels;
    unsigned m_deviceName = 0;
    /// Its file stays beside it, so that it may leave the device while unseen: in `m_encoded`, or, while it is on the
    /// device, where `m_source` reads it again.
    bool m_reloadable = false;
    ByteSource m_source;
    /// What the file held when it was decoded, so that bytes read again that differ are known.
    std::size_t m_sourceSize = 0;
    std::size_t m_sourceHash = 0;
    int m_drawnInFrame = 0;
    /// When it last left the device unseen, and how long it had gone unseen then.
    struct Left {
        int inFrame, unseenFrames;
    };
    std::optional<Left> m_left;
    /// It was drawn again soon after it left, and waits longer unseen before it leaves again.
    bool m_cameBack = false;
    bool m_preparing = false;
    int m_letGoInFrame = -1;
};

/// A picture's resource path. An empty text gives no texture.
bool ParseValue(std::string_view text, Shared<Texture>& value);

} // namespace Engine
