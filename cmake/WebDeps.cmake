# The web build's libraries: static builds for Emscripten made by scripts/web-deps.sh into
# SKEWERS_WEB_DEPS. They get the names the desktop build finds through pkg-config and CMake
# packages, so the targets link the same way on both.
if(NOT SKEWERS_WEB_DEPS OR NOT EXISTS ${SKEWERS_WEB_DEPS}/.complete)
  message(FATAL_ERROR "SKEWERS_WEB_DEPS must name a folder built by scripts/web-deps.sh")
endif()
set(dep ${SKEWERS_WEB_DEPS})

# The data framework throws, and the standard library's exceptions are off unless asked for.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(skewers_web_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM ARGN PREPEND ${dep}/lib/ OUTPUT_VARIABLE libs)
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${dep}/include;${dep}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()
skewers_web_library(PkgConfig::SDL2 libSDL2.a)
skewers_web_library(PkgConfig::SDL2_TTF libSDL2_ttf.a libfreetype.a libz.a)
skewers_web_library(PkgConfig::SDL2_IMAGE libSDL2_image.a)
skewers_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a)
skewers_web_library(PkgConfig::LIBZIP libzip.a libz.a)
skewers_web_library(OpenSSL::Crypto libcrypto.a)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${dep}/include)
