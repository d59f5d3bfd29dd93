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
    # The tests run web servers of their own on loopback. The package also starts one for the whole machine,
    # on port 80 and at every boot, which nobody asked for: one installed here is stopped and kept stopped.
    if [[ " ${missing[*]} " == *" nginx "* && -d /run/systemd/system ]]; then
        "${as_root[@]}" systemctl disable --now --quiet nginx ||
            echo "The machine's nginx could not be stopped; the tests do not use it." >&2
    fi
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
