add_flavour(engine HEADERS <engine/core/Core.h>)

add_module(engine_core src/engine/core engine PACKAGES icu-uc fmt LIBRARIES boost_json)
add_module(engine_scene src/engine/scene engine)
add_module(engine_io src/engine/io engine PACKAGES libcrypto zlib libzip liblzma)
add_module(engine_net src/engine/net engine PACKAGES libcurl libssl libcrypto)
add_module(engine_assets src/engine/assets engine)
add_module(engine_gfx src/engine/gfx engine PACKAGES sdl2 glesv2 libturbojpeg spng)
add_module(engine_text src/engine/text engine PACKAGES freetype2 harfbuzz icu-uc)
add_module(engine_canvas src/engine/canvas engine)
add_module(engine_templates src/engine/templates engine PACKAGES pugixml)
add_module(engine_motion src/engine/motion engine)
add_module(engine_audio src/engine/audio engine PACKAGES sdl2 libmpg123)
add_module(engine_video src/engine/video engine HEADERS_OF libavformat libavcodec libswscale libswresample)
add_module(engine_patch src/engine/patch engine PACKAGES lua5.4-c++ libffi libdw libelf)

set(HEADLESS_ENGINE engine_core engine_io engine_net)
set(ENGINE ${HEADLESS_ENGINE} engine_scene engine_assets engine_gfx engine_text engine_canvas engine_templates
           engine_motion engine_audio engine_video engine_patch)
