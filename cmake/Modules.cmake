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
    # Compiling a few small files as one unit spares parsing and generating again what they share; which files go
    # together is cmake/UnityGroups.cmake's table.
    set_target_properties(${name} PROPERTIES UNITY_BUILD_MODE GROUP)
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

# A program made of `folder`/main.cpp and the given modules. It exists once that file does. Each main.cpp parses the
# command line with CLI11, whose header costs more than all the rest of the file, so it is precompiled once for all.
# The main.cpp is compiled apart from the program, in `name`_main, so that it need not wait for what the program
# depends on (the packed content) and only the link does.
function(add_program name folder)
    file(GLOB main CONFIGURE_DEPENDS ${folder}/main.cpp)
    if(main)
        add_library(${name}_main OBJECT ${main})
        target_compile_options(${name}_main PRIVATE $<TARGET_PROPERTY:program_flavour,INTERFACE_COMPILE_OPTIONS>)
        target_precompile_headers(${name}_main REUSE_FROM program_flavour)
        add_executable(${name} ${CMAKE_BINARY_DIR}/empty.cpp)
        target_link_libraries(${name} PRIVATE ${name}_main ${ARGN})
    endif()
endfunction()

# The files that are compiled together.
include(${CMAKE_CURRENT_LIST_DIR}/UnityGroups.cmake)
foreach(group IN LISTS UNITY_GROUPS)
    separate_arguments(files UNIX_COMMAND "${group}")
    list(POP_FRONT files unit)
    list(TRANSFORM files PREPEND ${CMAKE_SOURCE_DIR}/)
    set_source_files_properties(${files} PROPERTIES UNITY_GROUP ${unit})
endforeach()
