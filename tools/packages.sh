# The Debian 12 packages that ./play and ./check need. Sourced by both.

PLAY_PACKAGES=(
    ca-certificates ccache cmake g++ mold ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libgles-dev libegl1 libgl1-mesa-dri
    libcli11-dev libcpp-httplib-dev libcurl4-openssl-dev libfmt-dev libsqlite3-dev libssl-dev libtinyxml2-dev
    libpng-dev rapidjson-dev zlib1g-dev libgtest-dev libgmock-dev
    fonts-dejavu-core fonts-wqy-microhei lame
)
CHECK_PACKAGES=(clang-format default-jdk-headless git openssl tzdata xauth xdotool xvfb)

# Node often comes from elsewhere, and Debian's npm cannot be installed beside such a copy.
command -v node >/dev/null || PLAY_PACKAGES+=(nodejs)
command -v npm >/dev/null || PLAY_PACKAGES+=(npm)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)); then
        echo "This needs root, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
