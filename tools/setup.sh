# What ./play and ./check share. Source it from the project's root.

# Installs whatever of packages.txt is missing, asking for root only then. Where root cannot be had, says what to run
# as root instead.
install_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || {
            tell_root_command "there is no sudo here" "${missing[@]}"
            return 1
        }
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update && "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" || {
        ((EUID == 0)) || tell_root_command "they could not be installed through sudo" "${missing[@]}"
        return 1
    }
}

# tell_root_command WHY PACKAGE...
tell_root_command() {
    local why=$1
    shift
    cat >&2 <<TEXT

./$(basename "$0") needs packages that are not installed, and $why. As root (su - takes you there, with
root's password), run this one command, then ./$(basename "$0") again as yourself:

    apt-get update && apt-get install -y --no-install-recommends $*

TEXT
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    # A build made by another user, root most often, cannot be written by this one. A folder that is a link is
    # judged by the folder that it leads to.
    if ((EUID != 0)) && [[ -e $folder && -n $(find -H "$folder" ! -uid "$EUID" -print -quit 2>/dev/null) ]]; then
        cat >&2 <<TEXT
$folder/ holds files that are not yours (from running ./$(basename "$0") as root?), so you cannot build in it.
Remove it as root, and ./$(basename "$0") builds it anew:

    rm -rf $(printf %q "$PWD/$folder")

TEXT
        return 1
    fi
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
    ninja -C "$folder" "$@"
}
