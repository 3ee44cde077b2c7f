#pragma once

#include <string_view>

namespace engine {

/// What an SVG must be so that it is drawn as it is written. The drawing reads what it can and quietly gives up at
/// what it cannot, drawing less than the file says or nothing at all, so a picture passes only when all of it is
/// understood:
///
/// - XML in UTF-8, well formed: one `<svg>` root, every element closed in order, each attribute once and quoted, no
///   text between elements, nothing but comments and blank space outside the root.
/// - Only elements that are drawn: svg, g, defs, path, rect, circle, ellipse, line, polyline, polygon,
///   linearGradient, radialGradient and stop.
/// - Only attributes that are drawn, on the elements that draw them, each with a value of its kind: a number (with
///   "px" or "%"), numbers, path data, points, transforms, a colour ("#rgb" or "#rrggbb"), a paint (a colour, "none",
///   or "url(#id)" of a gradient in the file), or one of the words that a choice allows. The root also carries the
///   data- attributes of `Sprite`.
///
/// Throws a `ValueError` that names the line, the fault and the remedy.
void CheckSvg(std::string_view svg);

}  // namespace engine
