#!/usr/bin/env bash
# Builds the browser build's libraries (SDL2, Bullet, Dear ImGui, GoogleTest, zlib,
# libpng) from their Debian source packages with emscripten, once, into
# build/web-deps/prefix. The source lines live in a private apt folder under build/, so
# the machine's apt set-up is left alone. A finished build leaves a stamp; with the
# stamp in place this script does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

# The same versions the desktop build uses, pinned (libpng at the last security update
# whose source the archive still serves).
WEB_DEP_SOURCES="libsdl2=2.26.5+dfsg-1 bullet=3.24+dfsg-2 imgui=1.86+ds-1 googletest=1.12.1-0.2 zlib=1:1.2.13.dfsg-1 \
libpng1.6=1.6.39-2+deb12u5"

root="$PWD/build/web-deps"
prefix="$root/prefix"
stamp="$prefix/.built"
# The stamp names the versions and the recipe (this script and cmake/web_deps/): a
# change to either builds the libraries afresh.
recipe="$(cat tools/web_deps.sh cmake/web_deps/* | sha256sum | cut -c1-16)"
want="$WEB_DEP_SOURCES recipe=$recipe"
[ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ] && exit 0
rm -rf "$prefix" "$root"/build-*

apt_dir="$root/apt"
src="$root/src"
mkdir -p "$apt_dir"/lists/partial "$apt_dir"/cache/archives/partial "$apt_dir"/sources.list.d "$src"
cat > "$apt_dir/sources.list" <<'EOF'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian-security bookworm-security main
EOF
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1
          -o APT::Sandbox::User=root)
echo "== web libraries: fetching the Debian sources"
apt-get "${apt_opts[@]}" -qq update
# shellcheck disable=SC2086
(cd "$src" && for s in $WEB_DEP_SOURCES; do
    ls -d "$src/${s%%=*}"-*/ >/dev/null 2>&1 || apt-get "${apt_opts[@]}" -qq source "$s" >/dev/null
done)
dir_of() { ls -d "$src/$1"-*/ | head -1; }

export NODE_PATH=/usr/share/nodejs
# FUELRUN_JOBS caps the parallel jobs, as in tools/test (default: every core).
jobs="${FUELRUN_JOBS:-$(nproc)}"
flags="-O2 -fexceptions"
started=$SECONDS
configure() {  # configure NAME SOURCE-DIR [cmake options...]
    local name="$1" dir="$2"
    shift 2
    emcmake cmake -S "$dir" -B "$root/build-$name" -G Ninja \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" \
        > "$root/build-$name.log" 2>&1 || { echo "configuring $name failed; see $root/build-$name.log" >&2; return 1; }
}
release=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags")

# SDL's configure checks its compiler's headers and functions one test program at a
# time, which takes minutes; for a known emscripten their answers are recorded.
sdl_checks=()
recorded="$PWD/cmake/web_deps/sdl2-checks-emscripten-$(emcc -dumpversion).cmake"
[ -f "$recorded" ] && sdl_checks=(-C "$recorded")

echo "== web libraries: configuring SDL2, Bullet, GoogleTest, zlib, libpng and Dear ImGui"
# The configures run side by side (each runs one compiler at a time); the builds then
# take turns, each with every job. Logs are under build/web-deps/build-NAME.log.
# SDL without the subsystems the game has no use for (its 2D renderer, force feedback,
# battery, locale, USB devices) and without threads, which the page has not.
configure sdl2 "$(dir_of libsdl2)" "${sdl_checks[@]}" "${release[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
    -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DSDL_RENDER=OFF -DSDL_HAPTIC=OFF -DSDL_POWER=OFF \
    -DSDL_LOCALE=OFF -DSDL_HIDAPI=OFF &
sdl=$!
configure bullet "$(dir_of bullet)" "${release[@]}" -DBUILD_SHARED_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_UNIT_TESTS=OFF -DBUILD_BULLET3=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF \
    -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON &
bullet=$!
# The tests use GoogleTest alone, not its mocks.
configure googletest "$(dir_of googletest)" "${release[@]}" -Dgtest_disable_pthreads=ON -DBUILD_GMOCK=OFF &
gtest=$!
imgui="$(dir_of imgui)"
configure small "$PWD/cmake/web_deps" -DCMAKE_C_FLAGS=-O2 -DCMAKE_CXX_FLAGS="$flags" \
    -DZLIB_SOURCE_DIR="$(dir_of zlib)" -DPNG_SOURCE_DIR="$(dir_of libpng1.6)" -DIMGUI_SOURCE_DIR="$imgui" \
    -DIMGUI_VERSION="$(basename "$imgui" | sed -E 's/^imgui-([0-9.]+).*/\1/')" &
small=$!
failed=0
for pid in $sdl $bullet $gtest $small; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ] || exit 1
echo "== web libraries: configured ($((SECONDS - started)) s); building"

for name in sdl2 bullet small googletest; do
    { cmake --build "$root/build-$name" -j "$jobs" && cmake --install "$root/build-$name"; } \
        >> "$root/build-$name.log" 2>&1 || { echo "building $name failed; see $root/build-$name.log" >&2; exit 1; }
    echo "== web libraries: $name built ($((SECONDS - started)) s)"
done
echo "$want" > "$stamp"
echo "== web libraries ready in $prefix ($((SECONDS - started)) s after the sources)"
