# How our libraries and programs are declared. Sources are found by folder, so adding a file edits no list.

# Generated headers mirror the source tree below this folder and are included like any other.
set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

add_library(qf_common INTERFACE)
target_include_directories(qf_common INTERFACE ${PROJECT_SOURCE_DIR} ${GENERATED_DIR})
target_link_libraries(qf_common INTERFACE fmt::fmt)

# One precompiled header of library headers, shared by every target.
file(CONFIGURE OUTPUT ${GENERATED_DIR}/Precompiled.cpp CONTENT "")
add_library(qf_precompiled OBJECT ${GENERATED_DIR}/Precompiled.cpp)
target_link_libraries(qf_precompiled PRIVATE qf_common)
set(PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/format.h>)
target_precompile_headers(qf_precompiled PRIVATE ${PRECOMPILED_HEADERS})

# qf_sources(<variable> <folder>...): every .cpp file below the folders.
function(qf_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# qf_library and qf_program(<name> [FOLDERS ...] [SOURCES ...] [PUBLIC <library>...] [PRIVATE <library>...])
function(qf_library name)
  add_library(${name} STATIC)
  _qf_fill_target(${name} ${ARGN})
endfunction()

function(qf_program name)
  add_executable(${name})
  add_dependencies(${name} content)
  _qf_fill_target(${name} ${ARGN})
endfunction()

function(_qf_fill_target name)
  cmake_parse_arguments(arg "" "" "FOLDERS;SOURCES;PUBLIC;PRIVATE" ${ARGN})
  if(arg_FOLDERS)
    qf_sources(found ${arg_FOLDERS})
  endif()
  target_sources(${name} PRIVATE ${found} ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC qf_common ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM qf_precompiled)
endfunction()
