# The libraries the game links, each found one way and known by one target name on both builds:
# the CMake package files Debian ships (CONFIG); FindOpenSSL and FindPNG for the two that ship
# none; pkg-config for libzip, whose package file names libzip-tools' programs and fails where
# that package is not installed. The web build's static Emscripten libraries (cmake/WebDeps.cmake, scripts/web-deps.sh)
# answer to the same names.
if(EMSCRIPTEN)
  include(cmake/WebDeps.cmake)
  # WebDeps.cmake names its targets after pkg-config's; these are the names of Debian's packages.
  foreach(pair IN ITEMS SDL2::SDL2=PkgConfig::SDL2 SDL2_ttf::SDL2_ttf=PkgConfig::SDL2_TTF
                        SDL2_image::SDL2_image=PkgConfig::SDL2_IMAGE SDL2_mixer::SDL2_mixer=PkgConfig::SDL2_MIXER)
    string(REPLACE "=" ";" pair ${pair})
    list(GET pair 0 name)
    list(GET pair 1 target)
    if(TARGET ${target} AND NOT TARGET ${name})
      add_library(${name} ALIAS ${target})
    endif()
  endforeach()
else()
  find_package(SDL2 2.0.18 CONFIG REQUIRED)
  find_package(SDL2_ttf CONFIG REQUIRED)
  find_package(SDL2_image CONFIG REQUIRED)
  find_package(SDL2_mixer CONFIG REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
  find_package(nlohmann_json 3 CONFIG REQUIRED)
  find_package(OpenSSL REQUIRED COMPONENTS Crypto)
  find_package(PNG REQUIRED)  # half-size pages decoded row by row
endif()
