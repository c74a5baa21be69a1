# Compiler settings, and the helper that every layer is declared with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1")

# Designated initialisers leave fields at their defaults on purpose; GCC 12 warns wrongly about std::string under
# -Wrestrict and about std::optional under -Wmaybe-uninitialized.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
    "$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized>")

if(KIVOZAM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzzer follows the coverage of every library, not only of its own targets.
if(KIVOZAM_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("$<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>")
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--as-needed)

set(KIVOZAM_STANDARD_HEADERS <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>)

# kivozam_library(NAME FOLDERS ... [FILES ...] [USES ...] [PRIVATE_USES ...] [HOT])
# A static library of every .cpp below FOLDERS. HOT code (pixels, samples, the frame loop) is optimised in debug
# builds too, so that tests can play whole games quickly.
function(kivozam_library name)
    cmake_parse_arguments(ARG "HOT" "" "FOLDERS;FILES;USES;PRIVATE_USES" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    if(ARG_FOLDERS)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    endif()
    add_library(${name} STATIC ${sources} ${ARG_FILES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE_USES})
    target_precompile_headers(${name} PRIVATE ${KIVOZAM_STANDARD_HEADERS})
    if(ARG_HOT)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
    endif()
endfunction()
