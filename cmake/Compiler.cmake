set(STONEHALL_OPTIMIZE "-O2" CACHE STRING "Optimisation flag of the game's code")
option(STONEHALL_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Rule arithmetic must give the same result on every processor, so multiplies and adds are never fused.
add_compile_options(${STONEHALL_OPTIMIZE} -g1 -ffp-contract=off -fno-math-errno)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-range-loop-construct)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)

if(STONEHALL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    add_library(keep_libraries_loaded OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitize/KeepLibrariesLoaded.cpp)
endif()

# Whatever a program of this build needs beyond its own code.
function(link_build_support target)
    if(TARGET keep_libraries_loaded)
        target_link_libraries(${target} PRIVATE keep_libraries_loaded)
    endif()
endfunction()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
