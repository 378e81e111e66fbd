/*
 * Keeps the process's one Device record, finds shipped files and returns freed memory.
 */
#include "engine/platform/device.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

Device& ThisDevice() {
  static Device device;
  return device;
}

std::filesystem::path ShippedFile(std::string_view relativePath) {
  // Linux's link to the running executable, so the working directory does not matter.
  static const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return folder / relativePath;
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine
