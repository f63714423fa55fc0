# Every game method starts with room for a jump, so that a patch can replace it. Without -fPIC a caller that
# inlined the method would miss the patch. GCC then keeps calls to exported methods by itself; Clang inlines them as
# soon as it optimises at all, as the sanitized build's -Og does, unless told that they may be replaced. A patch learns
# a method's signature and a record's fields from the debug information, so game code always carries its types, even
# in the builds that otherwise keep only line tables, and every file describes in full the classes it uses.
add_flavour(game OPTIONS -fPIC -fpatchable-function-entry=14 -g $<$<CXX_COMPILER_ID:Clang>:-fstandalone-debug>
                          $<$<CXX_COMPILER_ID:Clang>:-fsemantic-interposition> HEADERS <game/kernel/Prelude.h>)

file(GLOB features CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src/game src/game/*)
foreach(feature ${features})
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/src/game/${feature})
        add_module(game_${feature} src/game/${feature} game)
        list(APPEND GAME game_${feature})
    endif()
endforeach()
