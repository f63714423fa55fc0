# A main.cpp is mostly the command line, which CLI11 parses once: GCC spent 20 s of each at -O2, most of it making
# the library's inline functions, and gains the program nothing.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(command_line -O0 -g1)
endif()
add_flavour(program OPTIONS ${command_line} HEADERS <engine/core/Core.h> <CLI/CLI.hpp>)

add_module(standin_host src/standin/host game)
add_module(standin_service src/standin/service engine PACKAGES cpp-httplib sqlite3 libssl libcrypto libturbojpeg)
add_module(tools_pack src/tools/pack engine PACKAGES librsvg-2.0 cairo pugixml LIBRARIES mp3lame)
add_module(tools_drive src/tools/drive game)
add_module(app src/app game)

set(CLIENT ${ENGINE} ${GAME} standin_host app)

add_program(zandrel src/app ${CLIENT})
add_program(zandrel-service src/standin/service ${HEADLESS_ENGINE} standin_service)
add_program(zandrel-pack src/tools/pack ${ENGINE} tools_pack)
add_program(zandrel-drive src/tools/drive ${CLIENT} tools_drive)

# The programs read their local settings from beside their own folder.
configure_file(config/settings.json config/settings.json COPYONLY)

# Tells the walks that play the game in a window of a virtual desktop when its screen has stopped changing.
find_package(X11)
if(X11_FOUND)
    add_executable(zandrel-still src/tools/still/main.cpp)
    target_link_libraries(zandrel-still PRIVATE X11::X11)
endif()
