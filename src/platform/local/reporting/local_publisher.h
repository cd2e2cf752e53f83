#pragma once

#include <string>
#include <vector>

#include "platform/local/stand_in.h"
#include "platform/local/state_file.h"
#include "platform/publisher_service.h"

namespace peel {

/// Writes the game's analytics events to the journal and keeps the user record on the device,
/// written away from the game's thread as the publisher's library does on a thread of its own.
class LocalPublisher : public PublisherService, public StandIn {
 public:
  explicit LocalPublisher(LocalContext& context);

  bool IsInitialized() const override { return hasStarted && !IsFailing(); }
  void SendEvent(std::string_view name, const EventData& data) override;
  PublisherUserRecord UserRecord() const override;
  std::map<std::string, std::string> PackageVersions() const override;

 private:
  struct Purchase {
    std::string productId;
    double price = 0;
    DateTime time;
  };

  struct State {
    /// Without the purchase figures, and with the play time of earlier launches only.
    PublisherUserRecord record;
    std::vector<Purchase> purchases;
  };

  static State Parse(const std::string& text);
  void Save();
  void CountPurchase(const std::string& productId, double price);
  void CountImpression(LocalContext::AdFormat format, const std::string& creativeId,
                       double revenue);

  StateFile file;
  State state;
  double nextSaveTime = 0;
  bool hasStarted = false;
};

}  // namespace peel
