# A module is a folder compiled as one object library. Static libraries would drop the files that only register
# themselves. Modules are never linked to each other; programs list the ones they are made of.

# A set of compiler options and the header precompiled with them, shared by the modules that name it.
function(add_flavour name)
    cmake_parse_arguments(ARG "" "" "OPTIONS;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name}_flavour OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
    target_compile_options(${name}_flavour PUBLIC ${ARG_OPTIONS})
    target_precompile_headers(${name}_flavour PRIVATE ${ARG_HEADERS})
endfunction()

# Compiles every .cpp below `folder` but main.cpp. PACKAGES are pkg-config names, LIBRARIES plain library names;
# the headers of HEADERS_OF are visible without the library being linked.
function(add_module name folder flavour)
    cmake_parse_arguments(ARG "" "" "PACKAGES;HEADERS_OF;LIBRARIES;DEFINES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:${flavour}_flavour,INTERFACE_COMPILE_OPTIONS>)
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
    target_precompile_headers(${name} REUSE_FROM ${flavour}_flavour)
    target_link_libraries(${name} INTERFACE ${ARG_LIBRARIES})
    foreach(package ${ARG_PACKAGES} ${ARG_HEADERS_OF})
        pkg_check_modules(${package} REQUIRED QUIET ${package})
        target_include_directories(${name} SYSTEM PRIVATE ${${package}_INCLUDE_DIRS})
        # The layout of this library's classes depends on the definitions that it was built with.
        if(package STREQUAL "cpp-httplib")
            target_compile_options(${name} PRIVATE ${${package}_CFLAGS_OTHER})
        endif()
        if(package IN_LIST ARG_PACKAGES)
            target_link_libraries(${name} INTERFACE ${${package}_LIBRARIES})
        endif()
    endforeach()
endfunction()

# A program made of `folder`/main.cpp and the given modules. It exists once that file does.
function(add_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()
