#pragma once

#include "engine/base/ambient.h"
#include "platform/event_data.h"

namespace peel {

/// The customer-support desk.
class Support : public Ambient<Support> {
 public:
  virtual ~Support() = default;

  /// Opens the player's conversation, with diagnostics for the person who answers.
  virtual void ShowConversation(const EventData& config) = 0;
};

}  // namespace peel
