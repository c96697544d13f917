#!/bin/sh
# xvfb-test.sh COMMAND...: runs COMMAND under an X server of its own and ends the server after it.
# The server chooses a free display itself (-displayfd) and says which, so suites started side by
# side never race for one display number, as they do when each probes the lock files for one.
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/xvfb-test.XXXXXX") || exit 1
server=
finish() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap finish EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP
mkfifo "$dir/display" || exit 1
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
# The server writes its display number once it accepts connections; a server that fails to
# start closes the pipe with nothing written.
read -r number <"$dir/display"
if [ -z "${number:-}" ]; then
    echo "xvfb-test.sh: Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
fi
DISPLAY=":$number" "$@"
