set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
# Small files compiled a few to a unit (cmake/UnityGroups.cmake) build in about half the compiler time, and the shared
# compiler cache finds a unit's object from another checkout as it finds a lone file's (cmake/cached-compile). The
# quick build leaves it off: there a touched file compiles alone.
set(CMAKE_UNITY_BUILD ON CACHE BOOL "Compile the groups of cmake/UnityGroups.cmake as single units")

# Prices are computed in single precision and must round alike on every processor: no fused multiply-add.
add_compile_options(-ffp-contract=off -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
                    -Wno-sign-compare)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these inside the standard library when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread
                        -Wno-array-bounds)
    # GCC takes a .cpp that a unit includes for a header, and so warns of each class there that uses the file's own
    # anonymous namespace (a routine's frame, say), which only in a real header could be defined twice.
    if(CMAKE_UNITY_BUILD)
        add_compile_options(-Wno-subobject-linkage)
    endif()
else()
    # GCC's warnings decide. Clang's own are switched off where it has more, so that both stop at about the same code.
    add_compile_options(-Wno-unused-private-field -Wno-unused-lambda-capture -Wno-missing-braces
                        -Wno-inconsistent-missing-override -Wno-overloaded-virtual -Wno-unused-const-variable
                        -Wno-potentially-evaluated-expression -Wno-bitwise-instead-of-logical
                        "SHELL:-Xclang -fno-pch-timestamp")
endif()
# Exported symbols give stack texts their names and patches their targets.
add_link_options(-fuse-ld=mold -rdynamic -Wl,--as-needed)
include_directories(src)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_SOURCE_DIR}/cmake/cached-compile ${CMAKE_SOURCE_DIR})
endif()

find_package(PkgConfig REQUIRED)
