/*
 * Edits SVG as plain text, by searching for tags and quotes rather than building a tree.
 * FindElement locates an opening tag and ReadOpeningTag collects its attributes; Drawing::Parse
 * uses them to turn a root element into a group, and ReplaceElements to swap elements for a
 * callback's text. Both pad their results with newlines so that a line number in the result is
 * also that of the source. Attribute values are taken as written, with entities left undecoded.
 */
#include "content/art/svg_text.h"

#include <algorithm>
#include <array>

#include "content/bake/content_error.h"
#include "content/bake/source_files.h"

namespace peel::content {
namespace {

constexpr size_t None = std::string_view::npos;

size_t CountLines(std::string_view text) { return std::ranges::count(text, '\n'); }

// Where the next element called `tag` starts, comments aside.
size_t FindElement(std::string_view markup, std::string_view tag, size_t from) {
  for (size_t at = markup.find('<', from); at != None; at = markup.find('<', at + 1)) {
    // The character after the name must end it, so a search for "g" does not stop at a "glyph"
    // element.
    const std::string_view rest = markup.substr(at + 1);
    if (rest.starts_with("!--")) {
      // Resumes after the comment's end, so that tags inside it are not found; an unclosed comment
      // ends the search.
      at = markup.find("-->", at);
      if (at == None) break;
    } else if (rest.starts_with(tag) && rest.find_first_of(" \t\r\n/>") == tag.size()) {
      return at;
    }
  }
  return None;
}

// Reads the attributes from `at` on and leaves it just past the opening tag.
SvgElement ReadOpeningTag(std::string_view markup, size_t& at) {
  SvgElement element;
  while (true) {
    // An equals sign means another attribute and a bracket means the end of the tag. Values are
    // skipped whole below, so a bracket inside quotes does not end the tag.
    const size_t stop = markup.find_first_of("=>", at);
    if (stop == None) throw ContentError("a tag is not closed");
    if (markup[stop] == '>') {
      at = stop + 1;
      return element;
    }
    // The value ends at the same kind of quote that opened it, so it may contain the other kind.
    const size_t open = markup.find_first_of("\"'", stop);
    const size_t close = open == None ? None : markup.find(markup[open], open + 1);
    if (close == None) throw ContentError("an attribute lacks its quotes");
    element.attributes[std::string(Trim(markup.substr(at, stop - at)))] =
        markup.substr(open + 1, close - open - 1);
    at = close + 1;
  }
}

// Names the root attributes that must not pass to the group; whatever else the root has is copied.
// The excluded ones can still be read from rootAttributes.
bool IsStyling(std::string_view attribute) {
  return attribute != "viewBox" && attribute != "width" && attribute != "height" &&
         attribute != "color" && !attribute.starts_with("xmlns") && !attribute.starts_with("data-");
}

bool HasOnePaint(std::string_view tag) {
  const auto has = [&](std::string_view text) { return tag.find(text) != None; };
  // The space after "line" keeps linearGradient out, while "poly" takes in both polygon and
  // polyline.
  const bool isShape =
      std::ranges::any_of(std::array{"<path", "<rect", "<circle", "<ellipse", "<poly", "<line "},
                          [&](const char* shape) { return tag.starts_with(shape); });
  // With both a fill and a stroke, separate opacities would let the fill show through the inner
  // half of the stroke. A tag that already has a fill or stroke opacity is left alone, since it
  // would end up with the attribute twice.
  return isShape && !has("-opacity") && (!has("stroke=") || has(R"(fill="none")"));
}

}  // namespace

std::string SvgElement::Text(const std::string& name, std::string_view fallback) const {
  const auto found = attributes.find(name);
  return found == attributes.end() ? std::string(fallback) : found->second;
}

std::vector<float> SvgElement::Numbers(const std::string& name, size_t count) const {
  std::vector<float> numbers = ParseNumbers(Text(name));
  // A missing attribute reads as empty text, so it is reported here as well.
  if (numbers.size() != count) {
    throw ContentError("{}=\"{}\" should be {} number(s)", name, Text(name), count);
  }
  return numbers;
}

Drawing Drawing::Parse(std::string_view svg) {
  size_t at = FindElement(svg, "svg", 0);
  // The last closing tag is the root's; an earlier one may belong to a nested svg.
  const size_t end = svg.rfind("</svg>");
  if (at == None || end == None) throw ContentError("there is no <svg> … </svg>");
  at += std::string_view("<svg").size();
  const SvgElement root = ReadOpeningTag(svg, at);
  const std::vector<float> view = root.Numbers("viewBox", 4);

  // The viewBox gives a corner and a size: "-12 -12 24 24" becomes the corners (-12, -12) and (12,
  // 12). The markup starts as an unfinished group tag, which the code below completes.
  Drawing drawing{
      {{view[0], view[1]}, {view[0] + view[2], view[1] + view[3]}}, "<g", root.attributes};
  if (drawing.viewBox.IsEmpty() || end < at) throw ContentError("the drawing is empty");
  for (const auto& [name, value] : root.attributes) {
    if (IsStyling(name)) drawing.markup += fmt::format(" {}=\"{}\"", name, value);
  }
  drawing.markup += fmt::format(">{}{}</g>", std::string(CountLines(svg.substr(0, at)), '\n'),
                                svg.substr(at, end - at));
  return drawing;
}

std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string& word : Split(text, " ,\t\r\n")) {
    const std::optional<float> number = ParseNumber(word);
    if (!number) throw ContentError("\"{}\" is not a number", word);
    numbers.push_back(*number);
  }
  return numbers;
}

