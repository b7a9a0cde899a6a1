#!/usr/bin/env bash
# Installs what is missing, builds the client with its tests and runs every test through ctest.
# --sanitize builds in its own folder with AddressSanitizer and UndefinedBehaviorSanitizer and runs the
# same suite there. With CI=true every warning is an error.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh --tests

options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVIA_BUILD_TESTS=ON)
if [ "${1:-}" = "--sanitize" ]; then
    build=${QUORVIA_SANITIZE_BUILD_DIR:-build-sanitize}
    options+=(-DQUORVIA_SANITIZE=ON)
else
    build=${QUORVIA_BUILD_DIR:-build}
    options+=(-DQUORVIA_SANITIZE=OFF)
fi
if [ "${CI:-}" = "true" ]; then
    # CI keeps line tables only: full debug information in every test executable takes more disk
    # than a CI machine may have, and a sanitizer report still names file and line.
    options+=(-DQUORVIA_WERROR=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
else
    options+=(-DQUORVIA_WERROR=OFF)
fi
cmake -S . -B "$build" -G Ninja "${options[@]}"
cmake --build "$build"
# No display is needed: every test runs offscreen, and the credential-store test starts its own
# D-Bus session with an unlocked keyring.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
