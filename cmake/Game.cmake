# Every game method starts with room for a jump, so that a patch can replace it. Without -fPIC a caller that
# inlined the method would miss the patch.
add_flavour(game OPTIONS -fPIC -fpatchable-function-entry=14 HEADERS <game/kernel/Prelude.h>)

file(GLOB features CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src/game src/game/*)
foreach(feature ${features})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/game/${feature})
        add_module(game_${feature} src/game/${feature} game)
        list(APPEND GAME game_${feature})
    endif()
endforeach()
