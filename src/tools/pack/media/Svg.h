#pragma once

#include "engine/gfx/Bitmap.h"
#include "tools/pack/Faults.h"

/// Drawings, as SVG text. Faults are thrown.
namespace Pack::Svg {

struct Symbol {
    std::string name;
    std::string drawing;
    int line;
};

/// Replaces each `<include href="..."/>` by what `read` gives for that name.
std::string ExpandIncludes(const std::string& drawing, const std::function<std::string(const std::string&)>& read);
/// A drawing for each `<symbol>` of the root whose id does not begin with "_".
List<Symbol> SplitSheet(const std::string& sheet);
/// The part `crop` ("x,y,width,height") of a drawing, scaled to cover `size` ("WIDTHxHEIGHT"). Either may be empty.
std::string Reframe(const std::string& drawing, std::string_view crop, std::string_view size);
std::string WithRootAttribute(const std::string& drawing, const std::string& name, const std::string& value);

/// At the root's width and height, or else at the size of its view box.
Bitmap Render(std::string_view drawing);

/// Numbers between spaces, commas or "x"; their count must be one of `counts`.
List<float> ParseNumbers(std::string_view text, std::initializer_list<int> counts);

} // namespace Pack::Svg
