if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC ${CMAKE_CXX_COMPILER_VERSION} silently miscompiles the coroutines that Plumvale "
                      "is made of. Install clang-19 (scripts/run does) and configure a fresh build folder.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O0 -gline-tables-only -fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS")
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# The standard library of Debian 12 uses a deprecated function of its own in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-Wl,--as-needed)

find_program(PLUMVALE_CCACHE ccache)
if(PLUMVALE_CCACHE)
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    # Relative paths let several checkouts share one cache. A precompiled header holds its own path, and cannot.
    set(ccache_settings "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1)
  else()
    set(ccache_settings CCACHE_SLOPPINESS=pch_defines,time_macros)
    add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER env ${ccache_settings} "${PLUMVALE_CCACHE}")
endif()
find_program(PLUMVALE_MOLD mold)
if(PLUMVALE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Parses the headers that nearly every file includes, and the further ones given, once for the whole target.
function(plumvale_precompile target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <string> <unordered_map> <vector>
    <fmt/core.h> ${ARGN})
endfunction()

# Sets `out` to every .cpp file under the given folders.
function(plumvale_sources out)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${out} ${files} PARENT_SCOPE)
endfunction()
