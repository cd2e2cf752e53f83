#pragma once

#include <vector>

#include "content/books/book_source.h"
#include "content/books/number_placement.h"
#include "content/books/sticker_art.h"

namespace peel::content {

struct DrawnBackdrop {
  size_t page = 0;
  size_t layer = 0;  ///< 0 for the page's background.
  int sortingOrder = 0;
  Surface color;
  Surface lines;
  DistanceField shape;  ///< Of a layer.
};

struct DrawnSticker {
  int sortingOrder = 0;
  StickerArt art;
  NumberPlace number;
  Surface numbered;  ///< `art.white` with the number in it.
  Surface final;     // Of a sticker that opens a nested page.
  std::vector<Surface> rig;
  /// Of its rig and its final picture, which may reach beyond its own silhouette.
  std::vector<DistanceField> laterShapes;
};

/// How much of a page a picture of it shows.
enum class PageState {
  Numbered,  ///< As a level starts.
  Blank,     // The same without numbers.
  Finished,
};

/// Every picture of a book, each in the coordinates of the main or nested page that it lies on.
class DrawnBook {
 public:
  /// Throws a ContentError when some art is missing or a drawing is malformed.
  DrawnBook(const BookSource& source, const ArtLibrary& art);

  const BookSource& Source() const { return source; }
  const std::vector<DrawnBackdrop>& Backdrops() const { return backdrops; }
  const std::vector<DrawnSticker>& Stickers() const { return stickers; }

  /// Pixels to a point, chosen so that any book fits the game's texture memory.
  float StickerScale() const { return stickerScale; }
  float BackdropScale() const { return backdropScale; }

  /// What is wrong with the way the stickers lie; nothing for a good book.
  std::vector<std::string> Faults() const;

  /// Paints the main page (0) or a nested one into whatever part of it the surface shows.
  void Paint(size_t sheet, PageState state, Surface& surface) const;

 private:
  void ChooseScales();
  void AssignSortingOrders();
  void DrawBackdrop(DrawnBackdrop& backdrop) const;
  void DrawSticker(size_t index);
  void DrawNumber(size_t index);
  size_t SheetOf(const DrawnBackdrop& backdrop) const;
  bool Reveals(size_t index, size_t other) const;
  /// What may lie over a slot while it is empty, and the names of those things.
  std::vector<Cover> CoversOf(size_t index, std::vector<std::string>* names = nullptr) const;

  const BookSource& source;
  const ArtLibrary& art;
  float stickerScale = 1;
  float backdropScale = 1;
  std::vector<DrawnBackdrop> backdrops;
  std::vector<DrawnSticker> stickers;
};

}  // namespace peel::content
