#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace peel::content {

/// A fault in what a designer wrote. The message names the file and says how to mend it.
class ContentError : public std::runtime_error {
 public:
  template <class... Args>
  explicit ContentError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Does `work`; a ContentError that leaves it has `where` (a file, a line) put before its message.
template <class Work>
decltype(auto) Blaming(std::string_view where, const Work& work) {
  try {
    return work();
  } catch (const ContentError& error) {
    throw ContentError("{}: {}", where, error.what());
  }
}

}  // namespace peel::content
