#include "engine/gfx/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include "engine/core/Workers.h"
#include "engine/gfx/device/Device.h"
#include "engine/scene/Loop.h"

namespace Engine {
namespace {

std::atomic<int64_t> s_uploadedBytes;
std::atomic<int64_t> s_uploadCount;
std::atomic<uint64_t> s_revision;

/// Kept on the main thread, which alone changes pictures on the device; a change on another counts as unplaced.
struct ChangeLog {
    List<Texture::Change> changes;
    bool placed = true;
} s_changes;
std::atomic<bool> s_changedElsewhere;
bool s_drawingCounted = true;

/// From this size a picture decoded from its file keeps the file, which takes a tenth of it or less, so that it may
/// leave the device while unseen. Pictures of a quarter to a whole megabyte that only a chapter's opening showed, as
/// a book's title or a strip of the lobby's atlas, had stayed on the device for good under a choice: 2.3 MB.
constexpr int64_t ReloadableFrom = 256 << 10;

/// A picture drawn again within as many frames as it had waited unseen before it left shows now and then, as a
/// character's figure while another speaks: it waits this many times as long from then on. Left after two seconds,
/// the layers of each figure of a dialogue were decoded and sent again at nearly every change of speaker where every
/// frame is drawn, as in a window.
constexpr int CameBackWaitFactor = 3;
/// A picture this large waits as any other however soon it came back: the stage's street at a choice, 8 MB, kept
/// through the longer wait, took a choice in a window to 205 MB.
constexpr int64_t CameBackWaitsUnder = 4 << 20;

/// The reloadable textures on the device. Textures may be dropped on any thread.
struct Reloadable {
    std::mutex mutex;
    std::unordered_set<Texture*> uploaded;
};
Reloadable& Reloadables() {
    static auto* reloadable = new Reloadable;
    return *reloadable;
}

/// Every texture on the device, reloadable or not, for `Residents`.
Reloadable& Uploaded() {
    static auto* uploaded = new Reloadable;
    return *uploaded;
}

[[maybe_unused]] const bool s_registeredTexture =
    Assets::RegisterDecoder(Texture::Kind, [](std::string_view name, std::string_view bytes) -> Shared<Asset> {
        return Texture::FromEncoded(std::string(bytes));
    });

void Premultiply(uint8_t* pixel, int count) {
    for (; count > 0; --count, pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = uint8_t((pixel[channel] * alpha + 127) / 255);
    }
}

/// Copies tightly packed rows into the device's form. `stride` is the length of a row of `to`, in pixels.
void CopyForDevice(const uint8_t* from, int width, int height, int bytesPerPixel, uint8_t* to, int stride) {
    const std::size_t rowBytes = std::size_t(width) * bytesPerPixel;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = to + std::size_t(height - 1 - y) * stride * bytesPerPixel;
        std::memcpy(row, from + y * rowBytes, rowBytes);
        if (bytesPerPixel == 4) Premultiply(row, width);
    }
}

bool AllOpaque(const uint8_t* pixels, std::size_t count) {
    for (std::size_t i = 3; i < 4 * count; i += 4)
        if (pixels[i] != 255) return false;
    return true;
}

/// From this many texels a picture with clear parts keeps which of its cells hold colour.
constexpr int64_t CellsFrom = 1 << 16;
/// Past so many rectangles, finding where each lands on the screen costs more than it spares.
constexpr int MostColouredParts = 1024;

/// A picture keeps so many of its largest opaque rectangles, each of at least so many cells: each is looked at for
/// every quad that shows the picture, each frame.
constexpr int MostOpaqueParts = 8;
constexpr int LeastOpaqueCells = 64;

/// The largest rectangles of set cells, in cells, one after another, each without the cells of those before.
List<PixelRect> LargestOpaqueParts(const std::vector<uint64_t>& bits, int columns, int rows) {
    List<PixelRect> parts;
    if (bits.empty()) return parts;
    std::vector<uint8_t> cells(std::size_t(columns) * rows);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) cells[cell] = (bits[cell / 64] >> (cell % 64)) & 1;
    std::vector<int> heights(std::size_t(columns) + 1);
    std::vector<int> rising;
    while (parts.Count() < MostOpaqueParts) {
        // The largest rectangle under the columns of set cells that end in each row, found with a stack of rising
        // heights.
        PixelRect best{};
        std::fill(heights.begin(), heights.end(), 0);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) heights[x] = cells[std::size_t(y) * columns + x] ? heights[x] + 1 : 0;
            rising.clear();
            for (int x = 0; x <= columns; ++x) {
                while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                    const int height = heights[rising.back()];
                    rising.pop_back();
                    const int left = rising.empty() ? 0 : rising.back() + 1;
                    if (int64_t(height) * (x - left) > int64_t(best.width) * best.height)
                        best = {left, y - height + 1, x - left, height};
                }
                rising.push_back(x);
            }
        }
        if (int64_t(best.width) * best.height < LeastOpaqueCells) break;
        parts.push_back(best);
        for (int y = best.y; y < best.y + best.height; ++y)
            std::fill_n(&cells[std::size_t(y) * columns + best.x], best.width, 0);
    }
    return parts;
}

