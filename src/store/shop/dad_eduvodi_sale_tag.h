#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"
#include "platform/live_ops_records.h"

namespace peel {

class Text;

/// The countdown on the shop's key packs while a key-collection event halves their price.
class DadEduvodiSaleTag : public Component {
 public:
  explicit DadEduvodiSaleTag(Ref<Text> durationText) : durationText(std::move(durationText)) {}

  /// Counts down to the end of that event.
  void SetupSaleTag(const OfferGroupInfo& group);
  void ResetSaleTag();
  bool HasGroup() const { return group.has_value(); }

 protected:
  void Update() override;

 private:
  Ref<Text> durationText;
  std::optional<OfferGroupInfo> group;
  /// What the text shows, so that it is only written when it changes.
  int64_t shownSeconds = -1;
};

}  // namespace peel
