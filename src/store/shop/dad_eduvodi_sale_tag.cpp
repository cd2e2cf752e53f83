/*
 * Keeps its own copy of the offer group and turns the seconds that live-ops reports into text;
 * without a group, an update does nothing.
 */
#include "store/shop/dad_eduvodi_sale_tag.h"

#include "engine/ui/text.h"
#include "platform/live_ops.h"
#include "store/live_ops/time_utils.h"

namespace peel {

void DadEduvodiSaleTag::SetupSaleTag(const OfferGroupInfo& newGroup) {
  group = newGroup;
  // Forgets the old group's number, so the new group's time is written even when it is equal.
  shownSeconds = -1;
  Update();
}

void DadEduvodiSaleTag::ResetSaleTag() {
  group.reset();
  shownSeconds = -1;
  durationText->SetText("");
}

void DadEduvodiSaleTag::Update() {
  if (!group) return;
  const int64_t seconds = LiveOps::Get().SecondsLeftBeforeDeactivation(*group);
  if (seconds == shownSeconds) return;
  shownSeconds = seconds;
  durationText->SetText(TimeUtils::CustomFormatTime(seconds));
}

}  // namespace peel