GLenum DeviceFormat(Texture::EFormat format) {
    return format == Texture::EFormat::Rgba ? GL_RGBA : GL_RED;
}

} // namespace

Texture::Texture(int width, int height, EFormat format) : m_width(width), m_height(height), m_format(format) {
    if (width < 1 || height < 1 || width > Bitmap::MaxSide || height > Bitmap::MaxSide)
        throw Error(Format("A texture cannot be {} by {} pixels", width, height));
}

Texture::~Texture() {
    Unload();
}

Shared<Texture> Texture::FromBitmap(const Bitmap& bitmap, std::string name) {
    if (bitmap.IsEmpty()) return {};
    auto texture = MakeShared<Texture>(bitmap.Width(), bitmap.Height());
    texture->name = std::move(name);
    texture->m_pixels.resize(texture->ByteCount());
    CopyForDevice(bitmap.Data(), bitmap.Width(), bitmap.Height(), 4, texture->m_pixels.data(), bitmap.Width());
    return texture;
}

Shared<Texture> Texture::FromEncoded(std::string bytes, std::string name) {
    int width, height;
    if (!Bitmap::Measure(bytes, width, height)) return {};
    auto texture = MakeShared<Texture>(width, height);
    texture->name = std::move(name);
    texture->m_encoded = std::move(bytes);
    texture->m_reloadable = texture->ByteCount() >= ReloadableFrom;
    return texture;
}

Shared<Texture> Texture::FromEncodedChecked(std::string bytes, std::string name) {
    return FromBitmap(Bitmap::Decode(bytes), std::move(name));
}

Rect Texture::UvOf(PixelRect area) const {
    const float width = float(m_width), height = float(m_height);
    return {{area.x / width, 1 - (area.y + area.height) / height},
            {(area.x + area.width) / width, 1 - area.y / height}};
}

void Texture::Update(PixelRect area, const uint8_t* pixels) {
    if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 || area.width > m_width - area.x ||
        area.height > m_height - area.y)
        throw Error(Format("The update does not lie inside the texture '{}'", name));
    if (area.width == 0 || area.height == 0) return;
    // Its pixels are its own from now on, and stay on the device.
    if (std::exchange(m_reloadable, false)) {
        m_source = nullptr;
        if (IsUploaded()) {
            const std::lock_guard lock(Reloadables().mutex);
            Reloadables().uploaded.erase(this);
            std::string().swap(m_encoded);
        }
    }

    const int bottom = m_height - area.y - area.height;
    if (IsUploaded()) {
        std::vector<uint8_t> block(std::size_t(area.width) * area.height * BytesPerPixel());
        CopyForDevice(pixels, area.width, area.height, BytesPerPixel(), block.data(), area.width);
        m_opaque = m_opaque && AllOpaque(block.data(), std::size_t(area.width) * area.height);
        AddCells({area.x, bottom, area.width, area.height}, block.data());
        glBindTexture(GL_TEXTURE_2D, m_deviceName);
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, bottom, area.width, area.height, DeviceFormat(m_format),
                        GL_UNSIGNED_BYTE, block.data());
    } else {
        // The upload finds the cells again.
        ForgetCells();
        Unpack();
        uint8_t* corner = m_pixels.data() + (std::size_t(bottom) * m_width + area.x) * BytesPerPixel();
        CopyForDevice(pixels, area.width, area.height, BytesPerPixel(), corner, m_width);
    }
    Revise(PixelRect{area.x, bottom, area.width, area.height});
    Loop::MarkChanged();
}

