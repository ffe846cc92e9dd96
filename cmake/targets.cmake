# Targets are globbed, so that adding a class touches no list. They are object libraries because the linker would drop
# self-registering classes from static ones.

set(COMMON_HEADERS <algorithm> <any> <array> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")

add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE ${COMMON_HEADERS})
target_link_libraries(precompiled PRIVATE fmt::fmt)

function(glob_sources result mode)
    list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(${mode} sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} ${CMAKE_BINARY_DIR}/empty.cpp PARENT_SCOPE)
endfunction()

# add_subsystem(name folder... [LIBRARIES ...]): all sources at any depth of the folders.
function(add_subsystem name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" LIBRARIES)
    glob_sources(sources GLOB_RECURSE ${arg_UNPARSED_ARGUMENTS})
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE fmt::fmt ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# add_program(name folder [LIBRARIES ...]): the sources directly in the folder.
function(add_program name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" LIBRARIES)
    glob_sources(sources GLOB ${folder})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE fmt::fmt ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
