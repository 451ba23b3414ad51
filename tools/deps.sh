# Installs the Debian packages Fuel Run needs to build, test and play, if missing.
# Sourced by tools/play and tools/test. As root it uses apt-get, otherwise sudo; when
# neither can be used it prints the list and stops.
FUELRUN_PACKAGES="g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
libbullet-dev libsdl2-dev libopenal-dev libimgui-dev libglm-dev libgl-dev libpng-dev fonts-dejavu-core"
# Extra packages for the full test run: the fuzzer's compiler and a virtual display.
FUELRUN_TEST_PACKAGES="clang libclang-rt-dev xvfb xauth libgl1-mesa-dri glslang-tools"
# The browser build: its compiler, the tools that fetch and unpack the libraries'
# Debian sources (tools/web_deps.sh), the page's font cutter and packers, and the
# browser its tests run in. Installed without recommended packages, which would bring
# in daemons.
FUELRUN_WEB_PACKAGES="emscripten binaryen chromium dpkg-dev xz-utils python3 ca-certificates python3-fonttools brotli"

# fuelrun_install [--lean] PACKAGE...; --lean leaves out recommended packages.
fuelrun_install() {
    local lean=()
    if [ "${1:-}" = "--lean" ]; then
        lean=(--no-install-recommends)
        shift
    fi
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local apt=""
    if [ "$(id -u)" -eq 0 ]; then apt="apt-get"
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then apt="sudo apt-get"
    fi
    if [ -z "$apt" ]; then
        echo "Fuel Run needs these packages: ${missing[*]}" >&2
        echo "Install them with: sudo apt-get install ${lean[*]} ${missing[*]}" >&2
        return 1
    fi
    echo "Installing: ${missing[*]}"
    $apt update -qq && DEBIAN_FRONTEND=noninteractive $apt install -y -qq "${lean[@]}" "${missing[@]}" >/dev/null
}