void Texture::SetRepeat(bool repeat) {
    // Where a picture that repeated painted colour is not where it paints it now: the last frame's place of it can no
    // longer be told from its cells, which go until its next upload.
    if (std::exchange(m_repeat, repeat) != repeat) ForgetCells();
    m_samplingStale = true;
    Revise(std::nullopt);
    Loop::MarkChanged();
}

void Texture::SetSmooth(bool smooth) {
    m_smooth = smooth;
    m_samplingStale = true;
    Revise(std::nullopt);
    Loop::MarkChanged();
}

Bitmap Texture::ReadPixels() {
    if (!m_encoded.empty() && !IsUploaded()) return DecodeOrClear();
    Bitmap bitmap;
    if (IsUploaded()) {
        bitmap = Device::ReadTexture(m_deviceName, m_width, m_height);
    } else {
        bitmap = Bitmap(m_width, m_height, m_format == EFormat::Rgba ? Color::Clear() : Color::Black());
        const int channels = BytesPerPixel();
        const uint8_t* from = m_pixels.data();
        for (int y = m_height - 1; y >= 0 && !m_pixels.empty(); --y)
            for (int x = 0; x < m_width; ++x, from += channels) std::memcpy(bitmap.Row(y) + x * 4, from, channels);
    }
    bitmap.Unpremultiply();
    return bitmap;
}

unsigned Texture::DeviceName() {
    if (!IsUploaded()) Upload();
    if (s_drawingCounted) m_drawnInFrame = Time::FrameCount();
    if (std::exchange(m_samplingStale, false)) {
        glBindTexture(GL_TEXTURE_2D, m_deviceName);
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, m_repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, m_smooth ? GL_LINEAR : GL_NEAREST);
    }
    return m_deviceName;
}

int64_t Texture::UploadedBytes() {
    return s_uploadedBytes;
}

int64_t Texture::UploadCount() {
    return s_uploadCount;
}

List<Texture::Resident> Texture::Residents() {
    List<Resident> residents;
    {
        const std::lock_guard lock(Uploaded().mutex);
        for (const Texture* texture : Uploaded().uploaded)
            residents.push_back({texture->name, texture->m_width, texture->m_height, int(texture->ByteCount()),
                                 Time::FrameCount() - texture->m_drawnInFrame, texture->m_reloadable,
                                 int(texture->m_encoded.size())});
    }
    std::sort(residents.begin(), residents.end(),
              [](const Resident& a, const Resident& b) { return a.bytes > b.bytes; });
    return residents;
}

uint64_t Texture::Revision() {
    return s_revision;
}

void Texture::Revise() {
    ++s_revision;
    if (!Workers::IsMainThread()) {
        s_changedElsewhere = true;
        return;
    }
    s_changes = {{}, false};
}

void Texture::Revise(std::optional<PixelRect> texels) {
    ++s_revision;
    if (!Workers::IsMainThread()) {
        s_changedElsewhere = true;
        return;
    }
    if (!s_changes.placed) return;
    // Past a screenful of glyphs, pictures and films, painting all is as cheap as finding where they show.
    constexpr int MostKept = 256;
    if (s_changes.changes.Count() >= MostKept) return Revise();
    s_changes.changes.push_back({this, Size(), texels});
}

std::optional<List<Texture::Change>> Texture::TakeChanges() {
    ChangeLog taken = std::exchange(s_changes, {});
    if (!taken.placed || s_changedElsewhere.exchange(false)) return std::nullopt;
    return std::move(taken.changes);
}

