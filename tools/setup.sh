# shellcheck shell=bash
# Shared by ./play, ./check and ./bench, which source it from the repository's root.

export CCACHE_DIR="${CCACHE_DIR:-$PWD/build/ccache}"

# install_packages SECTION...: installs what is missing from those sections of packages.txt.
install_packages() {
    local section='' name reason missing=() as_root=()
    while read -r name reason; do
        case $name in
        '' | '#'*) continue ;;
        '['*) section=${name//[][]/} && continue ;;
        esac
        [[ " $* " == *" $section "* ]] || continue
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$name" 2>/dev/null) != installed ]] || continue
        ((${#missing[@]})) || echo "Installing the missing packages:"
        printf '  %-36s%s\n' "$name" "$reason"
        missing+=("$name")
    done <packages.txt
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        # A bare system has no sudo; say what root has to run rather than fail on a missing command.
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo here; as root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET: makes build/PRESET unless it is there.
configure() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset"
    cmake --build "build/$preset" --target "${@:-all}"
}
