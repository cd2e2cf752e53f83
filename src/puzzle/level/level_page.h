#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "puzzle/board/book.h"

namespace peel {

class StickerPiece;

/// The books of a level and their slots. A sticker's index is its place in the main book's sets.
class LevelPage {
 public:
  explicit LevelPage(Stage& stage);

  /// Spawns a stage file. Throws when it is damaged or has no main book.
  void Load(std::string_view stageFile);
  /// The last main book below the stage, or empty.
  Ref<Book> FindMainBook() const;

  // ---- Set-up, in this order

  /// Finds the books and raises the nested ones above the main page. Only the first call counts.
  void SetupBook();
  /// Frames the page with new children of `parent`.
  void SetBackgroundBorder(Node& parent);
  /// Gives the next sticker's slot its index and pictures.
  StickerSlot& AddSlot();
  void SetupBookComicStrips();
  /// `numbers` count from 1.
  void SetupSecretGifts(std::span<const int> numbers);
  void SetupBackground();

  // ---- Books

  /// Empty until the set-up.
  Ref<Book> MainBook() const { return mainBook; }
  const std::vector<Ref<Book>>& BookList() const { return bookList; }
  /// The books that open from a sticker which the player places.
  const std::vector<Ref<Book>>& NestedBookList() const { return nestedBooks; }
  bool HasComicStrips() const { return !mainBook->content.comicStrips.empty(); }
  const std::vector<Ref<Background>>& ComicStripBackgrounds() const {
    return comicStripBackgrounds;
  }
  const std::vector<Ref<SpriteRenderer>>& BorderList() const { return borderList; }
  int GetHighSortingOrder() const { return mainBook ? mainBook->content.highSortingOrder : 0; }

  // ---- Stickers. An index that the book does not have throws.

  int StickerCount() const { return static_cast<int>(mainBook->stickerSets.size()); }
  int BuildStickersCount() const;
  const StickerSet& Set(int index) const { return mainBook->SetAt(index); }
  StickerSlot& Slot(int index) const;
  /// The slots added so far.
  const std::vector<Ref<StickerSlot>>& Slots() const { return stickerSlotsList; }
  /// The piece that lies on a slot, filled or not; null when there is none.
  StickerPiece* PieceOn(int index) const;
  bool IsOnMainPage(int index) const;
  bool IsFieldEmpty() const;

  /// Has every slot show its coloured picture, or nothing.
  void SetStickerSlotsToColored(bool isColored) const;
  /// Shows the main page finished.
  void ColorAtOnce() const;

 private:
  void SetupNestedBook(Book& book) const;

  Ref<Stage> stage;
  Ref<Book> mainBook;
  std::vector<Ref<Book>> bookList;
  std::vector<Ref<Book>> nestedBooks;
  std::vector<Ref<StickerSlot>> stickerSlotsList;
  std::vector<Ref<Background>> comicStripBackgrounds;
  std::vector<Ref<SpriteRenderer>> borderList;
};

}  // namespace peel
