#pragma once

#include <string>
#include <string_view>

namespace peel {

/// The folder that holds the running program.
std::string ProgramFolder();

/// Where the desktop's conventions put the user's data for the program of that name.
std::string UserDataFolder(std::string_view program);

std::string UserPicturesFolder();

}  // namespace peel
