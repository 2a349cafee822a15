#!/usr/bin/env bash
# Builds the C libraries of the web build with Debian's Emscripten, from Debian's own source
# packages, as static libraries into a cache folder outside the repo (~/.cache/skewers-web).
# A finished cache is reused; a new set of versions gets a new folder. Prints the prefix.
#
# Emscripten's own ports cannot be downloaded here, so every library comes from `apt-get
# source` (a deb-src entry for the same suites is added when missing).
set -euo pipefail

# The versions last built and tested. When the archive has dropped one (a security update
# replaces it), the suite's current version of that source package is built instead.
pinned=(
  zlib=1:1.2.13.dfsg-1
  freetype=2.12.1+dfsg-5+deb12u4
  libzip=1.7.3-1
  libsdl2=2.26.5+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-mixer=2.6.2+dfsg-2
  libsdl2-image=2.6.3+dfsg-1
)
recipe="recipe 5"
# Built for size, as LLVM bitcode so the game's link optimises across them (SKEWERS_WEB_DEPS_CFLAGS
# overrides this for measuring; the flags are part of the cache key).
cflags=${SKEWERS_WEB_DEPS_CFLAGS:--Oz -flto}
cache=${SKEWERS_WEB_CACHE:-$HOME/.cache/skewers-web}
emscripten=$(emcc --version | head -1)
# The key names exactly what was built: the versions, the compiler and this script's recipe, so
# a restored cache (CI) is found again without asking the archive anything.
key_of() { printf '%s\n' "$@" "$emscripten" "$recipe" "$cflags" | sha1sum | cut -c1-12; }
# A build made from replacements for gone versions is found through the pinned set's alias.
pinned_key=$(key_of "${pinned[@]}")
for known in "$cache/deps-$pinned_key" "$(cat "$cache/alias-$pinned_key" 2>/dev/null)"; do
  if [ -n "$known" ] && [ -f "$known/.complete" ]; then
    echo "$known"
    exit 0
  fi
done

jobs=${SKEWERS_JOBS:-$(nproc)}
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# Source packages need a deb-src line for the suites the machine already uses.
if ! apt-cache showsrc --only-source libsdl2 2>/dev/null | grep -q '^Version:'; then
  echo "web-deps: adding a deb-src entry for bookworm" >&2
  "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/skewers-src.sources >/dev/null <<'EOF2'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF2
  "${sudo_cmd[@]}" apt-get update -qq
fi

