# The cross-build for Windows, which test.sh sources from the project's root. Wine runs what it builds.

# SQLite's sources are turned into one file by a native build, with Tcl. The application's test hears its sound
# through PulseAudio and looks at the window with ImageMagick.
windows_packages=(
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 dpkg-dev gcc make tcl googletest cmake ninja-build ccache
    juce-modules-source imagemagick pulseaudio pulseaudio-utils
)

windows_toolchain=$PWD/cmake/MinGW.cmake

# fetch_sources FOLDER PACKAGE... unpacks Debian's sources of the packages into the folder, once.
fetch_sources() {
    local folder apt_folder package missing=()
    folder=$(realpath -m "$1")
    apt_folder=$folder/apt
    shift
    for package in "$@"; do
        compgen -G "$folder/$package-[0-9]*/" >/dev/null || missing+=("$package/bookworm")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    # The machine's own archives, as sources, in a list of this build's own.
    mkdir -p "$apt_folder/sources.list.d" "$apt_folder/lists/partial" "$apt_folder/cache/archives/partial"
    local list
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        if [ -f "$list" ]; then sed -n 's/^deb /deb-src /p' "$list"; fi
    done >"$apt_folder/sources.list.d/machine.list"
    for list in /etc/apt/sources.list.d/*.sources; do
        if [ -f "$list" ]; then sed 's/^Types:.*/Types: deb-src/' "$list" >"$apt_folder/sources.list.d/${list##*/}"; fi
    done

    local apt=(apt-get -q -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_folder/sources.list.d"
        -o "Dir::State::Lists=$apt_folder/lists" -o "Dir::Cache=$apt_folder/cache" -o APT::Sandbox::User=root)
    "${apt[@]}" update
    (cd "$folder" && "${apt[@]}" source "${missing[@]}")
}

# cross_cmake SOURCE BUILD PREFIX [CMake options] builds and installs a library with its own CMake files.
cross_cmake() {
    local source=$1 binary=$2 prefix=$3
    shift 3
    cmake -S "$source" -B "$binary" -G Ninja --log-level=WARNING -Wno-dev -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
    cmake --build "$binary" --parallel "$(build_jobs)" >/dev/null
    cmake --install "$binary" >/dev/null
}

# build_windows_dependencies FOLDER builds the codecs and SQLite for Windows, static, into FOLDER/prefix.
build_windows_dependencies() {
    local folder sources prefix
    folder=$(realpath -m "$1")
    sources=$folder/sources prefix=$folder/prefix
    [ -f "$prefix/done" ] && return 0
    fetch_sources "$sources" libpng1.6 libjpeg-turbo flac libogg libvorbis sqlite3
    rm -rf "$prefix" "$folder/work"
    local work=$folder/work
    source_of() { compgen -G "$sources/$1-[0-9]*/" | head -n 1; }

    echo "Building the codecs and SQLite for Windows"
    cross_cmake "$(source_of libogg)" "$work/ogg" "$prefix" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
    cross_cmake "$(source_of libvorbis)" "$work/vorbis" "$prefix"
    cross_cmake "$(source_of flac)" "$work/flac" "$prefix" -DWITH_OGG=OFF -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF \
        -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF -DWITH_ASM=OFF -DWITH_AVX=OFF
    cross_cmake "$(source_of libpng1.6)" "$work/png" "$prefix" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=ON
    cross_cmake "$(source_of libjpeg-turbo)" "$work/jpeg" "$prefix" -DENABLE_SHARED=OFF -DWITH_SIMD=OFF \
        -DWITH_TURBOJPEG=OFF
    # JUCE's loader wants a private header, and the public one must not redefine what the system's headers define.
    cp "$(source_of libjpeg-turbo)/jpegint.h" "$prefix/include/"
    sed -i 's/^#ifndef __RPCNDR_H__/#if 1/' "$prefix/include/jconfig.h"

    # SQLite's amalgamation is generated natively, then cross-compiled on its own.
    mkdir -p "$work/sqlite"
    (cd "$work/sqlite" && "$(source_of sqlite3)/configure" --disable-tcl >/dev/null && make sqlite3.c >/dev/null)
    x86_64-w64-mingw32-gcc-posix -O2 -DSQLITE_THREADSAFE=1 -c "$work/sqlite/sqlite3.c" -o "$work/sqlite/sqlite3.o"
    x86_64-w64-mingw32-ar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite/sqlite3.o"
    cp "$work/sqlite/sqlite3.h" "$work/sqlite/sqlite3ext.h" "$prefix/include/"

    rm -rf "$work"
    touch "$prefix/done"
}

# start_wine FOLDER makes the Windows in which scripts/wine.sh runs the build's programs, once, and keeps its server
# up until the shell ends.
start_wine() {
    local prefix wine
    prefix=$(realpath -m "$1")
    wine=(scripts/wine.sh "$prefix")
    if [ ! -f "$prefix/ready" ]; then
        rm -rf "$prefix"
        DISPLAY='' timeout 300 "${wine[@]}" wineboot -i
        DISPLAY='' timeout 120 "${wine[@]}" winecfg -v win10
        WINEPREFIX=$prefix timeout 120 wineserver -w
        touch "$prefix/ready"
    fi
    WINEPREFIX=$prefix wineserver -p
    trap "WINEPREFIX='$prefix' wineserver -k || true" EXIT
    # Wine's own services outlive the program that starts them, and would hold its output open: a build or a test
    # would wait for them. Started here, they hold nothing.
    timeout 120 "${wine[@]}" wineboot </dev/null >/dev/null 2>&1
}
