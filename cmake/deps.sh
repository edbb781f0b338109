# Sourced by run.sh and test.sh: installs the Debian packages the build needs
# that are not installed yet, and nothing when all are there.

AMBERVAULT_PACKAGES=(
    cmake ninja-build g++ clang ccache pkg-config lld
    qtbase5-dev libqt5websockets5-dev libqt5serialbus5-dev libqt5charts5-dev
    libqt5svg5-dev libqt5sql5-sqlite qttools5-dev qttools5-dev-tools
    qttranslations5-l10n liblua5.3-dev libcurl4-openssl-dev
    libavahi-compat-libdnssd-dev libmd4c-dev libmd4c-html0-dev tzdata
    qtkeychain-qt5-dev fonts-dejavu-core fonts-roboto-unhinted
    python3 python3-websockets
    fonts-materialdesignicons-webfont
    sqlite3
)

ambervault_install_deps() {
    local missing=() pkg
    for pkg in "${AMBERVAULT_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The optimised build's folder (./run.sh, tools/bench.sh), beside build/ which
# holds the tests' quick unoptimised build.
AMBERVAULT_OPTIMISED_DIR="$AMBERVAULT_ROOT/build-release"

# The compiler of a new unoptimised folder: clang, which compiles the tests'
# build in about two thirds of GCC's CPU time, when installed. The optimised
# build keeps GCC (link-time optimisation). Prints the CMake arguments.
ambervault_quick_compiler() {
    if command -v clang++ >/dev/null 2>&1; then
        echo "-DCMAKE_CXX_COMPILER=clang++"
    fi
}

# ambervault_configure_and_build <build folder> [build type [target...]]
# No build type keeps the folder's own (none in a new folder: unoptimised, the
# quickest to compile); no target builds everything. CMAKE_BUILD_PARALLEL_LEVEL
# caps the jobs (default: one per CPU).
ambervault_configure_and_build() {
    local build_dir=$1 build_type=${2:-}
    local configure=() targets=()
    [ -n "$build_type" ] && configure=(-DCMAKE_BUILD_TYPE="$build_type")
    if [ -z "$build_type" ] && [ ! -f "$build_dir/CMakeCache.txt" ]; then
        read -r -a configure <<<"$(ambervault_quick_compiler)"
    fi
    [ $# -gt 2 ] && targets=(--target "${@:3}")
    cmake -S "$AMBERVAULT_ROOT" -B "$build_dir" -G Ninja "${configure[@]}"
    cmake --build "$build_dir" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}"
}
