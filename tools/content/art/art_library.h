#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/art_set.h"
#include "content/art/lettering.h"
#include "content/art/surface.h"
#include "content/bake/fingerprint.h"

namespace peel::content {

/// A piece of art standing somewhere in a drawing.
struct Figure {
  std::string art;
  Vec2 foot{0};    ///< The middle of its lower edge.
  float size = 0;  // Its longer side.
  bool flip = false;
  float turn = 0;     // Degrees, clockwise.
  std::string color;  ///< For the parts of a prop that are painted in `currentColor`.
};

/// Everything that a drawing can borrow: the art set, our own props, the shared paints and the
/// font. It gives meaning to <put>, <scatter> and <letters> (see docs/books.md). Thread-safe.
class ArtLibrary {
 public:
  explicit ArtLibrary(const Path& contentFolder);

  const ArtSet& Set() const { return set; }
  const Lettering& Letters() const;

  /// The names of props and of the set's pictures that have `word` in them. "props" is every prop.
  std::vector<std::string> Search(std::string_view word) const;

  /// Adds `text`, and everything that it may borrow, to a job's fingerprint.
  void AddInputs(std::string_view text, Fingerprint& inputs) const;

  /// The rectangle that the figure fills.
  Rect Bounds(const Figure& figure) const;

  void Draw(const Figure& figure, Surface& surface) const;
  void Draw(std::string_view markup, Surface& surface) const;

 private:
  Drawing Resolve(const std::string& name, int nesting) const;
  Rect InkBounds(const Figure& figure, int nesting) const;
  std::string Place(const Figure& figure, int nesting) const;
  std::string Expand(std::string_view markup, int nesting) const;
  void DrawExpanded(std::string markup, Surface& surface) const;

  Path fontFile;
  ArtSet set;
  std::map<std::string, std::string> props;
  std::string paints;

  mutable std::mutex caches;
  mutable std::optional<Lettering> lettering;
  mutable std::map<std::pair<std::string, float>, Rect> inkByArtAndTurn;
};

}  // namespace peel::content
