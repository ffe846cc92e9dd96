# The libraries, all from the packages in tools/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(pugixml REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(box2d REQUIRED) # only the speed benchmarks, to compare with
pkg_check_modules(DEVICE REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl freetype2 openal)

# What only host/ may see.
add_library(host_libraries INTERFACE)
target_link_libraries(host_libraries INTERFACE PkgConfig::DEVICE Threads::Threads)
