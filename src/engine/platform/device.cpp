#include "engine/platform/device.h"

namespace engine {

Device& ThisDevice() {
  static Device device;
  return device;
}

std::filesystem::path ShippedFile(std::string_view relativePath) {
  static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder / relativePath;
}

}  // namespace engine
