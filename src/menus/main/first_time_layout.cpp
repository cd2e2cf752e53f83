/*
 * Rearranges the built menu for a player's first-time look. The linear look moves the book cards
 * and floating buttons to other parents and swaps the pages; the new-original look keeps the grid,
 * hides the other modes and starts the progression routine. Changes outside those two branches
 * apply to whatever look is passed. Call it once per built menu, because the button shift at the
 * end adds up.
 */
#include "menus/main/first_time_layout.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/grid_layout.h"
#include "menus/books/book_ui.h"
#include "menus/linear/new_original_linear_level_progression_ui.h"
#include "menus/main/menu_view.h"
#include "menus/tabs/menu_page.h"
#include "menus/tabs/menu_ui.h"

namespace peel {
namespace {

constexpr float TopButtonsRise = 11.17f;

// The new-original look.
constexpr float TightRowSpacing = 4;
constexpr float GridPageTop = 12;
constexpr float NormalPageTop = -35;

/// The last card goes first, since the list climbs from position 1 at its foot.
void MoveBooksToLinearProgressionPage(const MenuView& view) {
  // Counting down leaves the places of the cards still to be moved unchanged. Three cards arrive
  // in the order 3, 2, 1, which is the order LinearLevelProgressionUI::GetBookUIAtIndex relies on
  // when it mirrors its index.
  for (int position = view.contentNormal->ChildCount(); position > 0; --position) {
    Node& node = view.contentNormal->Child(position - 1);
    node.SetParent(*view.contentLinearLevel, Keep::LocalPose);
    BookUI& card = node.Get<BookUI>();
    card.SetIsSelectable(false);
    card.SetLinearLevelNumber(position);
  }
}

void MoveFloatingButtonsToTopRight(const MenuView& view) {
  // Moving a child takes it out of this parent, so child 0 is the next one each time and the
  // buttons keep their order.
  while (view.goNewFloatingButtons->ChildCount() > 0) {
    view.goNewFloatingButtons->Child(0).SetParent(*view.topRightFloatingButtonsParent,
                                                  Keep::LocalPose);
  }
  view.floatingShelf->SetActive(false);
}

void ApplyLinearLook(const MenuView& view) {
  MoveBooksToLinearProgressionPage(view);
  MoveFloatingButtonsToTopRight(view);
  view.goNonlinearLevelPage->SetActive(false);
  view.goLinearLevelPage->SetActive(true);
}

void SetTopOffset(Node& node, float top) {
  const Anchoring& anchoring = node.GetAnchoring();
  node.SetOffsets(anchoring.OffsetMin(), {anchoring.OffsetMax().x, top});
}

void ApplyNewOriginalLook(const MenuView& view) {
  view.scrollHomeModeSelection->SetActive(false);
  for (const Ref<MenuPage>& page :
       {view.pageHomePremium, view.pageHardMode, view.pageProgressMode, view.pageCompleteMode}) {
    page->SetActive(false);
  }
  // The spacing is set before the routine starts, since the routine works out its scroll offset
  // from the grid's row spacing.
  GridLayout& grid = view.contentNormal->Get<GridLayout>();
  grid.SetSpacing({grid.Spacing().x, TightRowSpacing});
  view.topBackgroundNewOriginal->SetActive(true);
  SetTopOffset(*view.goNonlinearLevelPage, GridPageTop);
  SetTopOffset(view.pageNormalMode->GetNode(), NormalPageTop);

  const auto progression = NewOriginalLinearLevelProgressionUI::Instance();
  progression->StartRoutine(progression->ScrollLinearLevelNewOriginalRoutine());
}

}  // namespace

void ApplyFirstTimeLayout(const MenuView& view, BookUILooks look) {
  view.collectionPageTabIndicator->SetActive(false);
  if (look == BookUILooks::LinearFTUE) ApplyLinearLook(view);
  if (look == BookUILooks::NewOriginal) ApplyNewOriginalLook(view);
  view.gachaCardCollectionTabIndicator->SetActive(true);
  for (const Ref<Node>& buttons : {view.topLeftButtonsParent, view.rightButtonsParent}) {
    buttons->SetAnchoredPosition(buttons->AnchoredPosition() + Vec2(0, TopButtonsRise));
  }
}

}  // namespace peel
