#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_reader.h"
#include "platform/local/local_context.h"

namespace peel {

/// Owns a stand-in for every outside service, so that the game runs with nothing else to start.
/// Needs the engine, and must outlive every scene.
class LocalServices {
 public:
  /// `config` is the whole merged configuration. A bad value in it throws a DataError.
  LocalServices(LocalOptions options, JsonReader config);
  ~LocalServices();

  /// Switches the stand-ins of that name. Throws std::invalid_argument, naming the choices, for an
  /// unknown service or mode.
  void SetMode(std::string_view name, std::string_view mode);

  /// The modes of each service, by its name.
  std::map<std::string, std::vector<std::string>> Modes() const;

  /// Waits for what every stand-in is doing away from the game's thread.
  void FinishWork();

  ServerClock& GetServerClock() { return context.serverClock; }
  Journal& GetJournal() { return context.journal; }

 private:
  struct StandIns;

  LocalContext context;
  std::unique_ptr<StandIns> standIns;
};

}  // namespace peel
