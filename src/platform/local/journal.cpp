/*
 * Appends events as lines of JSON to a file, and drops the older ones when the next line would
 * pass the byte limit.
 */
#include "platform/local/journal.h"

#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace peel {

Journal::Journal(std::string path, uint64_t byteLimit)
    : path(std::move(path)), byteLimit(byteLimit), size(Files::Get().SizeOf(this->path)) {}

void Journal::Write(std::string_view service, std::string_view event, const EventData& data) {
  // The record and the line keep their room from one call to the next.
  record.Set("service", service).Set("event", event).Set("data", data);
  line.clear();
  record.AppendJson(line);
  line += '\n';
  try {
    if (size + line.size() > byteLimit) DropOlderHalf();
    Files::Get().Append(path, line);
    // Counted only once the append has succeeded.
    size += line.size();
  } catch (const FileError& error) {
    // Only the first failure is logged.
    if (!std::exchange(hasComplained, true)) LogError("Journal: {}", error.what());
  }
}

void Journal::DropOlderHalf() {
  Files& files = Files::Get();
  std::string text = files.Has(path) ? files.Read(path) : "";
  if (text.size() > byteLimit / 2) {
    // With a limit of 1000 and a text of 980, the search starts at byte 480 and the cut falls
    // after the next line end, so only whole records remain.
    const size_t lineEnd = text.find('\n', text.size() - byteLimit / 2);
    text.erase(0, lineEnd == text.npos ? text.npos : lineEnd + 1);
    files.Write(path, text);
  }
  size = text.size();
}

}  // namespace peel
