/*
 * Keeps a queue of unopened card packs as a string in the secure prefs. Add appends letters at the
 * back, and GiveAll takes one from the front and passes itself on as the callback, so the queue
 * empties pack by pack.
 */
#include "economy/free_prize/owed_packs.h"

#include <array>

#include "collections/gacha_collections_controller.h"
#include "collections/packs/gacha_pack.h"
#include "collections/packs/gacha_pack_so.h"
#include "collections/packs/gacha_reward_popup_ui_controller.h"
#include "core/player/grant.h"
#include "core/save/secure_prefs.h"

namespace peel::OwedPacks {
namespace {

// The save holds one letter for each pack, in order.
constexpr std::string_view Letters = "SML";
// Must keep the order of Letters, since an index into one is used for the other.
const std::array Kinds{&GachaPack::Small, &GachaPack::Medium, &GachaPack::Large};

// Letters that stand for no pack are dropped here, so GiveAll can look up each one without a
// check.
std::string Owed() {
  std::string owed = SecurePrefs::GetString(PrefsOwedPacks);
  std::erase_if(owed, [](char letter) { return Letters.find(letter) == Letters.npos; });
  return owed;
}

}  // namespace

// Two medium packs and then a small one append "MMS" to what is already owed. A negative amount
// counts as none; cast directly, it would become a huge length.
void Add(const RewardList& rewards) {
  std::string owed = Owed();
  for (const RewardPtr& reward : rewards) {
    const auto* packs = reward->As<RewardGachaPackSO>();
    if (!packs) continue;
    const auto kind = std::ranges::find(Kinds, &packs->Pack().PackType()) - Kinds.begin();
    owed.append(static_cast<size_t>(std::max(0, packs->Amount())),
                Letters.at(static_cast<size_t>(kind)));
  }
  SecurePrefs::SetString(PrefsOwedPacks, owed);
}

bool Any() { return !Owed().empty(); }

void GiveAll() {
  const std::string owed = Owed();
  if (owed.empty()) return;
  // The debt goes and the cards come in the same save.
  Grant("an owed card pack")
      .Give([&] {
        SecurePrefs::SetString(PrefsOwedPacks, owed.substr(1));
        GachaCollectionsController::Instance()->GivePack(
            *Kinds[Letters.find(owed.front())],
            {GachaRewardPopupUIController::Instance().Get(), GiveAll});
      })
      .Commit();
}

}  // namespace peel::OwedPacks
