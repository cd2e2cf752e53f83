#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/json_reader.h"
#include "platform/local/local_services.h"
#include "support/engine_test.h"

namespace peel {

/// A test with an engine and every stand-in, on the default configuration.
class ServicesTest : public EngineTest {
 protected:
  ServicesTest() { Relaunch(); }

  /// Replaces the stand-ins by new ones on the same folders, with a JSON merge patch over the
  /// configuration.
  void Relaunch(std::string_view configPatch = "{}") {
    services.reset();
    // The stand-ins read their data as they start, also in a test with content of its own.
    const Files baked({.content = BuildPath("content"), .data = folder.Path("device")});
    services = std::make_unique<LocalServices>(
        LocalOptions{.deviceFolder = folder.Path("device"),
                     .remoteFolder = folder.Path("remote"),
                     .journalFile = folder.Path("journal.jsonl"),
                     .galleryFolder = folder.Path("device/gallery")},
        ConfigWith(configPatch));
  }

  static JsonReader ConfigWith(std::string_view patch) {
    return JsonReader::Load(SourcePath("config/default.json"))
        .Patched(JsonReader::Parse(patch, "patch"));
  }

  /// Makes a request and runs frames until it is answered. Throws if that takes a minute.
  template <class T, class Request>
  T AnswerOf(Request request) {
    const auto answer = std::make_shared<std::optional<T>>();
    request(Callback<T>::Unowned([answer](T value) { *answer = std::move(value); }));
    for (double waited = 0; !*answer; waited += FrameSeconds) {
      if (waited > 60) throw std::runtime_error("The request was never answered");
      RunFrames();
    }
    return std::move(**answer);
  }

  /// The "data" of each of the journal's lines for that service and event, oldest first.
  std::vector<JsonReader> Journaled(std::string_view service, std::string_view event) {
    std::vector<JsonReader> found;
    const std::string path = folder.Path("journal.jsonl");
    std::istringstream lines(files.Has(path) ? files.Read(path) : "");
    for (std::string line; std::getline(lines, line);) {
      const JsonReader entry = JsonReader::Parse(line, path);
      if (entry["service"].Text() == service && entry["event"].Text() == event) {
        found.push_back(entry["data"]);
      }
    }
    return found;
  }

  std::unique_ptr<LocalServices> services;
};

}  // namespace peel
