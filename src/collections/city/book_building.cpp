/*
 * Keeps the level of each building in a book, sells upgrades, and drives the button that offers
 * them. The book holds the lists of upgrades, and a building reaches its own through its index in
 * the book. A level index of -1 means that nothing is built yet, and index k means that upgrade k
 * is in place. A change of level raises onLevelChanged, which the button passes on as its own
 * onChanged.
 */
#include "collections/city/book_building.h"

#include <algorithm>

#include "collections/city/building_controller.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "engine/ui/canvas.h"
#include "shell/sound_controller.h"

namespace peel {

// ---- The book

void BookBuilding::ReplaceCosts(std::span<const int> costs) {
  for (StickerSet& set : stickerSets) {
    // The shorter list sets the limit: with five upgrades and three costs, the first three change
    // and the other two keep theirs.
    const size_t count = std::min(set.stickerUpgrades.size(), costs.size());
    for (size_t level = 0; level < count; ++level) set.stickerUpgrades[level].cost = costs[level];
  }
}

StickerBuilding& BookBuilding::AddBuilding(Node& parent, std::vector<StickerUpgrade> levels) {
  // Taken before the push below, so it equals the position that the new entry will get. The
  // building is created before that entry exists, so its constructor must not ask for its
  // upgrades.
  const int index = static_cast<int>(stickerSets.size());
  StickerBuilding& building = parent.Add<StickerBuilding>(*this, index);
  stickerSets.push_back({std::move(levels), &building});
  return building;
}

// ---- A building

StickerBuilding::StickerBuilding(BookBuilding& book, int stickerIndexInBook)
    : book(&book), stickerIndexInBook(stickerIndexInBook) {}

std::span<const BookBuilding::StickerUpgrade> StickerBuilding::StickerUpgrades() const {
  return book->StickerSets()[static_cast<size_t>(stickerIndexInBook)].stickerUpgrades;
}

// With five upgrades, 9 becomes 4 and -3 becomes -1. Nothing is charged or paid out, and
// onLevelChanged is raised even if the level stays the same.
void StickerBuilding::SetStickerLevelIndex(int index) {
  const int top = static_cast<int>(StickerUpgrades().size()) - 1;
  stickerLevelIndex = std::clamp(index, -1, top);
  onLevelChanged.Raise();
}

// A building without upgrades counts as being at the top, since -1 >= -1. That keeps
// GetNextStickerUpgrade from reading an empty list.
bool StickerBuilding::IsMaxLevel() const {
  return stickerLevelIndex >= static_cast<int>(StickerUpgrades().size()) - 1;
}

const BookBuilding::StickerUpgrade* StickerBuilding::GetNextStickerUpgrade() const {
  if (IsMaxLevel()) return nullptr;
  return &StickerUpgrades()[static_cast<size_t>(stickerLevelIndex + 1)];
}

// Before the first upgrade this falls back to entry 0, so the list must not be empty.
const BookBuilding::StickerUpgrade& StickerBuilding::CurrentStickerUpgrade() const {
  return StickerUpgrades()[static_cast<size_t>(std::max(stickerLevelIndex, 0))];
}

bool StickerBuilding::CanUpgrade() const {
  const BookBuilding::StickerUpgrade* next = GetNextStickerUpgrade();
  return next && UserData::Money() >= BigInteger(next->cost);
}

void StickerBuilding::Upgrade() {
  if (!CanUpgrade()) return;
  // Copied now, because once the level has risen GetNextStickerUpgrade gives a later entry, or
  // null at the top.
  const int cost = GetNextStickerUpgrade()->cost;
  // The money, the new level and what the top level pays are saved together, before anyone
  // reports the upgrade or opens what it paid.
  Grant("a building's upgrade")
      .Take(Currency::Money, BigInteger(cost))
      .Give([this] {
        // Raised before the signals, so that listeners, and the test for the top level below, see
        // the new level.
        ++stickerLevelIndex;
        onLevelChanged.Raise();
        onUpgraded.Raise();
        UserData::AddBadges(1, true);
        const Ref<BuildingController> city = BuildingController::Instance();
        if (city) city->OnStickerUpgrade.Raise(*this);
        if (city && IsMaxLevel()) city->OnStickerAchievedMaxLevel(*this);
      })
      .Then([isMax = stickerLevelIndex + 1 >= static_cast<int>(StickerUpgrades().size()) - 1] {
        isMax ? SoundController::PlayUpgradeFinalSFX_Building()
              : SoundController::PlayUpgradeSFX_Building();
      })
      .Commit();
}

// Takes no money, adds no badge and does not raise onUpgraded; only the change of level is
// reported.
void StickerBuilding::SetToMaxLevel() {
  stickerLevelIndex = static_cast<int>(StickerUpgrades().size()) - 1;
  onLevelChanged.Raise();
}

// ---- Its button

void UpgradeStickerUIBuilding::Init(StickerBuilding& building) {
  // Must be set before the signal below is raised, since the methods that describe the button read
  // it.
  stickerBuilding = &building;
  building.onLevelChanged.Connect(this, [this] { onChanged.Raise(); });
  // Money matters as well as the level, because it decides whether the next upgrade can be paid
  // for.
  UserData::onMoneyChanged.Connect(this, [this] { onChanged.Raise(); });
  onChanged.Raise();
}

// At the top there is no next upgrade, so the cost of the last one is shown instead.
int UpgradeStickerUIBuilding::ShownCost() const {
  const BookBuilding::StickerUpgrade* next = stickerBuilding->GetNextStickerUpgrade();
  return next ? next->cost : stickerBuilding->CurrentStickerUpgrade().cost;
}

bool UpgradeStickerUIBuilding::IsShown() const { return !stickerBuilding->IsMaxLevel(); }

float UpgradeStickerUIBuilding::BarFill() const {
  // Five steps fill 0.95 of the bar, which leaves room for the pack at its end.
  return static_cast<float>(stickerBuilding->StickerLevelIndex() + 1) * 0.19f;
}

// At level index 1, indicators 0 and 1 are on and 2 is off. Those past the last upgrade are
// hidden, so a building may have fewer levels than the button has indicators.
UpgradeStickerUIBuilding::Indicator UpgradeStickerUIBuilding::IndicatorAt(int index) const {
  if (index > static_cast<int>(stickerBuilding->StickerUpgrades().size()) - 1) {
    return Indicator::Hidden;
  }
  return stickerBuilding->StickerLevelIndex() < index ? Indicator::Off : Indicator::On;
}

void UpgradeStickerUIBuilding::UpgradeSticker() {
  if (!stickerBuilding->CanUpgrade()) {
    if (const Ref<BuildingController> city = BuildingController::Instance()) {
      city->OnNeedMoney.Raise();
    }
    return;
  }
  stickerBuilding->Upgrade();
  onChanged.Raise();
  // Comes after Upgrade, so that the flag describes the level after the purchase.
  OnUpgrade.Raise(stickerBuilding->IsMaxLevel());
}

}  // namespace peel

namespace peel {

void StickerBuilding::SetSortingOrder(int order) { Canvas::Lift(GetNode(), order); }
void StickerBuilding::ResetSortingOrder() { Canvas::Lower(GetNode()); }
void UpgradeStickerUIBuilding::SetSortingOrder(int order) { Canvas::Lift(GetNode(), order); }
void UpgradeStickerUIBuilding::ResetSortingOrder() { Canvas::Lower(GetNode()); }

}  // namespace peel
