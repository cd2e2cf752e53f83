/*
 * Puts the paid books' cards in order and passes on which member-only book comes next. On start it
 * subscribes to unlocks, sorts the list and then updates the member cards; a later unlock repeats
 * only that update, so the order stands until SortBookUI is called again. Both steps search
 * inactive cards too, so a hidden card still gets its place and its updates.
 */
#include "menus/premium/premium_page_menu_ui.h"

#include <algorithm>
#include <tuple>

#include "core/player/user_data.h"
#include "menus/books/cards/mode_cards.h"
#include "shell/application/feature_flags.h"

namespace peel {
namespace {

constexpr std::array SortedLevelMode{&LevelMode::Member, &LevelMode::Premium, &LevelMode::Vip,
                                     &LevelMode::Custom};

/// Member-only books lead, the locked ones first, and placeholders come last.
auto SortKey(const Ref<BookUI>& card) {
  const LevelMode& mode = card->GetLevelMode();
  const bool isOwnedMemberBook =
      mode == LevelMode::Member && UserData::IsMemberOnlyLevelUnlocked(card->LevelNumber());
  // Modes are matched by address. One that isn't in the list gets rank 4, behind the four that
  // are.
  const auto modeRank = std::ranges::find(SortedLevelMode, &mode) - SortedLevelMode.begin();
  // Tuples compare from the left and false sorts before true, so a locked member book comes before
  // an owned one, and both before a premium book.
  return std::tuple(card->IsComingSoon(), modeRank, isOwnedMemberBook, card->LevelNumber());
}

}  // namespace

void PremiumPageMenuUI::OnStart() {
  UserData::onMemberOnlyLevelUnlocked.Connect(this, &PremiumPageMenuUI::UpdateBookMembers);
  SortBookUI();
  UpdateBookMembers();
  if (FeatureFlags::IsSubscriptionEnabled()) HideDadEduvodiBanner();
}

void PremiumPageMenuUI::HideDadEduvodiBanner() const {
  // The activator would bring it back at the event's next change.
  if (dadEduvodiBanner.activator) dadEduvodiBanner.activator->SetEnabled(false);
  if (dadEduvodiBanner.tile) dadEduvodiBanner.tile->SetActive(false);
}

void PremiumPageMenuUI::SortBookUI() const {
  auto cards = booksContent->FindAllInChildren<BookUI>(Search::IncludeInactive);
  std::ranges::stable_sort(cards, {}, SortKey);
  // Sending each card to the end in sorted order leaves the whole list sorted. The chest and then
  // the banner go to the front afterwards, so the banner ends up ahead of the chest.
  for (const Ref<BookUI>& card : cards) card->GetNode().SetAsLastSibling();
  premiumChest->SetAsFirstSibling();
  if (dadEduvodiBanner.tile) dadEduvodiBanner.tile->SetAsFirstSibling();
}

void PremiumPageMenuUI::UpdateBookMembers() const {
  int highestUnlocked = 0;
  for (int level = 1; level <= LevelMode::Member.Chapter().LevelCount(); ++level) {
    if (UserData::IsMemberOnlyLevelUnlocked(level)) highestUnlocked = level;
  }
  for (const auto& card : booksContent->FindAllInChildren<BookUIMember>(Search::IncludeInactive)) {
    // Gaps don't count: with books 1 and 4 unlocked the cards get 5, and with none unlocked they
    // get 1.
    card->UpdateVisibility(highestUnlocked + 1);
  }
}

}  // namespace peel