# Each package at its pinned version while the archive has it, else at the suite's newest.
versions=()
for v in "${pinned[@]}"; do
  name=${v%%=*} want=${v#*=}
  available=$(apt-cache showsrc --only-source "$name" 2>/dev/null | sed -n 's/^Version: //p')
  if grep -qxF "$want" <<<"$available"; then
    versions+=("$v")
    continue
  fi
  newest=
  for a in $available; do
    if [ -z "$newest" ] || dpkg --compare-versions "$a" gt "$newest"; then newest=$a; fi
  done
  [ -n "$newest" ] || { echo "web-deps: the archive has no source package $name" >&2; exit 1; }
  echo "web-deps: $name $want is no longer in the archive; building $newest" >&2
  versions+=("$name=$newest")
done
key=$(key_of "${versions[@]}")
prefix=$cache/deps-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# An interrupted build goes on where it stopped: each library leaves a stamp in the prefix.
work=$cache/work-$key
mkdir -p "$work" "$prefix"
cd "$work"
for v in "${versions[@]}"; do
  [ -f "$work/.fetched-${v%%=*}" ] && continue
  echo "web-deps: fetching $v" >&2
  # A mirror's hiccup or another apt run holding its lock should not fail the build: try again.
  for attempt in 1 2 3 0; do
    [ "$attempt" = 0 ] && { echo "web-deps: cannot fetch the source package $v (apt-get source)" >&2; exit 1; }
    apt-get source -qq --only-source "$v" >"$work/fetch.log" 2>&1 && break
    tail -2 "$work/fetch.log" >&2
    sleep $((attempt * 5))
  done
  touch "$work/.fetched-${v%%=*}"
done
src() { find "$work" -maxdepth 1 -mindepth 1 -type d -name "$1*" | head -1; }
built() { [ -f "$prefix/.built-$1" ]; }

export EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig
emcmake_build() {  # name source-dir cmake-args...
  local name=$1 dir=$2
  shift 2
  built "$name" && return 0
  echo "web-deps: building $name" >&2
  emcmake cmake -S "$dir" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="$cflags -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="$cflags -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log" >&2; exit 1; }
  cmake --build "$work/build-$name" -j"$jobs" >>"$work/$name.log" 2>&1 || { tail -30 "$work/$name.log" >&2; exit 1; }
  cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1
  touch "$prefix/.built-$name"
}

# zlib: its CMake insists on a shared target, the configure script does not.
if ! built zlib; then
  echo "web-deps: building zlib" >&2
  (cd "$(src zlib-)" && CFLAGS="$cflags" emconfigure ./configure --static --prefix="$prefix" >"$work/zlib.log" 2>&1 &&
    emmake make -j"$jobs" libz.a install >>"$work/zlib.log" 2>&1) || { tail -30 "$work/zlib.log" >&2; exit 1; }
  touch "$prefix/.built-zlib"
fi
zlib=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")

# freetype with our zlib (its own copy would clash with libzip's at link time), and only the
# modules the game's two faces need (OpenType CFF and TrueType, smooth rendering, and the
# auto-hinter, which draws the Latin face's light hinting as on the desktop): the bitmap and
# Type 1 formats would add 60 kB to the page.
cat >"$(src freetype-)/include/freetype/config/ftmodule.h" <<'EOF2'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
EOF2
emcmake_build freetype "$(src freetype-)" "${zlib[@]}" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=TRUE

# libzip: its type-size checks cannot run when cross-compiling, so the sizes are given.
emcmake_build libzip "$(src libzip-)" "${zlib[@]}" -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF \
  -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF \
  -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF \
  -DBUILD_DOC=OFF -DSIZEOF_OFF_T=8 -DHAVE_SIZEOF_OFF_T=TRUE -DSIZEOF_SIZE_T=4 -DHAVE_SIZEOF_SIZE_T=TRUE

# SDL without its software renderer, YUV and the specialised blitters (SDL_LEAN_AND_MEAN): the
# page draws through WebGL only (it says so when there is none), and the few surface copies the
# game makes (text, image formats) take SDL's general blitter. A third of SDL's weight in the page.
# SDL's own text conversion (UTF-8, UTF-16, UCS-4) instead of the C library's iconv, whose tables
# of East Asian legacy encodings would add 170 kB.
emcmake_build sdl2 "$(src libsdl2-2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_SYSTEM_ICONV=OFF \
  -DCMAKE_C_FLAGS="-DSDL_LEAN_AND_MEAN=1"
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
emcmake_build sdl2-ttf "$(src libsdl2-ttf-)" "${sdl[@]}" -DFreetype_DIR="$prefix/lib/cmake/freetype" \
  -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
emcmake_build sdl2-mixer "$(src libsdl2-mixer-)" "${sdl[@]}" -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF
emcmake_build sdl2-image "$(src libsdl2-image-)" "${sdl[@]}" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF

# Header-only libraries come from the desktop's Debian packages; only their folders are
# exposed, never the host's whole include tree.
ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
ln -sfn /usr/include/stb "$prefix/include/stb"

rm -rf "$work"
printf '%s\n' "${versions[@]}" >"$prefix/versions"
touch "$prefix/.complete"
[ "$key" = "$pinned_key" ] || echo "$prefix" >"$cache/alias-$pinned_key"
echo "$prefix"
