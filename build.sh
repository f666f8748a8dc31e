#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Kelvaro in Release and then either
# starts the program (run) or runs every test (test); or builds the browser
# page build-web/kelvaro.html (web) and runs its tests in chromium (web-test).
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libgtest-dev libbenchmark-dev fonts-wine fonts-dejavu-core
          libtomlplusplus-dev poppler-utils qt6-translations-l10n libxcb1-dev python3)

install_missing() {
    local missing=() sudo=""
    for p in "${packages[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    cmake --preset release
    cmake --build --preset release -j "$(nproc)"
}

# The browser page: the core with Debian's emscripten, whose JS optimizer
# finds Debian's acorn through NODE_PATH, also under another node.
web_packages=(emscripten node-acorn)
build_web() {
    export NODE_PATH=/usr/share/nodejs
    emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release
    cmake --build build-web -j "$(nproc)"
}

case "${1:-}" in
    run)
        install_missing
        build
        if [ ! -x build/app/gui/Kelvaro ]; then
            echo "$0: the build made no build/app/gui/Kelvaro" >&2
            exit 1
        fi
        exec build/app/gui/Kelvaro
        ;;
    test)
        install_missing
        build
        ctest --preset release -j "$(nproc)"
        ;;
    web)
        install_missing "${web_packages[@]}"
        build_web
        ;;
    web-test)
        # Against kelvaro-run and the window's timing of the Release build;
        # puppeteer-core drives Debian's chromium, so npm fetches no browser.
        install_missing "${web_packages[@]}" chromium
        build
        (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund)
        build_web
        ctest --test-dir build-web -L web -j 3 --output-on-failure
        ;;
    packages)
        shift
        install_missing "$@"
        ;;
    *)
        echo "usage: $0 run|test|web|web-test|packages [PACKAGE...]" >&2
        exit 2
        ;;
esac
