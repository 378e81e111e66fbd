# Builds for 64-bit ARM Linux, as on a phone, with Debian's cross compiler and the arm64 libraries installed beside
# the host's own (multiarch). The programs run on this machine through qemu-user, which CTest puts before each test.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# pkg-config's wrapper for the target reads the arm64 libraries' .pc files alone.
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")

# The arm64 loader and libraries sit in the host's own /lib/aarch64-linux-gnu, so the emulator needs no prefix.
find_program(QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_AARCH64})
