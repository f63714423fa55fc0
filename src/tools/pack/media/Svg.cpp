/*
 * Reworks SVG text as pugixml trees and draws it with librsvg. The functions that rework a drawing
 * take text and give text, so they can be chained in front of `Render`, which gives pixels. They
 * share one idea of a drawing's frame: `SizeOf` finds its size and `PinFrame` writes size and view
 * box out, which nesting and scaling rely on. Nodes are handles into their document, so whatever
 * outlives a document is copied or written out first.
 */
#include "tools/pack/media/Svg.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include "tools/pack/Xml.h"

namespace Pack {
namespace {

/// The attributes that say how a drawing is framed, as opposed to how it is painted or packed.
const List<std::string_view> FrameAttributes = {"x", "y", "width", "height", "viewBox", "preserveAspectRatio"};

// Reuses an attribute that is there, since appending would add a second one of the same name. When
// attributes are copied from two elements, the later copy therefore wins.
template <class T>
void SetAttribute(pugi::xml_node element, const char* name, T value) {
    (element.attribute(name) ? element.attribute(name) : element.append_attribute(name)).set_value(value);
}

void CopyAttributes(pugi::xml_node from, pugi::xml_node to, const List<std::string_view>& except) {
    for (const pugi::xml_attribute attribute : from.attributes())
        if (!except.Contains(attribute.name())) SetAttribute(to, attribute.name(), attribute.value());
}

void CopyChildren(pugi::xml_node from, pugi::xml_node to) {
    for (const pugi::xml_node child : from.children()) to.append_copy(child);
}

// A missing attribute reads as 0. Unless both sides are above 0, both come from the view box:
// width 50 alone with "0 0 200 100" gives 200 by 100.
Vec2 SizeOf(pugi::xml_node root) {
    const Vec2 size{root.attribute("width").as_float(), root.attribute("height").as_float()};
    if (size.x > 0 && size.y > 0) return size;
    if (!root.attribute("viewBox")) throw Error("a drawing needs a width and a height, or a viewBox");
    const List<float> box = Svg::ParseNumbers(root.attribute("viewBox").value(), {4});
    return {box[2], box[3]};
}

void SetSize(pugi::xml_node root, Vec2 size) {
    SetAttribute(root, "width", size.x);
    SetAttribute(root, "height", size.y);
}

/// Gives a drawing the frame it has anyway, so that it can be nested and scaled.
void PinFrame(pugi::xml_node root) {
    // A drawing with only width 64 and height 32 gets the view box "0 0 64 32", so a unit stays a
    // pixel. One with only a view box gets that box's width and height.
    const Vec2 size = SizeOf(root);
    SetSize(root, size);
    if (!root.attribute("viewBox")) SetAttribute(root, "viewBox", Concat("0 0 ", size.x, " ", size.y).c_str());
}

// Turns the `<include>` element itself into the container, so its own attributes, such as a
// position or a transform, stay in effect. With a width it becomes a nested `svg` that scales the
// drawing into its box; without one it is a group in the drawing's own units.
void Include(pugi::xml_node element, const std::string& text) {
    pugi::xml_document included;
    Xml::Parse(text, included);
    const pugi::xml_node root = included.document_element();
    if (element.attribute("width")) {
        // Must come before the view box is read, as the included root may have only a width and a
        // height.
        PinFrame(root);
        element.set_name("svg");
        SetAttribute(element, "viewBox", root.attribute("viewBox").value());
    } else {
        element.set_name("g");
    }
    element.remove_attribute("href");
    // The root's paint attributes go on an inner group, where they cannot overwrite those of the
    // including element.
    const pugi::xml_node group = element.append_child("g");
    CopyAttributes(root, group, FrameAttributes);
    CopyChildren(root, group);
}

bool IsSymbol(pugi::xml_node node) {
    return std::string_view(node.name()) == "symbol";
}

/// Only the symbols that are used come along, so that editing one sprite does not redraw the whole sheet.
void AddUsedSymbols(pugi::xml_node user, const Dict<std::string, pugi::xml_node>& symbols, pugi::xml_node defs) {
    for (const pugi::xpath_node use : user.select_nodes(".//use/@href | .//use/@xlink:href")) {
        const std::string id = Strings::Trim(use.attribute().value(), "#");
        // Leaves out ids that are no symbol of the sheet and symbols already copied. The second
        // test also ends the recursion when symbols use each other in a circle, which is why the
        // copy is made before the call below.
        if (!symbols.Contains(id) || defs.find_child_by_attribute("symbol", "id", id.c_str())) continue;
        defs.append_copy(symbols[id]);
        AddUsedSymbols(symbols[id], symbols, defs);
    }
}

// The sheet root's paint attributes come first and the symbol's own after them, so that the
// symbol's win.
std::string DrawingOf(pugi::xml_node symbol, const Dict<std::string, pugi::xml_node>& symbols) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("svg");
    CopyAttributes(symbol.parent(), root, FrameAttributes);
    CopyAttributes(symbol, root, {"id"});
    pugi::xml_node defs = root.append_child("defs");
    // What the sheet holds beside its symbols, gradients for instance, goes into `defs`, where it
    // can be referred to without being drawn.
    for (const pugi::xml_node shared : symbol.parent().children())
        if (!IsSymbol(shared)) defs.append_copy(shared);
    CopyChildren(symbol, root);
    // Searches the new root, so the symbol's content and the shared definitions must be in place
    // by now.
    AddUsedSymbols(root, symbols, defs);
    return Xml::Write(root);
}

[[noreturn]] void ThrowAndFree(GError* error) {
    // The text belongs to the error, so it is copied before the error is freed.
    const std::string message = error ? Strings::Trim(error->message) : "the drawing cannot be read";
    g_clear_error(&error);
    throw Error(message);
}

/// Cairo keeps a pixel as one number with alpha on top, which in memory is blue, green, red, alpha.
void SwapRedAndBlue(Bitmap& bitmap) {
    // One past the last row. This and the stride of four bytes a pixel in `Render` count on rows
    // that follow each other without gaps.
    uint8_t* const end = bitmap.Row(bitmap.Height());
    for (uint8_t* pixel = bitmap.Data(); pixel != end; pixel += 4) {
        const uint8_t blue = pixel[0];
        pixel[0] = pixel[2];
        pixel[2] = blue;
    }
}

} // namespace

