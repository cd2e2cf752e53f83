/*
 * Scans the kernel's status file for the line of one field and throws if there is none.
 */
#include "drive/process_memory.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace peel {

int64_t ProcessMemory(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The colon must follow at once, so that a field is not taken for a longer name that begins
    // with it.
    if (line.size() > field.size() && line.starts_with(field) && line[field.size()] == ':') {
      return std::stoll(line.substr(field.size() + 1)) * 1024;  // The kernel counts in kB.
    }
  }
  throw std::runtime_error("This system does not report " + std::string(field));
}

}  // namespace peel
