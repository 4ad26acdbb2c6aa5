# What ./play and ./test share: installing what is missing, and building. Sourced from the project's root.

wanted_packages() {
    local entry
    for entry in $(sed 's/#.*//' tools/setup/packages.txt); do
        if [[ $entry != *:* ]] || ! command -v "${entry#*:}" >/dev/null; then
            echo "${entry%:*}"
        fi
    done
}

missing_packages() {
    local wanted
    wanted=$(wanted_packages | sort -u)
    # shellcheck disable=SC2086
    comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | sort -u)
}

is_debian_12() {
    grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release 2>/dev/null
}

install_packages() {
    if ! is_debian_12; then
        if [[ ! -f build/build.ninja ]]; then
            echo "This is not Debian 12, so nothing is installed for you. The build needs what Debian calls:"
            wanted_packages | xargs | fold -s -w 100
        fi
        return
    fi

    local missing as_root=()
    missing=$(missing_packages | xargs)
    [[ -n $missing ]] || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing. As root, run: apt-get install $missing" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: $missing"
    "${as_root[@]}" apt-get update
    # shellcheck disable=SC2086
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
    ninja -C "$folder" "$@"
}
