enable_testing()
include(GoogleTest)

# The tests' own code gains nothing from being optimised, and GCC takes three times as long over it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(unoptimised -O0 -g1)
endif()
add_flavour(test OPTIONS -I${CMAKE_SOURCE_DIR}/tests ${unoptimised}
            HEADERS <engine/core/Core.h> <engine/scene/Scene.h> <gtest/gtest.h> <gmock/gmock.h>)

# Each test runs in a process of its own. The longest, a drawing test that paints every frame whole as well, takes
# a quarter of a minute unoptimised and went past three minutes under the sanitizers on a loaded machine.
if(LIBFUZZER)
    set(test_timeout 600)
else()
    set(test_timeout 180)
endif()
function(add_test_program name)
    add_executable(${name} ${CMAKE_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN} tests_main gmock gtest)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${test_timeout})
endfunction()

add_module(tests_main tests/main test)
add_module(tests_support tests/support test)
add_module(tests_engine tests/engine test PACKAGES x11 cpp-httplib libssl libcrypto)
add_module(tests_game tests/game test PACKAGES cpp-httplib libssl libcrypto)
add_module(tests_standin tests/standin test PACKAGES cpp-httplib libssl libcrypto)
add_module(tests_tools tests/tools test)
add_module(tests_fuzz tests/fuzz test)

# The engine's tests link without the game, which proves the layering.
add_test_program(engine-tests ${ENGINE} tests_support tests_engine)
add_test_program(game-tests ${CLIENT} standin_service tools_pack tools_drive tests_support tests_game tests_standin
                 tests_tools tests_fuzz)

add_dependencies(game-tests zandrel-service)

# What ctest needs, for the builds that only test: the journeys run the driver, which runs the service and the packer.
# It leaves out the game itself and the benchmarks.
add_custom_target(tested)
add_dependencies(tested engine-tests game-tests zandrel-drive zandrel-service zandrel-pack)

if(LIBFUZZER)
    add_program(zandrel-fuzz tests/fuzz ${CLIENT} standin_service tools_pack tools_drive tests_support tests_fuzz gmock
                gtest -fsanitize=fuzzer)
    target_include_directories(zandrel-fuzz_main PRIVATE tests)
endif()

