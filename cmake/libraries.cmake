find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(utf8cpp REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET bullet egl freetype2 glesv2 openal sdl2 sqlite3 stb x11)
pkg_check_modules(NETWORK REQUIRED IMPORTED_TARGET libenet)

add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# All that the game and its content may see.
set(PUBLIC_LIBRARIES fmt::fmt glm::glm)
set(ENGINE_LIBRARIES PkgConfig::SYSTEM PkgConfig::NETWORK meshoptimizer::meshoptimizer nlohmann_json::nlohmann_json utf8cpp)
