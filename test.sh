#!/usr/bin/env bash
# Installs what is missing, builds the client with its tests and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh --tests

build=${QUORVIA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVIA_BUILD_TESTS=ON
cmake --build "$build"
# No display is needed: every test runs offscreen, and the credential-store test starts its own
# D-Bus session with an unlocked keyring.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