std::string Svg::ExpandIncludes(const std::string& drawing,
                                const std::function<std::string(const std::string&)>& read) {
    if (!Strings::Contains(drawing, "<include")) return drawing;
    pugi::xml_document document;
    Xml::Parse(drawing, document);
    // The nodes are collected before the first is replaced, so an `<include>` in what `read`
    // returns is not expanded by this loop.
    for (const pugi::xpath_node found : document.select_nodes("//include")) {
        try {
            Include(found.node(), read(found.node().attribute("href").value()));
        } catch (const Error& error) {
            // Names the line of the `<include>` in the outer drawing, also when the fault lies in
            // the included one.
            throw LineError(Place().At(drawing, found.node().offset_debug()).line, error.what());
        }
    }
    return Xml::Write(document);
}

List<Svg::Symbol> Svg::SplitSheet(const std::string& sheet) {
    pugi::xml_document document;
    Xml::Parse(sheet, document);
    const auto lineOf = [&](pugi::xml_node node) { return Place().At(sheet, node.offset_debug()).line; };

    Dict<std::string, pugi::xml_node> symbols;
    for (const pugi::xml_node symbol : document.document_element().children("symbol")) {
        const std::string id = symbol.attribute("id").value();
        // `TryAdd` refuses an id that is taken, so a duplicate ends here as well as a missing one.
        if (id.empty() || !symbols.TryAdd(id, symbol))
            throw LineError(lineOf(symbol), "a symbol needs an id of its own");
    }
    List<Symbol> split;
    // Symbols with a "_" get no drawing of their own but remain in `symbols`, from where others
    // can pull them in.
    for (const auto& [id, symbol] : symbols)
        if (!id.starts_with('_')) split.push_back({id, DrawingOf(symbol, symbols), lineOf(symbol)});
    return split;
}

