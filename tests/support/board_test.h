/*
 * Stands in for a level so that tests can work on a book alone. Open paints an atlas of flat
 * bitmaps, builds a book from a template and passes it to Host, which prepares it; the helpers for
 * strips, stickers and nested books act on that book, so one of the two has to come first. As the
 * BoardHost the fixture answers from plain fields, which a test can set or read, and the helpers
 * raise the host's events by hand at the points where play would.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/atlas.h"
#include "engine/assets/atlas_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "puzzle/board/background.h"
#include "puzzle/board/board_host.h"
#include "puzzle/board/board_scene.h"
#include "puzzle/board/book.h"
#include "puzzle/board/book_builder.h"
#include "puzzle/board/book_template.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/reveal/comic_strip_controller.h"
#include "support/empty_save.h"
#include "support/services_test.h"

namespace peel {

/// A page without a level around it: the test itself plays the part of the controller.
class BoardTest : public ServicesTest, public BoardHost {
 protected:
  BoardTest() {
    // Members are constructed before this body runs, so the EmptySave below already exists when
    // the user data starts.
    UserData::Initialize();
    Node& eye = scene.AddChild("camera");
    camera = eye.Add<Camera>(CameraController::DefaultZoomOutMax);
    eye.Add<CameraController>();
    AddBoardToLevel(scene);
  }

  // ---- Books of plain shapes: pages of 12 by 15, panels of 12 by 6, stickers of 2 by 3

  static BackgroundTemplate Backdrop(std::string name = "page", Vec2 position = Vec2(0)) {
    // The names must match sprites in the atlas. Open adds the pairs for "page" and "panel", so a
    // backdrop takes one of these two.
    return {name + "_lines", name + "_color", position};
  }
  static PageTemplate Page(std::string name) { return {std::move(name), {12, 15}, {Backdrop()}}; }
  // The collider spans -1 to 1 and -1.5 to 1.5, exactly the 2 by 3 picture around its centre.
  static StickerTemplate Sticker(Vec2 position, int page = 0) {
    return {.page = page,
            .position = position,
            .sortingOrder = 10,
            .white = "white",
            .outline = "outline",
            .color = "color",
            .collider = {{-1, -1.5f}, {1, -1.5f}, {1, 1.5f}, {-1, 1.5f}},
            .final = "final"};
  }

  void Open(const BookTemplate& source) {
    AtlasBuilder atlas;
    const auto add = [&](const char* name, int width, int height, Color32 fill) {
      // At one pixel per unit a bitmap's size in pixels is its size in the world, so the page of
      // 12 by 15 pixels fills the page of 12 by 15 units.
      atlas.Add(name, Bitmap(width, height, fill), {.pixelsPerUnit = 1});
    };
    add("page_lines", 12, 15, Paper);
    add("page_color", 12, 15, Painted);
    add("panel_lines", 12, 6, Paper);
    add("panel_color", 12, 6, Painted);
    add("white", 2, 3, Blank);
    // These three share one colour, so a rendered pixel shows that a sticker is there but not
    // which of its pictures it is.
    for (const char* name : {"outline", "color", "final"}) add(name, 2, 3, Art);
    const auto build = [&](Node& node) { BuildBook(node, source, *Atlas::Parse(atlas.Build())); };
    Host(Instantiate(build, scene, "Book").Get<Book>());
  }

  /// Sets a book up as a level does.
  void Host(Book& mainBook) {
    book = mainBook;
    // Nested books may be switched off, and they need setting up too, hence the search through
    // inactive nodes. Only the main book's own backgrounds are initialized with true.
    for (const auto& page : book->GetNode().FindAllInChildren<Book>(Search::IncludeInactive)) {
      page->Initialize();
      for (const auto& each : page->backgrounds) each->Initialize(page == book);
    }
    for (const StickerSet& set : book->stickerSets) {
      set.stickerSlot->SetSprites(set.outline, set.color);
      set.stickerSlot->SetAnimation(set.animatorController);
      set.stickerSlot->SetAnimationRig(set.customRig);
    }
    RunFrames();
  }

  void SetUpStrips() {
    // Each strip gets the slots of its own section between its setup and its first update, so that
    // the update already finds them.
    for (const ComicStrip& strip : book->content.comicStrips) {
      strip.comicStripController->SetupComicStrip(strip);
      for (const StickerSet& set : book->stickerSets) {
        if (set.stickerSlot->Section() != strip.section) continue;
        strip.comicStripController->AddStickerSlot(*set.stickerSlot);
      }
      strip.comicStripController->UpdateComicStripForFirstTime();
      strip.comicStripController->SetupComplete();
    }
  }

  StickerSlot& Slot(int index) const { return *book->GetRelatedStickerSlot(index); }
  StickerPiece& PickUp(int index) {
    return StickerPiece::Create(scene, Slot(index).OutlineSprite(), index);
  }

  /// Puts a sticker in its slot, as a saved level does.
  StickerPiece& Fill(int index) {
    StickerSlot& slot = Slot(index);
    StickerPiece& piece = PickUp(index);
    // Keeping the local pose makes the piece's position count from the slot instead of the scene.
    piece.GetNode().SetParent(slot.GetNode(), Keep::LocalPose);
    piece.SetSortingOrder(slot.GetSortingOrder());
    piece.SetStickerPieceOnFilled(slot.ColoredSprite());
    // Only a sticker that leads to a nested book keeps its collider.
    piece.SetIsColliderEnabled(static_cast<bool>(book->SetAt(index).nestedBook));
    slot.FillStickerSlot(piece);
    // The piece now shows the sticker, so the slot stops drawing.
    slot.DisableRenderer();
    ++placedCount;
    return piece;
  }

  /// The same in play.
  void Place(int index) {
    Fill(index);
    // Raised after Fill has counted the sticker, so a listener that asks PlacedStickersCount gets
    // the new number. Fill alone raises nothing.
    onPlacedStickersCountChanged.Raise(index);
  }

  void OpenNestedBook(int trigger) {
    openBook = book->SetAt(trigger).nestedBook;
    // The book is set as the current one and switched on before the event, so listeners already
    // find it through CurrentNestedBook.
    openBook->SetActive(true);
    onNestedBookOpened.Raise(trigger);
    RunFrames();
  }

  LevelTraits Traits() const override { return traits; }
  Ref<Book> MainBook() const override { return book; }
  Ref<Book> CurrentNestedBook() const override { return openBook; }
  void CloseNestedBook() override {
    // Needs an open nested book. Listeners can still reach it during the event, which carries 0
    // whichever sticker opened the book.
    onNestedBookClosed.Raise(0);
    // The exchange clears openBook first, so whatever runs as the book switches off finds no
    // nested book open.
    std::exchange(openBook, nullptr)->SetActive(false);
  }
  void SetIsNestedBookRevealing(bool value) override { isRevealing = value; }
  int PlacedStickersCount() const override { return placedCount; }
  int MaxPlacedStickersCount() const override { return static_cast<int>(book->stickerSets.size()); }
  // The holder is ignored: this is a single flag, and one unpause clears it however many pauses
  // came before.
  void PauseGame(const void*) override { isPaused = true; }
  void UnpauseGame(const void*) override { isPaused = false; }

  static constexpr Color32 Paper{200, 200, 200, 255};
  static constexpr Color32 Painted{0, 200, 0, 255};
  static constexpr Color32 Blank{255, 255, 255, 255};
  static constexpr Color32 Art{200, 0, 0, 255};

  EmptySave save;
  LevelTraits traits;
  Ref<Camera> camera;
  Ref<Book> book;
  Ref<Book> openBook;
  int placedCount = 0;
  bool isPaused = false;
  bool isRevealing = false;
};

}  // namespace peel