int Texture::ReleaseUnshown(const std::unordered_set<const Texture*>& shown, int frames) {
    const std::lock_guard lock(Reloadables().mutex);
    int released = 0;
    for (auto it = Reloadables().uploaded.begin(); it != Reloadables().uploaded.end();) {
        Texture* const texture = *it;
        const bool goneSinceDrawn = texture->m_letGoInFrame >= texture->m_drawnInFrame;
        const int waits = texture->m_cameBack ? frames * CameBackWaitFactor : frames;
        if (shown.contains(texture) || (!goneSinceDrawn && Time::FrameCount() - texture->m_drawnInFrame <= waits)) {
            ++it;
            continue;
        }
        it = Reloadables().uploaded.erase(it);
        if (!texture->ReadEncodedAgain()) {
            // Its file changed or went: it keeps the pixels that it has.
            texture->m_reloadable = false;
            texture->m_source = nullptr;
            continue;
        }
        texture->DropFromDevice();
        texture->m_left = {Time::FrameCount(), Time::FrameCount() - texture->m_drawnInFrame};
        ++released;
    }
    return released;
}

void Texture::LetGo() {
    m_letGoInFrame = Time::FrameCount();
}

void Texture::CountDrawing(bool counted) {
    s_drawingCounted = counted;
}

void Texture::Unload() {
    if (!IsUploaded()) return;
    if (!m_reloadable) return DropFromDevice();
    const std::lock_guard lock(Reloadables().mutex);
    Reloadables().uploaded.erase(this);
    DropFromDevice();
}

void Texture::DropFromDevice() {
    // A texture dropped on another thread may meet the sweep of unseen ones: the second call finds nothing.
    if (!IsUploaded()) return;
    Device::Discard(Device::EObject::Texture, std::exchange(m_deviceName, 0), ByteCount());
    {
        const std::lock_guard lock(Uploaded().mutex);
        Uploaded().uploaded.erase(this);
    }
    m_opaque = false;
    s_uploadedBytes -= ByteCount();
    // A texture that is dropped shows nowhere any more; one still shown is uploaded again, and changes then.
    ++s_revision;
}

Bitmap Texture::DecodeOrClear() const {
    std::string fault;
    Bitmap bitmap = Bitmap::Decode(m_encoded, &fault);
    if (!bitmap.IsEmpty()) return bitmap;
    Log::Error("The picture '{}' is damaged: {}", name, fault);
    return Bitmap(m_width, m_height);
}

void Texture::KeepSource(ByteSource source) {
    // Without its bytes it cannot tell what the file must still hold.
    if (!m_reloadable || m_encoded.empty()) return;
    m_source = std::move(source);
    m_sourceSize = m_encoded.size();
    m_sourceHash = std::hash<std::string_view>{}(m_encoded);
    if (IsUploaded()) std::string().swap(m_encoded);
}

bool Texture::ReadEncodedAgain() {
    if (!m_encoded.empty() || !m_source) return true;
    std::optional<std::string> bytes = m_source(0, m_sourceSize);
    if (!bytes || bytes->size() != m_sourceSize || std::hash<std::string_view>{}(*bytes) != m_sourceHash) return false;
    m_encoded = std::move(*bytes);
    return true;
}

void Texture::Unpack() {
    m_pixels.resize(ByteCount());
    if (m_encoded.empty()) return;
    CopyForDevice(DecodeOrClear().Data(), m_width, m_height, 4, m_pixels.data(), m_width);
    if (!m_reloadable) std::string().swap(m_encoded);
}

void Texture::Upload() {
    Device::Open();
    Unpack();
    Send(std::nullopt);
}

