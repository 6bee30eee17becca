# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the install tests: runs an installed launcher headless the way a
# user would, from a folder of their own, and checks that the pictures, the
# music program and the tune it played were the installed ones.
#
# The program runs its music command lines through $COMSPEC when that is set,
# so a recording shell stands in for /bin/sh: it notes which MUSIC the line
# finds on the program's PATH and which player that MUSIC left recorded.

# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"

# A picture of the main menu, drawn from the committed pictures.
reference_menu() {  # out.png
  printf 'key x\nsnap %s\nkey q\n' "$1" >"$1.script"
  (cd "$CORVALET_SOURCE/data/pictures" &&
    env PATH=/usr/bin:/bin CORVALET_VIDEO=headless CORVALET_MOUSE=0 CORVALET_CLOCK=1700000000 \
      CORVALET_SCRIPT="$1.script" "$CORVALET_BUILD/corvalet") ||
    fail "the built program could not draw the reference menu"
}

# Fails unless the side picture region (7..188, 72..371) has something in it.
expect_side_picture() {  # snapshot.png
  local mean
  mean=$(convert "$1" -crop 182x300+7+72 +repage -colorspace Gray -format '%[fx:mean]' info:)
  [[ $mean != 0 ]] || fail "the side picture of $1 is black"
}

check_installed_run() {  # launcher work-dir
  local launcher=$1 work=$2
  local prefix programs tunes
  prefix=$(readlink -f "$(dirname "$(readlink -f "$launcher")")/..")
  programs=$prefix/libexec/corvalet
  tunes=$prefix/share/corvalet/tunes
  mkdir -p "$work/user" "$work/run"
  chmod 700 "$work/run"

  cat >"$work/shell" <<EOF
#!/bin/sh
[ "\$1" = -c ] || exit 99
echo "line: \$2" >>"$work/music.log"
echo "found: \$(command -v MUSIC)" >>"$work/music.log"
/bin/sh -c "\$2"; status=\$?
if read -r pid start <"$work/run/corvalet-music.pid"; then
  echo "player: \$(readlink "/proc/\$pid/exe")" >>"$work/music.log"
  echo "tune: \$(tr '\\0' '\\n' <"/proc/\$pid/cmdline" | grep '\\.mid\$')" >>"$work/music.log"
  echo "\$pid" >"$work/player.pid"
fi
exit \$status
EOF
  chmod +x "$work/shell"

  reference_menu "$work/reference.png"
  # Relative on purpose: the launcher must take it from where it was started.
  printf 'key x\nsnap %s\nkey q\n' "$work/menu.png" >"$work/user/script"

  local code=0
  (cd "$work/user" &&
    env PATH=/usr/bin:/bin COMSPEC="$work/shell" XDG_RUNTIME_DIR="$work/run" \
      CORVALET_AUDIO_DRIVER=file CORVALET_VIDEO=headless CORVALET_MOUSE=0 \
      CORVALET_CLOCK=1700000000 CORVALET_SCRIPT=script "$launcher" 2>"$work/stderr") || code=$?
  [[ $code == 0 ]] || fail "the installed program ended with $code: $(cat "$work/stderr")"

  [[ -f $work/menu.png ]] || fail "no snapshot was taken"
  expect_side_picture "$work/menu.png"
  cmp -s "$work/menu.png" "$work/reference.png" ||
    fail "the installed program's main menu differs from the one drawn from data/pictures"

  local expected
  expected=$(printf 'line: MUSIC /Q /START:1\nfound: %s\nplayer: %s\ntune: %s' \
    "$programs/MUSIC" "$programs/corvalet-player" "$tunes/tune01.mid")
  [[ $(cat "$work/music.log" 2>/dev/null) == "$expected" ]] ||
    fail "expected the installed music to play the installed title tune, got: $(cat "$work/music.log" 2>&1)"
  local pid left=""
  pid=$(cat "$work/player.pid")
  [[ -e $work/run/corvalet-music.pid ]] && left="its record is still there"
  if [[ -e /proc/$pid && ! $(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null) =~ ^[ZX]?$ ]]; then
    kill "$pid"
    left="the player was still running"
  fi
  [[ -z $left ]] || fail "the music was left playing after the program ended: $left"
}
