set(HIDESEEK_CONTENT_DIR ${PROJECT_BINARY_DIR}/share/hideseek)

set(HIDESEEK_COMMON_HEADERS
    <algorithm> <any> <array> <bitset> <charconv> <chrono> <cmath> <condition_variable> <coroutine> <deque>
    <filesystem> <functional> <list> <map> <memory> <mutex> <numbers> <numeric> <optional> <ranges> <set>
    <span> <stop_token> <string> <thread> <typeindex> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A target that holds only a precompiled header, for others to reuse.
function(hideseek_precompile name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum CONTENT "${ARGN}")
endfunction()

hideseek_precompile(common_headers ${HIDESEEK_COMMON_HEADERS})

# The .cpp files of the listed files and folders, which are relative to the current folder.
function(hideseek_sources result)
    set(sources)
    foreach(entry IN LISTS ARGN)
        if(NOT entry MATCHES "\\.cpp$")
            file(GLOB_RECURSE entry CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${entry}/*.cpp)
        endif()
        list(APPEND sources ${entry})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# hideseek_library(name SOURCES file-or-folder... [USES target...] [WRAPS pkg-config-module...])
#
# What a library wraps stays private to it. Only a module's include folders are taken, not its other
# flags, which would set the precompiled header aside.
function(hideseek_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;WRAPS")
    hideseek_sources(sources ${arg_SOURCES})
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM common_headers)
    target_link_libraries(${name} PUBLIC ${arg_USES})
    foreach(module IN LISTS arg_WRAPS)
        pkg_check_modules(${module} REQUIRED QUIET ${module})
        target_include_directories(${name} SYSTEM PRIVATE ${${module}_INCLUDE_DIRS})
        target_link_libraries(${name} PRIVATE ${${module}_LINK_LIBRARIES})
    endforeach()
endfunction()

# hideseek_program(name main.cpp target...)
function(hideseek_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_compile_definitions(${name} PRIVATE HIDESEEK_VERSION="${PROJECT_VERSION}")
endfunction()