void Texture::Prepare(const Shared<Texture>& texture) {
    if (!texture || texture->IsUploaded() || texture->m_preparing || texture->m_encoded.empty() ||
        !texture->m_pixels.empty() || texture->m_format != EFormat::Rgba)
        return;
    struct Prepared {
        std::vector<uint8_t> pixels;
        bool opaque = false;
    };
    texture->m_preparing = true;
    const int width = texture->m_width, height = texture->m_height;
    Workers::Compute<Prepared>(
        [bytes = texture->m_encoded, width, height] {
            // A damaged file is left to the upload, which logs it and shows the picture clear.
            const Bitmap bitmap = Bitmap::Decode(bytes);
            Prepared prepared;
            if (bitmap.Width() != width || bitmap.Height() != height) return prepared;
            prepared.pixels.resize(std::size_t(width) * height * 4);
            CopyForDevice(bitmap.Data(), width, height, 4, prepared.pixels.data(), width);
            prepared.opaque = AllOpaque(prepared.pixels.data(), std::size_t(width) * height);
            return prepared;
        },
        {Owner::None(), [kept = std::weak_ptr<Texture>(texture.Pointer())](Prepared prepared) {
             const std::shared_ptr<Texture> texture = kept.lock();
             if (!texture) return;
             texture->m_preparing = false;
             // Drawn or changed meanwhile: it is no longer needed, or no longer what it shows.
             if (prepared.pixels.empty() || texture->IsUploaded() || !texture->m_pixels.empty() ||
                 texture->m_encoded.empty())
                 return;
             Device::Open();
             texture->m_pixels = std::move(prepared.pixels);
             if (!texture->m_reloadable) std::string().swap(texture->m_encoded);
             texture->Send(prepared.opaque);
             texture->m_drawnInFrame = Time::FrameCount();
         }});
}

void Texture::SendStorage() {
    Device::Open();
    Send(false);
}

void Texture::Send(std::optional<bool> opaque) {
    const bool hasPixels = !m_pixels.empty();
    m_opaque = hasPixels && m_format == EFormat::Rgba &&
               (opaque ? *opaque : AllOpaque(m_pixels.data(), std::size_t(m_width) * m_height));
    ForgetCells();
    if (hasPixels) FindCells(m_pixels.data());
    glGenTextures(1, &m_deviceName);
    glBindTexture(GL_TEXTURE_2D, m_deviceName);
    glTexImage2D(GL_TEXTURE_2D, 0, m_format == EFormat::Rgba ? GL_RGBA8 : GL_R8, m_width, m_height, 0,
                 DeviceFormat(m_format), GL_UNSIGNED_BYTE, hasPixels ? m_pixels.data() : nullptr);
    std::vector<uint8_t>().swap(m_pixels);
    // On the device it needs its file only to leave again, and reads it from where it lies then.
    if (m_reloadable && m_source) std::string().swap(m_encoded);
    m_samplingStale = true;
    s_uploadedBytes += ByteCount();
    ++s_uploadCount;
    // A read-back, as a screenshot, brings it back without showing it.
    if (m_left && s_drawingCounted) {
        m_cameBack = m_cameBack ||
                     (Time::FrameCount() - m_left->inFrame <= m_left->unseenFrames && ByteCount() < CameBackWaitsUnder);
        m_left.reset();
    }
    {
        const std::lock_guard lock(Uploaded().mutex);
        Uploaded().uploaded.insert(this);
    }
    if (m_reloadable) {
        const std::lock_guard lock(Reloadables().mutex);
        Reloadables().uploaded.insert(this);
    }
    Revise(std::nullopt);
}

void Texture::ForgetCells() {
    m_cells.Clear();
    m_fineCells.Clear();
}

void Texture::FindCells(const uint8_t* pixels) {
    ForgetCells();
    m_opaqueCells.clear();
    if (!m_keepsCells || m_opaque || m_format != EFormat::Rgba || int64_t(m_width) * m_height < CellsFrom) return;
    const auto bitsFor = [&](int side) {
        const std::size_t cells = std::size_t((m_width + side - 1) / side) * ((m_height + side - 1) / side);
        return std::vector<uint64_t>((cells + 63) / 64, 0);
    };
    m_cells.bits = bitsFor(CellSide);
    m_fineCells.bits = bitsFor(FineCellSide);
    // Every cell is taken for opaque until a texel in it is found otherwise.
    m_opaqueCells.assign(m_cells.bits.size(), ~uint64_t(0));
    AddCells({0, 0, m_width, m_height}, pixels);
}

