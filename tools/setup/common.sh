# Shared by ./play and ./check, which source it from the top of the tree.

# Installs those of packages.txt that this machine lacks.
install_packages() {
    local missing=() sudo=() wanted
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: install the equivalents of tools/setup/packages.txt yourself." >&2
        return
    fi
    # One query for all of them: one a package takes most of a second over the whole list.
    mapfile -t wanted < <(grep -Ev '^(#|$)' tools/setup/packages.txt)
    mapfile -t missing < <(
        comm -23 <(printf '%s\n' "${wanted[@]}" | sort -u) \
            <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
                awk '$1 == "installed" { print $2 }' | sort -u)
    )
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
    [[ -e compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" .
}
