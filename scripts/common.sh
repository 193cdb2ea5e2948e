# Shared by ./run, ./test, ./bench and the other scripts: the packages they need and the build.
# shellcheck shell=bash

build_packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n
                libgl-dev libsqlcipher-dev libsodium-dev libgtest-dev libgmock-dev fonts-liberation)
test_packages=(clang-format poppler-utils)

install_packages() {
    local missing=() package sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_dir=build
build_options=()

# build TARGET...
build() {
    if [[ -n ${BX_DATABASE_PASSWORD:-} ]]; then
        cmake -S . -B "$build_dir" -G Ninja "${build_options[@]}" -DBX_DATABASE_PASSWORD="$BX_DATABASE_PASSWORD"
    elif [[ ! -f $build_dir/build.ninja ]]; then
        cmake -S . -B "$build_dir" -G Ninja "${build_options[@]}"
    fi
    cmake --build "$build_dir" --target "$@"
}

cpp_files() {
    find src tests benchmark \( -name '*.cpp' -o -name '*.h' \) -print0
}
