# The standard and maths headers that nearly every file uses, compiled once.
function(add_common_headers target)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${PROJECT_BINARY_DIR}/${target}.cpp)
    target_link_libraries(${target} PRIVATE fmt::fmt)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
        <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
add_common_headers(common_headers)
add_common_headers(test_headers <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock)

# Sets `result` to every source file under the folders that follow.
function(find_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(add_module name)
    add_library(${name} STATIC ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
    add_dependencies(programs ${name})
endfunction()

function(add_program name)
    add_executable(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM common_headers)
    add_dependencies(programs ${name})
    link_build_support(${name})
endfunction()

# One floor of the house: a library of everything in its folders, standing on the floor `below`.
function(add_floor name below)
    find_sources(sources ${ARGN})
    add_module(${name} ${sources})
    target_link_libraries(${name} PUBLIC ${below})
endfunction()
