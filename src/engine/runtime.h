#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/platform/device.h"

namespace engine {

struct RuntimeOptions {
  Device device;
  std::uint64_t seed = 1;
  std::filesystem::path saveFolder;  ///< Empty keeps the save in memory.
  bool sound = false;                ///< Opens the sound device; without it sounds run their course unheard.
  bool adverts = true;               ///< Without it every rewarded advert fails to load.
};

/// The engine: owns every system and runs them in order. It needs no window, GPU or sound device. One at a time.
class Runtime {
 public:
  /// Throws std::runtime_error when another game is using the save.
  explicit Runtime(const RuntimeOptions& options = {});
  /// Quits in order: components hear of it, are disabled and destroyed, and the save is written.
  ~Runtime();

  /// Everything of one frame but drawing.
  void RunFrame(float realSeconds);
  /// A frame of the fixed clock: as long as the frame-rate target says.
  void RunFrame();

 private:
  struct Systems;
  std::unique_ptr<Systems> systems_;
};

}  // namespace engine
