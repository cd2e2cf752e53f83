#pragma once

#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/object.h"
#include "engine/base/signal.h"
#include "engine/base/worker.h"
#include "platform/event_data.h"
#include "platform/local/local_context.h"
#include "platform/local/state_file.h"

namespace peel {

/// Base of a local implementation of an outside service. It has a name and a mode that can be
/// switched ("ok", "slow", "fail" or one of its own), and answers after a delay as a network would.
class StandIn : public Object {
 public:
  /// Whether the network's mode applies as well as the stand-in's own.
  enum class Reach { Device, Network };

  static constexpr double OkSeconds = 0.05;
  static constexpr double SlowSeconds = 4;

  /// Stand-ins that share a name are switched together.
  StandIn(LocalContext& context, std::string name, Reach reach,
          std::vector<std::string> ownModes = {});
  /// Hands its machine what it was given, and waits for all of it.
  ~StandIn() override { HandOver(); }

  const std::string& Name() const { return name; }
  const std::string& Mode() const { return mode; }
  const std::vector<std::string>& Modes() const { return modes; }
  bool HasMode(std::string_view candidate) const;

  void SetMode(std::string_view newMode);

  /// Hands over what this frame gave it and waits for what it is doing away from the game's
  /// thread. The driver calls it after every frame and command, so that a kill finds the services
  /// where every run finds them.
  virtual void FinishWork() {
    HandOver();
    disk.AwaitAll();
  }

  bool IsFailing() const { return IsAffectedBy("fail"); }
  bool IsSlow() const { return IsAffectedBy("slow"); }

  /// The real seconds that an answer takes now.
  double Latency() const { return IsSlow() ? SlowSeconds : OkSeconds; }

  /// Raised when its own mode, or that of the network it needs, was switched.
  Signal<> onModeChanged;

 protected:
  /// Runs `work` on a later frame, unless this stand-in has gone by then.
  void After(double realSeconds, std::function<void()> work);
  void Later(std::function<void()> work) { After(Latency(), std::move(work)); }
  /// Runs `work` at the start of every frame from now on.
  void EachFrame(std::function<void()> work);

  /// Calls back with these values after the latency.
  template <class... Args>
  void Answer(Callback<Args...> callback, std::type_identity_t<Args>... values) {
    Later([callback = std::move(callback), values...] { callback(values...); });
  }

  /// Writes the service's state to its file on a thread of the stand-in's own, as the service's
  /// own machine would, in the order given; trouble is logged on the game's thread after the
  /// latency, and answered (empty when there was none) to whoever reads it then. The writes that
  /// a frame gives start once it is over, as a message leaves the phone after the frame that sent
  /// it, so the game's own steps on the disk in that frame all come first. The stand-in's end
  /// waits for every write.
  std::shared_future<std::string> SaveAway(const StateFile& file, std::string text);
  /// The trouble of a write that SaveAway gave, once it is done.
  std::string TroubleOf(const std::shared_future<std::string>& write);

  /// Writes a line to the journal under this stand-in's name.
  void Record(std::string_view event, const EventData& data = {}) const {
    context.journal.Write(name, event, data);
  }

  LocalContext& context;

 private:
  bool IsAffectedBy(std::string_view someMode) const;
  /// Gives the worker what waited for the end of the frame.
  void HandOver();

  std::string name;
  Reach reach;
  std::vector<std::string> modes;
  std::string mode = "ok";
  std::vector<std::function<void()>> untilTheFrameEnds;
  Worker disk;
};

}  // namespace peel
