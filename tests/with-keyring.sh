#!/bin/sh
# Runs one test against a real Secret Service: in fresh folders, a private D-Bus session with a freshly
# unlocked gnome-keyring.
exec "$(dirname "$0")/with-temp-home.sh" dbus-run-session -- sh -c \
    'printf %s test-keyring-pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null; exec "$@"' sh "$@"