void Texture::AddCells(PixelRect area, const uint8_t* pixels) {
    static_assert(CellSide % FineCellSide == 0, "a cell is whole finer cells");
    if (m_cells.bits.empty()) return;
    m_cells.parts.reset();
    m_fineCells.parts.reset();
    const int columns = (m_width + CellSide - 1) / CellSide, fineColumns = (m_width + FineCellSide - 1) / FineCellSide;
    const auto set = [](std::vector<uint64_t>& bits, std::size_t cell) {
        bits[cell / 64] |= uint64_t(1) << (cell % 64);
    };
    for (int y = 0; y < area.height; ++y) {
        const uint8_t* row = pixels + std::size_t(y) * area.width * 4;
        const std::size_t cellRow = std::size_t((area.y + y) / CellSide) * columns;
        const std::size_t fineRow = std::size_t((area.y + y) / FineCellSide) * fineColumns;
        for (int x = 0; x < area.width;) {
            // The texels of the row that lie in one finer cell.
            const int end = std::min(area.width, (area.x + x) / FineCellSide * FineCellSide + FineCellSide - area.x);
            uint32_t any = 0;
            uint8_t alpha = 255;
            for (; x < end; ++x) {
                uint32_t texel;
                std::memcpy(&texel, row + std::size_t(x) * 4, 4);
                any |= texel;
                alpha &= row[std::size_t(x) * 4 + 3];
            }
            const std::size_t cell = cellRow + (area.x + end - 1) / CellSide;
            if (alpha != 255) m_opaqueCells[cell / 64] &= ~(uint64_t(1) << (cell % 64));
            // Premultiplied, a clear texel is all zero.
            if (!any) continue;
            set(m_cells.bits, cell);
            set(m_fineCells.bits, fineRow + (area.x + end - 1) / FineCellSide);
        }
    }
}

const List<PixelRect>* Texture::PartsOf(Cells& cells, int side) {
    if (cells.parts) return cells.tooMany ? nullptr : &*cells.parts;
    const int columns = (m_width + side - 1) / side, rows = (m_height + side - 1) / side;
    std::vector<uint8_t> set(std::size_t(columns) * rows);
    for (std::size_t cell = 0; cell < set.size(); ++cell) set[cell] = (cells.bits[cell / 64] >> (cell % 64)) & 1;
    List<PixelRect> parts;
    static_cast<std::vector<PixelRect>&>(parts) = JoinedRuns(set.data(), columns, rows);
    cells.tooMany = parts.Count() > MostColouredParts;
    if (cells.tooMany) parts.clear();
    for (PixelRect& part : parts)
        part = {part.x * side, part.y * side, std::min(part.width * side, m_width - part.x * side),
                std::min(part.height * side, m_height - part.y * side)};
    cells.rows = {};
    for (int i = 0; i < parts.Count(); ++i) {
        cells.rows.tallest = std::max(cells.rows.tallest, parts[i].height);
        cells.rows.inOrder = cells.rows.inOrder && (i == 0 || parts[i - 1].y <= parts[i].y);
    }
    cells.parts = std::move(parts);
    return cells.tooMany ? nullptr : &*cells.parts;
}

const List<PixelRect>* Texture::ColouredParts(bool fine) {
    if (m_cells.bits.empty() || !IsUploaded()) return nullptr;
    if (!m_cells.parts) {
        PartsOf(m_cells, CellSide);
        const int columns = (m_width + CellSide - 1) / CellSide, rows = (m_height + CellSide - 1) / CellSide;
        m_opaqueParts = LargestOpaqueParts(m_opaqueCells, columns, rows);
        for (PixelRect& part : m_opaqueParts)
            part = {part.x * CellSide, part.y * CellSide, std::min(part.width * CellSide, m_width - part.x * CellSide),
                    std::min(part.height * CellSide, m_height - part.y * CellSide)};
    }
    if (m_cells.tooMany) return nullptr;
    // Finer cells make no fewer parts: where even the coarser make too many, the picture counts as coloured all over.
    if (fine && PartsOf(m_fineCells, FineCellSide)) return &*m_fineCells.parts;
    return &*m_cells.parts;
}

const List<PixelRect>& Texture::OpaqueParts() {
    static const List<PixelRect> none;
    // Known only for the pixels on the device, as the coloured parts are.
    if (m_repeat || !IsUploaded()) return none;
    ColouredParts();
    return m_cells.parts ? m_opaqueParts : none;
}

bool ParseValue(std::string_view text, Shared<Texture>& value) {
    value = text.empty() ? nullptr : Assets::Find<Texture>(text);
    return value || text.empty();
}

} // namespace Engine
