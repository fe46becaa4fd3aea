# Shared by the scripts in this folder. Set-up talks on standard error and never reads standard
# input, so that both usual streams stay the program's own.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build zlib1g-dev qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation)
test_packages=(libgtest-dev libgmock-dev xvfb xauth xdotool)
sanitizer_packages=(clang libclang-rt-dev llvm)

# install_packages PACKAGE...: those that are missing, from Debian.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system; assuming that the likes of these are installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2 </dev/null
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    local folder=$root/$1
    shift
    if (($# > 0)) || [[ ! -f $folder/build.ninja ]]; then
        cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@" >&2 </dev/null
    fi
}

# build FOLDER [CMAKE OPTION...]
build() {
    configure "$@"
    cmake --build "$root/$1" >&2 </dev/null
}

test_options=(-DVELKAN_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

configure_sanitized() {
    install_packages "${build_packages[@]}" "${test_packages[@]}" "${sanitizer_packages[@]}"
    configure build-sanitize "${test_options[@]}" -DVELKAN_SANITIZE=ON \
        -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_RELEASE=-O2
}
