find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Threads REQUIRED)

# Through pkg-config, because several of these ship a broken CMake config or none.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 bullet openal sqlite3 libzip)

# Only engine/ and the benchmarks include the headers of these.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::SYSTEM Recast Detour DetourTileCache Threads::Threads)
