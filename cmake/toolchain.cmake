# How every target is compiled, and the functions that declare targets.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 raises these falsely inside the standard library's own strings and optionals.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)
# A fused multiply-add rounds differently, and the same seed must give the same battle on every machine.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
# What the libraries ask of the targets that use them is asked of all, so that one precompiled header fits every target.
add_compile_definitions(FMT_SHARED _REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold -Wl,--no-fork)
endif()

# One precompiled header of library headers, shared by all targets.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
  <optional> <ranges> <set> <span> <string> <unordered_map> <utility> <variant> <vector>
  <fmt/format.h> <glm/geometric.hpp> <glm/vec2.hpp> <nlohmann/json_fwd.hpp>)

# Every source file below the folders, but for a program's main.cpp.
function(glob_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(add_floor name)
  glob_sources(sources ${ARGN})
  add_library(${name} STATIC ${PROJECT_BINARY_DIR}/empty.cpp ${sources})
  target_link_libraries(${name} PUBLIC fmt::fmt Threads::Threads)
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(add_program name)
  add_executable(${name} ${ARGN})
  if(CMAKE_CXX_FLAGS_RELEASE MATCHES "-fsanitize=address")
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/keep_libraries.cpp)
    target_link_options(${name} PRIVATE -Wl,--export-dynamic-symbol=dlclose)
  endif()
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
