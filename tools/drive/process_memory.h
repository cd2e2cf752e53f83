#pragma once

#include <cstdint>
#include <string_view>

namespace peel {

/// A figure of this process's memory from the kernel, in bytes: "VmRSS" is what it holds now,
/// "VmHWM" the most it has held.
int64_t ProcessMemory(std::string_view field);

}  // namespace peel
