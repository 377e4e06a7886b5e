#!/usr/bin/env bash
# Runs the real program: its options, its refusals, and a start that reaches the stand-in server.
set -uo pipefail
bin=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
export XDG_CONFIG_HOME=$scratch ALSOFT_DRIVERS=null
failed=0

expect() {
    local status=$1 text=$2 output
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/tessaryne" "${@:3}" 2>&1)
    if [[ $? != "$status" || $output != *"$text"* ]]; then
        echo "tessaryne ${*:3}: expected status $status and '$text', got: $output"
        failed=1
    fi
}

printf 'version = 2.5\n' >good.conf
printf '# fine\nport = many\n' >bad.conf
expect 0 "--server" --help
expect 0 "Tessaryne 1.0" --version
expect 0 "Tessaryne 2.5" --version --config good.conf
expect 0 "example.org:99" --print-server --server example.org:99
expect 1 "bogus" --bogus
expect 1 "bad.conf, line 2: port" --config bad.conf
expect 1 "absent.conf" --config absent.conf
expect 1 "a:b" --server a:b
expect 1 "No display"

exec 3< <("$bin/tessaryne-standin" & echo $! >standin.pid; wait)
read -r address <&3
"$bin/tessaryne" --server "$address" &
read -r -t 60 line <&3
[[ $line == *connected* ]] || { echo "The client never reached the stand-in server."; failed=1; }
kill "$(<standin.pid)"
exit $failed