add_module(benchmarks bench engine)
target_include_directories(benchmarks PRIVATE tests)
add_executable(zandrel-bench ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(zandrel-bench PRIVATE ${CLIENT} standin_service tools_pack tools_drive tests_support benchmarks benchmark
                      benchmark_main gtest)

# A journey is a script for the driver. It runs from the project's root, and may name files from there; the pictures
# that it names by a relative path go to a folder of its own under the build's, where they stay after the run.
file(GLOB_RECURSE journeys CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests/journeys tests/journeys/*.drive)
# The longest takes a minute and a half unoptimised and several times that under the sanitizers on a loaded machine.
if(LIBFUZZER)
    set(journey_timeout 1200)
else()
    set(journey_timeout 600)
endif()
# The whole gallery, in each language, is the longest journey of all, and plays in parts side by side: each part
# starts a game and a service of its own and takes the pictures of its share of the windows, in order
# (`zandrel-drive --gallery-part K/N`), into a folder of its own, build/journeys/windows/gallery/partK/. The parts
# together are every window once (tests/tools/GalleryPartsTest.cpp); played by hand, the journey is the whole.
set(gallery_parts 4)
set(whole_galleries windows/gallery windows/gallery_french)
foreach(gallery ${whole_galleries})
    list(REMOVE_ITEM journeys ${gallery}.drive)
    foreach(part RANGE 1 ${gallery_parts})
        add_test(NAME Journey.${gallery}/part${part}
                 COMMAND zandrel-drive --pictures ${CMAKE_BINARY_DIR}/journeys/${gallery}/part${part}
                         --gallery-part ${part}/${gallery_parts} tests/journeys/${gallery}.drive
                 WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
        set_tests_properties(Journey.${gallery}/part${part} PROPERTIES TIMEOUT ${journey_timeout})
    endforeach()
endforeach()
foreach(journey ${journeys})
    string(REGEX REPLACE "\\.drive$" "" name ${journey})
    add_test(NAME Journey.${name} COMMAND zandrel-drive --pictures ${CMAKE_BINARY_DIR}/journeys/${name}
                                          tests/journeys/${journey} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(Journey.${name} PROPERTIES TIMEOUT ${journey_timeout})
endforeach()

# The gallery fails, naming the window, where a window's sprite is missing; the windows that lack none are not named.
# Its folder is emptied first, as the home that each of its failures keeps there would pile up.
add_test(NAME Gallery.NamesAWindowWhoseSpriteIsMissing
         COMMAND sh -c "rm -rf \"$1\" && exec \"$2\" --pictures \"$1\" tests/tools/drive/gallery-missing-sprite.drive"
                 sh ${CMAKE_BINARY_DIR}/journeys/gallery-missing-sprite $<TARGET_FILE:zandrel-drive>
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(Gallery.NamesAWindowWhoseSpriteIsMissing PROPERTIES TIMEOUT ${journey_timeout}
    PASS_REGULAR_EXPRESSION "line 5: gallery [^\n]*\n  UIActivityWindow-bookcards: the log holds what did not load:\n    [^\n]*Sprite not found:lobby/banner/[0-9]+/banner_nowhere\n  UIActivityWindow: the log holds[^\n]*\n[^\n]*banner_nowhere\nopen windows")

# A journey in a window of the offscreen display, which is too short for the screen's full height, so that the
# window shows the screen smaller than it is laid out.
add_test(NAME Window.SmallerThanTheScreen
         COMMAND env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
                 $<TARGET_FILE:zandrel-drive> --window tests/tools/drive/small-window.drive
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(Window.SmallerThanTheScreen PROPERTIES TIMEOUT ${journey_timeout})

# The game itself in a window of a virtual desktop, played by the pointer; skipped where that cannot be. None needs to
# run alone: each walk starts a desktop of its own on a display that is free, and a service on ports that are.
add_test(NAME RealPointer.ShopPurchaseOnThePhoneSheet COMMAND scripts/pointer-walk $<TARGET_FILE_DIR:zandrel-drive>
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(RealPointer.ShopPurchaseOnThePhoneSheet PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
add_test(NAME RealPointer.FirstHour COMMAND scripts/first-hour-walk $<TARGET_FILE_DIR:zandrel-drive>
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(RealPointer.FirstHour PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
add_test(NAME RealPointer.FirstHourEvents COMMAND scripts/first-hour-events-walk $<TARGET_FILE_DIR:zandrel-drive>
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(RealPointer.FirstHourEvents PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
add_test(NAME RealPointer.FirstChapter COMMAND scripts/first-chapter-walk $<TARGET_FILE_DIR:zandrel-drive>
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(RealPointer.FirstChapter PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
add_test(NAME RealPointer.WindowDestroyedFromOutside COMMAND scripts/destroyed-window-walk
         $<TARGET_FILE_DIR:zandrel-drive> WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(RealPointer.WindowDestroyedFromOutside PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
add_test(NAME RealPointer.WindowHiddenAndShownIsDrawnWholeAgain COMMAND scripts/restored-window-walk
         $<TARGET_FILE_DIR:zandrel-drive> WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(RealPointer.WindowHiddenAndShownIsDrawnWholeAgain PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
# The waits that those walks share, played without a desktop.
add_test(NAME PointerWalks.WaitsEndOnceTheirConditionHolds COMMAND tests/tools/pointer-waits.sh
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(PointerWalks.WaitsEndOnceTheirConditionHolds PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)

# The layers below the features include none of their headers.
add_test(NAME Layers.LowerLayersIncludeNoFeature COMMAND scripts/layers WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})

# ctest starts the costliest tests first, so that the longest does not begin last and hold the run behind it once the
# rest are done. On a machine that has run them before, ctest knows their times; cmake/TestCosts.txt holds those of
# the longest for a first run, as scripts/test-costs writes them, and cmake/TestCosts-sanitize.txt those under the
# sanitizers, which slow some journeys far more than others. The tests that GoogleTest lists only when ctest starts get
# theirs then, from a file ctest reads after listing them.
set(cost_table ${CMAKE_SOURCE_DIR}/cmake/TestCosts.txt)
if(LIBFUZZER AND EXISTS ${CMAKE_SOURCE_DIR}/cmake/TestCosts-sanitize.txt)
    set(cost_table ${CMAKE_SOURCE_DIR}/cmake/TestCosts-sanitize.txt)
endif()
file(STRINGS ${cost_table} costs REGEX "^[0-9]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${cost_table})
set(listed_costs "")
foreach(row ${costs})
    string(REGEX MATCH "^([0-9.]+) +(.+)$" row "${row}")
    if(TEST "${CMAKE_MATCH_2}")
        set_tests_properties("${CMAKE_MATCH_2}" PROPERTIES COST ${CMAKE_MATCH_1})
    else()
        string(APPEND listed_costs "set_tests_properties([=[${CMAKE_MATCH_2}]=] PROPERTIES COST ${CMAKE_MATCH_1})\n")
    endif()
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/listed-test-costs.cmake "${listed_costs}")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/listed-test-costs.cmake)
