/*
 * Checks, as a plain table with no game booted, which widget an entry point shows for the current
 * offer group. The choice depends on the group's display flags, on whether it has loaded and on
 * the no-ads time left. A ladder gives way to no-ads time, while a collection does not.
 */
#include "store/offer_group/offer_group_entry_choice.h"

#include <gtest/gtest.h>

namespace peel {
namespace {

TEST(OfferGroupEntryChoiceTest, EachEntryPointShowsOnlyWhatItsGroupDisplays) {
  GameOfferGroup ladder;
  ladder.id = "ladder";
  // The ladder shows a popup and a floating button, but no shop slot.
  ladder.uiData = ProgressiveOfferUI{.displayFloatingButton = true, .displayOfferPopUp = true};
  GameOfferGroup collection;
  collection.id = "collection";
  // The collection shows a banner and a floating button, but no popup.
  collection.uiData = CollectionEventUI{.displayFloatingButton = true, .displayBanner = true};
  GameOfferGroup plain;
  // A group with no UI data has nothing to display, so even a loaded one gives None.
  plain.id = "plain";

  using Kind = OfferGroupWidgetKind;
  using Entry = OfferEntryPoint;
  struct Case {
    const GameOfferGroup* group;
    Entry entry;
    bool loaded;
    uint64_t noAdsLeft;
    Kind expected;
  };
  // Compare the floating button rows with 3600 left: the ladder gives None and the collection
  // still gives its own widget, although both have that flag on.
  const Case cases[] = {
      {&ladder, Entry::Popup, true, 0, Kind::ProgressiveOffer},
      {&ladder, Entry::FloatingButton, true, 0, Kind::ProgressiveOffer},
      {&ladder, Entry::ShopItem, true, 0, Kind::None},
      {&ladder, Entry::Popup, false, 0, Kind::None},
      {&ladder, Entry::Popup, true, 3600, Kind::None},
      {&ladder, Entry::FloatingButton, true, 3600, Kind::None},
      {&collection, Entry::ShopItem, true, 0, Kind::CollectionEvent},
      {&collection, Entry::FloatingButton, true, 3600, Kind::CollectionEvent},
      {&collection, Entry::Popup, true, 0, Kind::None},
      {&collection, Entry::ShopItem, false, 0, Kind::None},
      {&plain, Entry::Popup, true, 0, Kind::None},
      {nullptr, Entry::FloatingButton, true, 0, Kind::None},
  };
  for (const Case& c : cases) {
    std::optional<OfferGroupInfo> current;
    // A null group leaves the optional empty, which stands for no offer running. OfferGroupInfo
    // holds only a pointer, so the groups are locals that outlive the loop.
    if (c.group) current = OfferGroupInfo{.group = c.group, .runId = 1};
    EXPECT_EQ(ChooseOfferGroupWidget(current, c.entry, c.loaded, c.noAdsLeft), c.expected)
        << (c.group ? c.group->id : "none") << " entry " << static_cast<int>(c.entry) << " loaded "
        << c.loaded << " no-ads " << c.noAdsLeft;
  }
}

}  // namespace
}  // namespace peel
