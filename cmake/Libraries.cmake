find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(meshoptimizer REQUIRED)

pkg_check_modules(YAML REQUIRED IMPORTED_TARGET yaml-cpp)
pkg_check_modules(GLTF REQUIRED IMPORTED_TARGET tinygltf)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 bullet freetype2 harfbuzz)
pkg_check_modules(BAKE_LIBRARIES REQUIRED IMPORTED_TARGET librsvg-2.0 fluidsynth sndfile libpng libxxhash stb)

# The feature macros that these bring along are implied in C++, and would clash with the precompiled headers.
set_target_properties(PkgConfig::ENGINE_LIBRARIES PkgConfig::BAKE_LIBRARIES PROPERTIES INTERFACE_COMPILE_OPTIONS "")
