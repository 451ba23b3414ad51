#!/usr/bin/env bash
# Builds the browser build's libraries (SDL2, Bullet, Dear ImGui, GoogleTest, zlib,
# libpng) from their Debian source packages with emscripten, once, into
# build/web-deps/prefix. The source lines live in a private apt folder under build/, so the machine's apt set-up is left
# alone. A finished build leaves a stamp naming the versions; with the stamp in place
# this script does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

# The same versions the desktop build uses, pinned (libpng at the last security update
# whose source the archive still serves).
WEB_DEP_SOURCES="libsdl2=2.26.5+dfsg-1 bullet=3.24+dfsg-2 imgui=1.86+ds-1 googletest=1.12.1-0.2 zlib=1:1.2.13.dfsg-1 \
libpng1.6=1.6.39-2+deb12u5"

root="$PWD/build/web-deps"
prefix="$root/prefix"
stamp="$prefix/.built"
[ -f "$stamp" ] && [ "$(cat "$stamp")" = "$WEB_DEP_SOURCES" ] && exit 0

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
jobs="${FUELRUN_JOBS:-4}"
flags="-O2 -fexceptions"
configure() {  # configure NAME SOURCE-DIR [cmake options...]
    local name="$1" dir="$2"
    shift 2
    emcmake cmake -S "$dir" -B "$root/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" "$@"
}

echo "== web libraries: building SDL2, Bullet, Dear ImGui and GoogleTest"
# Each library configures and builds on its own, side by side (their configure
# checks run one compiler at a time); logs are under build/web-deps/build-NAME.log.
build_one() {  # build_one NAME SOURCE-DIR [cmake options...]
    local name="$1"
    { configure "$@" && cmake --build "$root/build-$name" -j "$jobs" && cmake --install "$root/build-$name"; } \
        > "$root/build-$name.log" 2>&1 || { echo "building $name failed; see $root/build-$name.log" >&2; return 1; }
}
build_one sdl2 "$(dir_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DSDL_THREADS=OFF &
sdl=$!
build_one bullet "$(dir_of bullet)" -DBUILD_SHARED_LIBS=OFF -DUSE_DOUBLE_PRECISION=OFF -DBUILD_EXTRAS=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_BULLET3=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GLUT=OFF \
    -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON &
bullet=$!
build_one googletest "$(dir_of googletest)" -Dgtest_disable_pthreads=ON -DBUILD_GMOCK=ON &
gtest=$!
failed=0
for pid in $sdl $bullet $gtest; do wait "$pid" || failed=1; done
[ "$failed" -eq 0 ] || exit 1

# zlib's source package, without its Windows files, cannot be configured by its CMake
# file; its C files are compiled as they are.
zlib="$(dir_of zlib)"
mkdir -p "$root/build-zlib"
cp "$zlib/zconf.h.in" "$root/build-zlib/zconf.h"  # what zlib's configure makes of it here
zobjs=()
for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
         uncompr zutil; do
    emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$zlib/$f.c" -I"$root/build-zlib" -I"$zlib" -o "$root/build-zlib/$f.o"
    zobjs+=("$root/build-zlib/$f.o")
done
rm -f "$prefix/lib/libz.a"
emar rcs "$prefix/lib/libz.a" "${zobjs[@]}"
cp "$zlib/zlib.h" "$root/build-zlib/zconf.h" "$prefix/include/"
# Programs that include zconf.h see what zlib was built with.
sed -i "s/^#ifdef HAVE_UNISTD_H/#if 1  \/\* HAVE_UNISTD_H \*\//" "$prefix/include/zconf.h"

# libpng likewise, with the configuration its source ships ready-made.
png="$(dir_of libpng1.6)"
mkdir -p "$root/build-libpng"
cp "$png/scripts/pnglibconf.h.prebuilt" "$root/build-libpng/pnglibconf.h"
pobjs=()
for f in png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset pngtrans pngwio pngwrite \
         pngwtran pngwutil; do
    emcc -O2 -c "$png/$f.c" -I"$root/build-libpng" -I"$png" -I"$prefix/include" -o "$root/build-libpng/$f.o"
    pobjs+=("$root/build-libpng/$f.o")
done
rm -f "$prefix/lib/libpng.a"
emar rcs "$prefix/lib/libpng.a" "${pobjs[@]}"
cp "$png/png.h" "$png/pngconf.h" "$root/build-libpng/pnglibconf.h" "$prefix/include/"

# Dear ImGui's source package has no build of its own for this: its core and the SDL2 and
# OpenGL 3 glue are laid out as the desktop's libimgui-dev lays them out.
imgui="$(dir_of imgui)"
mkdir -p "$prefix/lib" "$prefix/include" "$root/build-imgui" "$prefix/include/imgui/backends" "$prefix/share/imgui/backends" "$prefix/lib/pkgconfig"
objs=()
for f in imgui imgui_draw imgui_tables imgui_widgets imgui_demo; do
    em++ $flags -c "$imgui/$f.cpp" -I"$imgui" -o "$root/build-imgui/$f.o"
    objs+=("$root/build-imgui/$f.o")
done
rm -f "$prefix/lib/libimgui.a"
emar rcs "$prefix/lib/libimgui.a" "${objs[@]}"
cp "$imgui"/*.h "$prefix/include/imgui/"
cp "$imgui"/backends/imgui_impl_sdl.* "$imgui"/backends/imgui_impl_opengl3* "$prefix/include/imgui/backends/"
cp "$imgui"/backends/imgui_impl_sdl.cpp "$imgui"/backends/imgui_impl_opengl3.cpp "$prefix/share/imgui/backends/"
cat > "$prefix/lib/pkgconfig/imgui.pc" <<EOF
prefix=$prefix
Name: imgui
Description: Dear ImGui, built for the browser
Version: 1.86
Cflags: -I\${prefix}/include/imgui
Libs: -L\${prefix}/lib -limgui
EOF
# glm is headers only: the desktop's own package serves.
cp -r /usr/include/glm "$prefix/include/"
echo "$WEB_DEP_SOURCES" > "$stamp"
echo "== web libraries ready in $prefix"
