#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/event_data.h"

namespace peel {

/// A file with one line of JSON for each call that would have left the device. When it outgrows its
/// limit the older half is dropped.
class Journal {
 public:
  static constexpr uint64_t DefaultLimit = 8 << 20;

  explicit Journal(std::string path, uint64_t byteLimit = DefaultLimit);

  /// Never throws: a journal that cannot be written is logged once.
  void Write(std::string_view service, std::string_view event, const EventData& data = {});

 private:
  void DropOlderHalf();

  std::string path;
  EventData record;
  std::string line;
  uint64_t byteLimit;
  uint64_t size;
  bool hasComplained = false;
};

}  // namespace peel