std::string WithOpacityInPaint(std::string_view markup) {
  // The leading space keeps fill-opacity and the like from matching.
  constexpr std::string_view Attribute = " opacity=\"";
  std::string result;
  size_t done = 0;
  for (size_t at = markup.find(Attribute); at != None; at = markup.find(Attribute, at + 1)) {
    const size_t open = markup.rfind('<', at);
    const size_t start = at + Attribute.size();
    const size_t end = markup.find('"', start);
    if (open == None || end == None || at < done) continue;
    if (!HasOnePaint(markup.substr(open, markup.find('>', at) - open))) continue;
    // Sets both opacities, as the one for the absent paint has no effect: opacity="0.5" becomes
    // fill-opacity="0.5" stroke-opacity="0.5". Shapes that were skipped are copied along with the
    // text before this one.
    result += fmt::format(R"({0} fill-opacity="{1}" stroke-opacity="{1}")",
                          markup.substr(done, at - done), markup.substr(start, end - start));
    done = end + 1;
  }
  return result += markup.substr(done);
}

std::string ReplaceElements(std::string_view markup, std::string_view tag,
                            const std::function<std::string(const SvgElement&)>& replace) {
  const std::string closingTag = fmt::format("</{}>", tag);
  std::string result;
  size_t done = 0;
  // The search goes on from the source text after the element, so a replacement is not itself
  // searched for the tag.
  for (size_t start; (start = FindElement(markup, tag, done)) != None;) {
    result += markup.substr(done, start - done);
    try {
      done = start + 1 + tag.size();
      SvgElement element = ReadOpeningTag(markup, done);
      // ReadOpeningTag has left `done` just past the bracket, so a slash two characters back marks
      // an element without content.
      if (markup[done - 2] != '/') {
        const size_t close = markup.find(closingTag, done);
        if (close == None) throw ContentError("{} is missing", closingTag);
        // A view into the markup, not a copy, so the callback must not keep it beyond the markup's
        // life.
        element.content = markup.substr(done, close - done);
        done = close + closingTag.size();
      }
      std::string replacement = replace(element);
      // The replacement is forced onto one line and then given as many newlines as the element
      // had. One that spanned three lines is followed by two, so the text after it keeps its line
      // number.
      std::ranges::replace(replacement, '\n', ' ');
      result += replacement + std::string(CountLines(markup.substr(start, done - start)), '\n');
    } catch (const ContentError& error) {
      throw ContentError("<{}> on line {}: {}", tag, CountLines(markup.substr(0, start)) + 1,
                         error.what());
    }
  }
  return result += markup.substr(done);
}

}  // namespace peel::content
