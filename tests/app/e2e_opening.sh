#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program, headless: exit codes, the title tune through a recording
# MUSIC program, and a snapshot of the main menu.
set -euo pipefail
# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"
bin="$CORVALET_BUILD/corvalet"
pictures="$CORVALET_SOURCE/data/pictures"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/music"
touch "$tmp/music/SBSIM"
cat > "$tmp/music/MUSIC" <<EOS
#!/bin/sh
echo "MUSIC \$*" >> "$tmp/music.log"
EOS
chmod +x "$tmp/music/MUSIC"

run() {  # run SCRIPT-TEXT [PATH]; prints the exit code
  printf '%b' "$1" > "$tmp/script"
  local code=0
  (cd "$pictures" && env -u COMSPEC PATH="${2:-/usr/bin:/bin}" CORVALET_VIDEO=headless \
    CORVALET_SCRIPT="$tmp/script" CORVALET_MOUSE=0 "$bin" 2> "$tmp/stderr") || code=$?
  echo "$code"
}

[[ "$(run 'key x\nkey q\n' "$tmp/music:/usr/bin:/bin")" == 0 ]] || fail "x then q should end with 0"
[[ "$(cat "$tmp/music.log")" == "MUSIC /Q /START:1" ]] || fail "expected exactly the title tune, got: $(cat "$tmp/music.log")"

rm -f "$tmp/music.log"
[[ "$(run 'key x\n' "::/nonexistent:/usr/bin:/bin")" == 3 ]] || fail "a used-up script should end with 3"
grep -q "script ended" "$tmp/stderr" || fail "missing 'script ended' on stderr"
[[ ! -e "$tmp/music.log" ]] || fail "no SBSIM on PATH must mean no music command"

[[ "$(run "key x\nsnap $tmp/main.png\nkey q\n")" == 0 ]] || fail "snapshot run"
file "$tmp/main.png" | grep -q "640 x 480, 8-bit colormap" || fail "snapshot is not a 640x480 indexed PNG: $(file "$tmp/main.png")"

# A script that cannot be read is refused before anything runs.
printf 'key nosuchkey\n' > "$tmp/bad"
code=0
(cd "$pictures" && CORVALET_VIDEO=headless CORVALET_SCRIPT="$tmp/bad" "$bin" 2>/dev/null) || code=$?
[[ "$code" != 0 && "$code" != 3 ]] || fail "a bad script should be an error, got $code"
echo "1 passed, 0 failed"
