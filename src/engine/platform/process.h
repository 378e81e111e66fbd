#pragma once

#include <string>
#include <vector>

namespace engine {

/// Starts a program that lives on by itself, its output silenced; false when it could not be started.
bool StartProgram(const std::string& path, const std::vector<std::string>& arguments);

/// The folder of the running program; empty when the system does not say.
std::string ProgramFolder();

}  // namespace engine
