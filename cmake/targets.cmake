# Targets are globbed, so that adding a class touches no list. Each layer is a library, and its link dependencies point
# only down: game -> framework -> engine, host -> engine, with tools and app on top. Classes register themselves from
# static initialisers that nothing calls by name, which the linker would drop from an archive, so every program takes
# each of its layers whole.

set(COMMON_HEADERS <algorithm> <any> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")

add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE ${COMMON_HEADERS})
target_link_libraries(precompiled PRIVATE fmt::fmt)

function(glob_sources result mode)
    set(sources)
    if(ARGN)
        list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/)
        list(TRANSFORM ARGN APPEND /*.cpp)
        file(${mode} sources CONFIGURE_DEPENDS ${ARGN})
    endif()
    set(${result} ${sources} ${CMAKE_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

# link_layers(target scope layer...): links each layer whole, and with it, whole, the layers below it.
function(link_layers target scope)
    foreach(layer ${ARGN})
        target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${layer}>")
    endforeach()
endfunction()

# add_layer(name folder... [DEPENDS layer...] [LIBRARIES ...]): all sources at any depth of the folders.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS;LIBRARIES")
    glob_sources(sources GLOB_RECURSE ${arg_UNPARSED_ARGUMENTS})
    add_library(${name} STATIC ${sources})
    link_layers(${name} PUBLIC ${arg_DEPENDS})
    target_link_libraries(${name} PRIVATE fmt::fmt ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# add_program(name [folder] [LAYERS layer...] [LIBRARIES ...]): the sources directly in the folder, on its layers.
function(add_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LAYERS;LIBRARIES")
    glob_sources(sources GLOB ${arg_UNPARSED_ARGUMENTS})
    add_executable(${name} ${sources})
    link_layers(${name} PRIVATE ${arg_LAYERS})
    target_link_libraries(${name} PRIVATE fmt::fmt ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# The build fails, with file and line, on an include that points up or sideways between the layers.
file(GLOB_RECURSE layered_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} app/* engine/*.h engine/*.cpp
     framework/*.h framework/*.cpp game/*.h game/*.cpp host/*.h host/*.cpp kit/*.h kit/*.cpp tools/*.h
     tools/*.cpp)
list(FILTER layered_files INCLUDE REGEX "\\.(h|cpp)$")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/layers.checked
                   COMMAND ${CMAKE_SOURCE_DIR}/cmake/check_layers.sh
                   COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/layers.checked
                   DEPENDS ${CMAKE_SOURCE_DIR}/cmake/check_layers.sh ${layered_files}
                   WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Checking the layers' includes" VERBATIM)
add_custom_target(layers ALL DEPENDS ${CMAKE_BINARY_DIR}/layers.checked)
