# Shared by run.sh and test.sh, which source it from the project's root.

build_packages=(
    g++ cmake ninja-build ccache mold pkg-config juce-modules-source libsqlite3-dev
    libpng-dev libjpeg-dev libflac-dev libvorbis-dev libogg-dev zlib1g-dev
    libasound2-dev libjack-jackd2-dev libfreetype-dev libgl-dev fonts-dejavu-core
    libx11-dev libxext-dev libxrandr-dev libxinerama-dev libxcursor-dev libxcomposite-dev
)

test_packages=(
    libgtest-dev liblilv-dev lv2-dev
    xvfb openbox wmctrl xdotool x11-utils libgl1-mesa-dri jackd2 btrfs-progs strace
)

# Installs those of the given Debian packages that are missing, through sudo unless run by root.
install_packages() {
    local missing=() package as_root=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=600)
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# As many compilers as there are cores, but no more than fit into memory: one of JUCE's modules takes over a gigabyte.
build_jobs() {
    local cores fitting
    cores=$(nproc)
    fitting=$(awk '/^MemTotal/ { print int($2 / 1500000) + 1 }' /proc/meminfo)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((cores < fitting ? cores : fitting))}"
}

# configure FOLDER [CMake options]
configure() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release "$@"
}

# build FOLDER [targets]
build() {
    local folder=$1
    shift
    cmake --build "$folder" --parallel "$(build_jobs)" --target "${@:-all}"
}
