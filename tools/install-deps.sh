#!/usr/bin/env bash
# Installs the Debian packages the client needs (and, with --tests, what the tests need; with --bench,
# also libVLC's command-line player that the video benchmark compares with; with --analysis, the
# formatter and the static analysers that tools/analyse.sh runs) when any is missing. Sourced or run by
# run.sh, test.sh and tools/analyse.sh.
set -euo pipefail

build_packages=(g++ cmake ninja-build pkgconf qt6-base-dev qt6-svg-dev qcoro-qt6-dev qtkeychain-qt6-dev
                libsecret-1-0 libvlc-dev libvlc-bin vlc-plugin-base fonts-dejavu-core)
test_packages=(xvfb xauth dbus dbus-daemon gnome-keyring)
bench_packages=(vlc-bin)
analysis_packages=(clang-tidy clang-format clazy jq)

wanted=("${build_packages[@]}")
if [ "${1:-}" = "--tests" ]; then
    wanted+=("${test_packages[@]}")
elif [ "${1:-}" = "--bench" ]; then
    wanted+=("${test_packages[@]}" "${bench_packages[@]}")
elif [ "${1:-}" = "--analysis" ]; then
    wanted+=("${analysis_packages[@]}")
fi

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
