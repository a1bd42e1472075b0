# How a source folder becomes a library, and the compiler settings that all of them share.
include_directories(${PROJECT_SOURCE_DIR})
add_compile_definitions(ZX_USE_UTF8 GLM_FORCE_CTOR_INIT)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
  -fpch-instantiate-templates "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(LINKER:--as-needed)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(TAMSEL_COMMON_HEADERS <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional>
  <span> <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp>)

function(tamsel_precompile target)
  target_precompile_headers(${target} PRIVATE ${TAMSEL_COMMON_HEADERS})
endfunction()

# tamsel_layer(FOLDER USES layers... [PRIVATE libraries...]): every source under the folder but a program's main.cpp.
function(tamsel_layer folder)
  cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
  set_target_properties(${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
  tamsel_precompile(${name})
endfunction()

# tamsel_program(NAME MAIN LIBRARY [INSTALL])
function(tamsel_program name main library)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${library})
  if("INSTALL" IN_LIST ARGN)
    install(TARGETS ${name})
  endif()
endfunction()
