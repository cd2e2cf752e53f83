#include "engine/base/faults.h"

#include <exception>

#include "engine/base/log.h"

namespace peel {
namespace {

std::string DescribeCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

void Faults::ReportCurrent(std::string_view where) {
  const std::string description = fmt::format("{} (in {})", DescribeCurrentException(), where);
  Log(LogLevel::Error, description);
  if (!Exists()) return;

  Faults& faults = Get();
  ++faults.count;
  // A reporter that fails must not be told about its own failure, over and over.
  if (std::exchange(faults.isReporting, true)) return;
  Guarded("a fault reporter", [&] { faults.onReported.Raise(description); });
  faults.isReporting = false;
}

}  // namespace peel
