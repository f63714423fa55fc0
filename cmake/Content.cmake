# The content is packed by every build, into content/ beside bin/. The packer itself finds out what has changed.
# The libraries that draw SVG keep their caches until the end, which a sanitized build would report as leaks.
add_custom_target(content ALL
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:zandrel-pack> --out ${CMAKE_BINARY_DIR}/content
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DEPENDS zandrel-pack COMMENT "Packing the content")
foreach(program zandrel zandrel-service zandrel-drive zandrel-bench game-tests)
    if(TARGET ${program})
        add_dependencies(${program} content)
    endif()
endforeach()
