#!/usr/bin/env bash
# Installs what is missing, builds the client and the demo service, starts the demo service on
# 127.0.0.1:8787 and the client pointed at it, and stops the service when the client exits.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

build=${QUORVIA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" --target quorvia-student quorvia-demo-service

"$build/tools/demo-service/quorvia-demo-service" --port 8787 &
service=$!
trap 'kill "$service" 2>/dev/null; wait "$service" 2>/dev/null || true' EXIT
trap 'exit 130' INT TERM
for _ in $(seq 50); do
    (exec 3<>/dev/tcp/127.0.0.1/8787) 2>/dev/null && break
    sleep 0.1
done

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: set DISPLAY (or run under xvfb-run) to see the window." >&2
fi
"$build/src/app/quorvia-student" "$@"
