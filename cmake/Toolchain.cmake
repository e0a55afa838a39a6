# Language level, warnings, sanitizers, and the helpers that every target uses.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The pixel loops that matter are in libraries; -O1 keeps the build short and assertions stay on.
set(CMAKE_CXX_FLAGS_RELEASE "-O1")
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wno-missing-field-initializers -Werror)

option(TOVARIS_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(TOVARIS_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g1
                        -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)

# Sets VARIABLE to every source file below the current folder.
function(tovaris_sources VARIABLE)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    set(${VARIABLE} ${found} PARENT_SCOPE)
endfunction()

# Links TARGET privately to the named pkg-config modules.
function(tovaris_link_modules TARGET)
    foreach(module IN LISTS ARGN)
        pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
        target_link_libraries(${TARGET} PRIVATE PkgConfig::${module})
    endforeach()
endfunction()
