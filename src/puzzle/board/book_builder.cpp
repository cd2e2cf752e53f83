/*
 * Turns a checked BookTemplate and its atlas into a tree of nodes. Pages come first, then comic
 * strips, then stickers, because a sticker needs the page it lies on and the page it opens. A last
 * pass numbers the slots, links stickers to those they reveal and copies nested stickers to their
 * pages. The builder lives only for one BuildBook call.
 */
#include "puzzle/board/book_builder.h"

#include "engine/assets/atlas.h"
#include "engine/physics/polygon_collider.h"
#include "puzzle/board/background.h"
#include "puzzle/board/board_look.h"
#include "puzzle/board/book.h"
#include "puzzle/board/book_template.h"
#include "puzzle/board/effects/moving_sticker_controller.h"
#include "puzzle/board/effects/sticker_animations.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/reveal/comic_strip_controller.h"
#include "puzzle/reveal/custom_nested_complete_controller.h"
#include "puzzle/reveal/reveal_controller.h"

namespace peel {
namespace {

class BookBuilder {
 public:
  BookBuilder(const BookTemplate& source, const Atlas& atlas) : source(source), atlas(atlas) {}

  // Expects a template that passed BookTemplate::Parse: pages.front() needs a page to exist, and
  // the reveal indexes are used as they stand.
  void Build(Node& root) {
    Book& mainBook = AddPage(root, source.pages.front());
    mainBook.bookData = {.borderWidth = source.borderWidth, .isMainBook = true};
    mainBook.content.highSortingOrder = source.highSortingOrder;
    for (size_t i = 1; i < source.pages.size(); ++i) AddNestedPage(root, source.pages[i]);
    for (const ComicStripTemplate& strip : source.comicStrips) {
      mainBook.content.comicStrips.push_back(AddStrip(root, strip));
    }

    std::vector<StickerSet>& sets = mainBook.stickerSets;
    for (const StickerTemplate& sticker : source.stickers) sets.push_back(AddSticker(sticker));
    // A separate pass, since a sticker reveals later ones: if sticker 0 reveals sticker 3, the
    // slot of 3 does not exist yet while 0 is being added.
    for (size_t i = 0; i < sets.size(); ++i) {
      const StickerTemplate& sticker = source.stickers[i];
      sets[i].stickerSlot->SetStickerIndex(static_cast<int>(i));
      for (const int hidden : sticker.stickersToReveal) {
        sets[i].stickersToReveal.push_back(mainBook.GetRelatedStickerSlot(hidden));
      }
      // Copied last so that the copy includes the reveal list. Positions differ between the books:
      // if only sticker 2 lies on page 1, it is entry 0 there and entry 2 in the main book.
      if (sticker.page != 0) Page(sticker.page).stickerSets.push_back(sets[i]);
    }
  }

 private:
  Book& Page(int index) const { return *pages.at(static_cast<size_t>(index)); }

  Book& AddPage(Node& node, const PageTemplate& page) {
    Book& book = node.Add<Book>();
    node.Add<PolygonCollider>(Rect::FromCenter(Vec2(0), page.size));
    node.Add<RevealController>();
    book.backgrounds = AddBackgrounds(node, page.backgrounds);
    // Pages are added in template order, the main one first, so position i here is page i of the
    // template.
    pages.push_back(&book);
    return book;
  }

  void AddNestedPage(Node& root, const PageTemplate& page) {
    Node& node = root.AddChild(page.name);
    node.SetActive(false);
    AddPage(node, page);
    if (page.completionStamp.empty()) return;
    SpriteRenderer& stamp =
        AddPicture(node, "stamp", atlas.Get(page.completionStamp), BoardOrder::NestedFrame);
    stamp.SetActive(false);
    node.Add<CustomNestedCompleteController>(stamp);
  }

  ComicStrip AddStrip(Node& root, const ComicStripTemplate& strip) {
    Node& node = root.AddChild(strip.section);
    node.Add<RevealController>();
    auto locked = AddBackgrounds(node, {strip.locked});
    auto complete = AddBackgrounds(node, strip.backgrounds);
    return {strip.section, strip.unlockAt,
            node.Add<ComicStripController>(std::move(locked), std::move(complete))};
  }

  std::vector<Ref<Background>> AddBackgrounds(Node& parent,
                                              const std::vector<BackgroundTemplate>& pictures) {
    std::vector<Ref<Background>> backgrounds;
    for (const BackgroundTemplate& picture : pictures) {
      const SpritePtr lines = atlas.Get(picture.spriteNone);
      SpriteRenderer& renderer = AddPicture(parent, "background", lines, picture.sortingOrder);
      Node& node = renderer.GetNode();
      node.SetLocalPosition(picture.position);
      backgrounds.emplace_back(
          node.Add<Background>(renderer, lines, atlas.Get(picture.spriteFullColored)));
    }
    return backgrounds;
  }

  StickerSet AddSticker(const StickerTemplate& sticker) {
    StickerSet set{.white = atlas.Get(sticker.white),
                   .outline = atlas.Get(sticker.outline),
                   .color = atlas.Get(sticker.color),
                   .isBuildSticker = sticker.isBuildSticker};
    set.customStickerUI = {set.outline, sticker.number};
    set.animatorController = MakeStickerAnimation(sticker.animation, set.color->Size());
    // Page 0 is the main page, which no sticker opens, so 0 stands for no nested book and `final`
    // stays unset.
    if (sticker.nestedBook != 0) {
      set.nestedBook = Page(sticker.nestedBook);
      set.final = atlas.Get(sticker.final);
    }

    Book& page = Page(sticker.page);
    // The node is named after the badge number, not the sticker index, and starts with the white
    // picture.
    SpriteRenderer& picture = AddPicture(page.GetNode(), "slot" + std::to_string(sticker.number),
                                         set.white, sticker.sortingOrder);
    Node& node = picture.GetNode();
    node.SetLocalPosition(sticker.position);
    set.collider = node.Add<PolygonCollider>(std::vector<Outline>{sticker.collider});
    // Off from the start: whatever tests for hits on the slot has to enable it first.
    set.collider->SetEnabled(false);
    set.stickerSlot =
        node.Add<StickerSlot>(picture, *set.collider, sticker.section, sticker.arrowOffset);
    set.stickerSlot->SetBookParent(page);
    if (sticker.isMoving) node.Add<MovingStickerController>(sticker.movingTargetPosition);
    if (!sticker.rig.empty()) set.customRig = AddRig(node, sticker.rig);
    return set;
  }

  Node& AddRig(Node& slot, const std::vector<RigPartTemplate>& parts) {
    Node& rig = slot.AddChild("rig");
    // The rig starts hidden, leaving the slot's own picture as the one shown.
    rig.SetActive(false);
    for (const RigPartTemplate& part : parts) {
      SpriteRenderer& picture = AddPicture(rig, "part", atlas.Get(part.sprite), part.sortingOrder);
      picture.GetNode().SetLocalPosition(part.position);
      // A null animation leaves the part still, without an Animator.
      if (auto animation = MakeStickerAnimation(part.animation, picture.Size())) {
        picture.GetNode().Add<Animator>(std::move(animation));
      }
    }
    return rig;
  }

  const BookTemplate& source;
  const Atlas& atlas;
  // Filled by AddPage and read through Page; the components belong to their nodes, so these
  // pointers are for use during Build only.
  std::vector<Book*> pages;
};

}  // namespace

void BuildBook(Node& node, const BookTemplate& book, const Atlas& atlas) {
  BookBuilder(book, atlas).Build(node);
}

}  // namespace peel
