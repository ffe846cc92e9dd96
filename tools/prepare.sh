# Shared by ./play and ./check. Expects $root to be the project's folder.

install_packages() {
    local missing=() package elevate=()
    for package in $(grep -v '^#' "$root/tools/packages.txt"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || elevate=(sudo)
    "${elevate[@]}" apt-get update -qq >&2
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER TARGET
build() {
    [ -f "$root/$2/build.ninja" ] || cmake -S "$root" --preset "$1" >&2
    cmake --build "$root/$2" --target "$3" >&2
}
