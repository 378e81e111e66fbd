option(QUORRIN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

# Contraction is off so that a seeded run gives the same floats on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-maybe-uninitialized -Wno-restrict
                    -ffp-contract=off -fno-math-errno -g1)

if(QUORRIN_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(-O1 -fno-omit-frame-pointer ${sanitizers})
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
else()
  add_compile_options(-O2)
endif()

# A fast linker keeps relinking after a small change short. (mold 1.10 could lay out a read-only segment that the
# loader refused to protect, depending on the code's size.)
# A cross compiler looks only for its own prefixed linkers, so the choice is tried rather than found; gold is the next
# fastest.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld QUORRIN_LLD)
check_linker_flag(CXX -fuse-ld=gold QUORRIN_GOLD)
if(QUORRIN_LLD)
  add_link_options(-fuse-ld=lld)
elseif(QUORRIN_GOLD)
  add_link_options(-fuse-ld=gold)
endif()

# Thin archives only list their objects, which makes relinking after a small change quick.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")

# Set up so that every checkout on a machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Precompiled: nearly every file needs them, and they never change.
set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
