#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/rect.h"

/// Just enough reading of SVG text to splice drawings together; the rasteriser does the rest.
namespace peel::content {

/// One element: its attributes and whatever stands between its tags.
struct SvgElement {
  std::map<std::string, std::string> attributes;
  std::string_view content;

  std::string Text(const std::string& name, std::string_view fallback = "") const;

  /// The numbers of an attribute. Throws a ContentError unless there are exactly `count`.
  std::vector<float> Numbers(const std::string& name, size_t count) const;
};

/// A whole SVG file, ready to be placed inside another drawing.
struct Drawing {
  Rect viewBox;
  std::string markup;  ///< The root's children, in a group that has the root's styling.
  std::map<std::string, std::string> rootAttributes;

  /// Throws a ContentError when the text has no <svg> with a viewBox.
  static Drawing Parse(std::string_view svg);
};

/// The numbers of a list like "10 20, 30". Throws a ContentError on anything else.
std::vector<float> ParseNumbers(std::string_view text);

/// Moves the `opacity` of each shape that has only a fill or only a stroke into that paint. It
/// looks the same, and spares the rasteriser a page-sized layer for every such shape.
std::string WithOpacityInPaint(std::string_view markup);

/// Replaces every element called `tag`, which must not nest, keeping the text's line numbers.
std::string ReplaceElements(std::string_view markup, std::string_view tag,
                            const std::function<std::string(const SvgElement&)>& replace);

}  // namespace peel::content