std::string Svg::Reframe(const std::string& drawing, std::string_view crop, std::string_view size) {
    pugi::xml_document source, result;
    Xml::Parse(drawing, source);
    const pugi::xml_node inner = source.document_element();
    // A nested `svg` without a size would fill the outer view box, and so the crop, instead of
    // keeping its own units.
    PinFrame(inner);
    const List<float> box =
        crop.empty() ? List<float>{0, 0, SizeOf(inner).x, SizeOf(inner).y} : ParseNumbers(crop, {4});
    // With a crop of "50,0,100,100" and no size the result is 100 by 100; with "50x50" the same
    // part is drawn at half scale.
    const List<float> sides = size.empty() ? List<float>{box[2], box[3]} : ParseNumbers(size, {2});

    pugi::xml_node outer = result.append_child("svg");
    // The new element takes over as the root, so these are copied up to it.
    for (const char* kept : {"border", "format", "root"})
        if (inner.attribute(kept)) outer.append_copy(inner.attribute(kept));
    SetSize(outer, {sides[0], sides[1]});
    SetAttribute(outer, "viewBox", Concat(box[0], " ", box[1], " ", box[2], " ", box[3]).c_str());
    // Scales both sides alike until the area is covered and cuts the excess evenly: a part of 200
    // by 100 shown at 100 by 100 loses 50 units left and right.
    SetAttribute(outer, "preserveAspectRatio", "xMidYMid slice");
    outer.append_copy(inner);
    return Xml::Write(outer);
}

std::string Svg::WithRootAttribute(const std::string& drawing, const std::string& name, const std::string& value) {
    pugi::xml_document document;
    Xml::Parse(drawing, document);
    SetAttribute(document.document_element(), name.c_str(), value.c_str());
    return Xml::Write(document);
}

Bitmap Svg::Render(std::string_view drawing) {
    pugi::xml_document document;
    Xml::Parse(drawing, document);
    const pugi::xml_node root = document.document_element();
    PinFrame(root);
    // SVG elements are recognised by their namespace, and the root that `Reframe` makes carries
    // none. The second one makes the prefix in `xlink:href` known.
    SetAttribute(root, "xmlns", "http://www.w3.org/2000/svg");
    SetAttribute(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    const std::string text = Xml::Write(root);

    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(void*)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
    if (!handle) ThrowAndFree(error);

    // Rounded up, so a width of 20.5 gives 21 pixels. The viewport below is the whole bitmap, so
    // the drawing is fitted to the rounded size.
    Bitmap bitmap(Numbers::Ceil(SizeOf(root).x), Numbers::Ceil(SizeOf(root).y));
    if (bitmap.IsEmpty()) throw Error("the drawing has no size");
    // Cairo draws straight into the bitmap's memory, so the surface has to be gone before the
    // pixels are changed below.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(bitmap.Data(), CAIRO_FORMAT_ARGB32, bitmap.Width(),
                                                                   bitmap.Height(), bitmap.Width() * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(bitmap.Width()), double(bitmap.Height())};
    const bool drawn = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    // Released before the result is looked at, so that a failure frees them too.
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    if (!drawn) ThrowAndFree(error);

    SwapRedAndBlue(bitmap);
    // Cairo stores colours already multiplied by alpha: full red at alpha 128 lies there as 128
    // and should come out as 255.
    bitmap.Unpremultiply();
    return bitmap;
}

List<float> Svg::ParseNumbers(std::string_view text, std::initializer_list<int> counts) {
    List<float> numbers;
    for (const std::string& word :
         Strings::SplitNonEmpty(Strings::Replace(Strings::Replace(text, ",", " "), "x", " "), ' ')) {
        const std::optional<float> number = Numbers::ParseFloat(word);
        if (!number) throw Error(Format("\"{}\" is not a number", word));
        numbers.push_back(*number);
    }
    // With several counts allowed, the message names the last of them.
    if (!List<int>(counts).Contains(numbers.Count()))
        throw Error(Format("\"{}\" should be {} numbers", text, *std::rbegin(counts)));
    return numbers;
}

} // namespace Pack
