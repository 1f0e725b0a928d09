#!/usr/bin/env bash
# Runs a command beside a real, unlocked keyring that has a session bus and a home folder of its own.
set -euo pipefail

if [[ -z ${QUILLFEN_PRIVATE_KEYRING:-} ]]; then
  home=$(mktemp -d)
  trap 'rm -rf "$home"' EXIT
  env -u DISPLAY -u WAYLAND_DISPLAY -u GNOME_KEYRING_CONTROL QUILLFEN_PRIVATE_KEYRING=1 \
    HOME="$home" XDG_DATA_HOME="$home" XDG_RUNTIME_DIR="$home" dbus-run-session -- "$0" "$@"
  exit
fi

gnome-keyring-daemon --foreground --unlock --components=secrets < <(printf test) >/dev/null &
daemon=$!
trap 'kill "$daemon"' EXIT

# Asking for a secret before the daemon is on the bus would start a second, locked one.
until dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
  string:org.freedesktop.secrets | grep -q true; do
  kill -0 "$daemon"
  sleep 0.05
done
"$@"
