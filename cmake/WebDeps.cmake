# The web build's libraries: static builds for Emscripten made by scripts/web-deps.sh into
# SKEWERS_WEB_DEPS. They get the names the desktop build finds through pkg-config and CMake
# packages, so the targets link the same way on both.
if(NOT SKEWERS_WEB_DEPS OR NOT EXISTS ${SKEWERS_WEB_DEPS}/.complete)
  message(FATAL_ERROR "SKEWERS_WEB_DEPS must name a folder built by scripts/web-deps.sh")
endif()
set(dep ${SKEWERS_WEB_DEPS})

# Built for size: the page's weight is what a phone downloads before the first frame. The levels
# were measured against each other (bench/web/run.mjs); these options let that be done again.
set(SKEWERS_WEB_OPTIMIZE "-Oz" CACHE STRING "optimisation level of the web build")
option(SKEWERS_WEB_LTO "link-time optimisation across the game and its libraries" ON)
set(SKEWERS_WEB_MEMORY "16MB" CACHE STRING "initial memory of the web build (it grows as needed)")
set(CMAKE_C_FLAGS_RELEASE "${SKEWERS_WEB_OPTIMIZE} -DNDEBUG")
set(CMAKE_CXX_FLAGS_RELEASE "${SKEWERS_WEB_OPTIMIZE} -DNDEBUG")
if(SKEWERS_WEB_LTO)
  add_compile_options(-flto)
  add_link_options(-flto)
endif()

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
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${dep}/include)
