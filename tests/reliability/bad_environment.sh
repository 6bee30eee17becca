#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program in a bad environment, one row at a time: pictures missing,
# empty, cut short, too long, of absurd sizes or not files at all; PATH empty,
# unset, huge or odd; COMSPEC empty or wrong; a music program that fails, crashes or
# hangs; printers that are missing, full or go away; the window closed in the
# middle of things; unusable start-up settings. In every row the program must
# go on (or refuse to start) as a user would expect, lose nothing it did not
# have to, and never hang: every run has a time limit.
#
#   bad_environment.sh [PART]      (default: every part)
#
# Each part runs the reference row and its own rows, so ctest runs them side by side:
# test cases: pictures environment music printers window startup
set -uo pipefail
part=${1:-all}
case $part in
  all | pictures | environment | music | printers | window | startup) ;;
  *) echo "usage: bad_environment.sh [pictures|environment|music|printers|window|startup]" >&2; exit 2 ;;
esac
in_part() { [[ $part == all || $part == "$1" ]]; }
bin="${CORVALET_BUILD:?}/corvalet"
source_dir="${CORVALET_SOURCE:?}"
# shellcheck source=../support/common.bash
source "$source_dir/tests/support/common.bash"
here="$source_dir/tests/reliability"
good_pictures="$source_dir/data/pictures"
guard=20 # seconds before a run counts as hung; a headless run takes well under one

tmp="$(mktemp -d)"
cleanup() {
  # Processes the hostile music programs and the print server left behind.
  if [[ -f $tmp/pids ]]; then
    while read -r pid; do kill -9 "$pid" 2>/dev/null; done <"$tmp/pids"
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

asan=0
grep -qa "AddressSanitizer" "$bin" && asan=1
# The sanitizers make some rows' runs many times slower (the 60 MB scripts
# most), and a busy machine slower still: a run counts as hung later there.
((asan)) && guard=60

# --- the music folder every row starts from: SBSIM and a recording MUSIC ----
music="$tmp/music"
mkdir -p "$music" "$tmp/home"
touch "$music/SBSIM"
cat >"$music/MUSIC" <<'EOS'
#!/bin/sh
echo "MUSIC $*" >> "$CORVALET_TEST_MUSIC_LOG"
EOS
chmod +x "$music/MUSIC"

# --- the scripts --------------------------------------------------------------
# A reading with two cards shown, a printout, every card looked up, the wisdom
# page and Q. The key after P dismisses the printer error when there is one
# and means nothing to the reading when there is not, so one script serves
# every row.
reading_script() {  # reading_script SNAP_DIR
  printf 'key x\nkey b\nkey a\nkey x\nkey j\nkey x\nkey p\nsnap %s/after-print.png\nkey 0\nsnap %s/after-error.png\nkey esc\nkey l\n' "$1" "$1"
  for n in $(seq 1 44); do printf 'text %d\nkey enter\nkey x\n' "$n"; done
  printf 'key esc\nkey z\nkey x\nkey q\n'
}

# --- one run ------------------------------------------------------------------
faults=0
run() {  # run NAME SCRIPT_TEXT PICTURES ENV...; leaves $out/NAME.{code,err,prn,music}
  local name=$1 script=$2 pics=$3
  shift 3
  mkdir -p "$out/$name"
  printf '%s' "$script" >"$out/$name/script"
  local env=(HOME="$tmp/home" CORVALET_VIDEO=headless CORVALET_MOUSE="${mouse:-0}"
    CORVALET_CLOCK=1700000000 CORVALET_SCRIPT="$out/$name/script"
    CORVALET_TEST_MUSIC_LOG="$out/$name/music" CORVALET_PRINTER="$out/$name/prn")
  local v
  for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    [[ -n ${!v:-} ]] && env+=("$v=${!v}")
  done
  local code=0
  (cd "$pics" && exec timeout -k 5 "$guard" env -i "${env[@]}" "$@" "$bin") \
    </dev/null >"$out/$name/out" 2>"$out/$name/err" || code=$?
  echo "$code" >"$out/$name/code"
}
out="$tmp/runs"
mkdir -p "$out"

begin() {  # begin NAME DESCRIPTION
  begin_row "$1" "$2"
  [[ $1 == reference ]] || faults=$((faults + 1))
}
end() {  # a failed row shows what the program said
  end_row && return
  echo "     $row: $row_text"
  sed 's/^/     | /' "$out/$row/err" 2>/dev/null | head -n 8
}

# --- expectations -------------------------------------------------------------
code_is() {
  local got
  got=$(cat "$out/$row/code")
  if [[ $got == 124 || $got == 137 ]]; then
    fail_row "hung (killed after ${guard} s)"
  elif [[ $got != "$1" ]]; then
    fail_row "exit code $got, expected $1"
  fi
}
same_printout() {
  cmp -s "$out/reference/prn" "$out/$row/prn" || fail_row "the printout differs from the reference run's"
}
same_music() {
  cmp -s "$out/reference/music" "$out/$row/music" 2>/dev/null ||
    fail_row "the music commands differ from the reference run's"
}
no_music() {
  [[ ! -s $out/$row/music ]] || fail_row "music commands ran: $(head -n 2 "$out/$row/music" | tr '\n' ' ')"
}
# The printer error was shown after P, and once dismissed the screen was as
# it is after a printout that worked.
printer_error_shown() {
  if cmp -s "$out/reference/snaps/after-print.png" "$out/$row/snaps/after-print.png"; then
    fail_row "no printer error after P"
  fi
  cmp -s "$out/reference/snaps/after-error.png" "$out/$row/snaps/after-error.png" ||
    fail_row "after the printer error the screen is not the reading's"
  [[ ! -s $out/$row/prn ]] || [[ -d $out/$row/prn ]] || fail_row "a printout was written nevertheless"
}
stderr_says() {
  grep -q "$1" "$out/$row/err" || fail_row "stderr does not mention \"$1\""
}

reading() {  # reading NAME PICTURES ENV...: the reading script with its own snapshots
  local name=$1
  mkdir -p "$out/$name/snaps"
  run "$name" "$(reading_script "$out/$name/snaps")" "${@:2}"
}
default_path="PATH=$music:/usr/bin:/bin"

# --- the reference run --------------------------------------------------------
begin reference "everything in place (COMSPEC unset, as in every row that does not set it)"
reading reference "$good_pictures" "$default_path"
code_is 0
[[ -s $out/reference/prn ]] || fail_row "no printout"
[[ -s $out/reference/music ]] || fail_row "no music commands"
[[ ! -s $out/reference/err ]] || fail_row "something on stderr"
end
if ((!row_ok)); then
  echo "the reference run failed; the other rows would mean nothing"
  exit 1
fi

# --- pictures -----------------------------------------------------------------
if in_part pictures; then
  pictures_like() {  # pictures_like NAME HOW: a copy of the pictures, every one spoilt by HOW
    local dir="$tmp/pictures-$1" f
    mkdir -p "$dir"
    for f in "$good_pictures"/*.put; do
      local name
      name=$(basename "$f")
      "$2" "$f" "$dir/$name"
    done
    echo "$dir"
  }
  spoil_missing() { :; }
  spoil_empty() { : >"$2"; }
  spoil_truncated() { head -c "$(($(stat -c %s "$1") / 2))" "$1" >"$2"; }
  spoil_overlong() { cp "$1" "$2" && truncate -s 65520 "$2"; } # one byte more than a picture may have
  spoil_absurd() { { printf '\xff\xff\xff\xff'; tail -c +5 "$1"; } >"$2"; }
  spoil_header_only() { head -c 4 "$1" >"$2"; }
  spoil_directory() { mkdir "$2"; }
  spoil_fifo() { mkfifo "$2"; }
  spoil_dangling() { ln -s "$tmp/nowhere/$(basename "$2")" "$2"; }
  spoil_loop() { ln -s "$2" "$2"; }
  spoil_device() { ln -s /dev/zero "$2"; }
  spoil_huge() { truncate -s 8G "$2"; } # sparse: nothing is written

  for how in missing:"every picture missing" empty:"every picture empty" \
    truncated:"every picture cut to half its length" \
    overlong:"every picture one byte longer than a picture may be" \
    absurd:"every picture's header claiming 65536 x 65536 pixels" \
    header_only:"every picture only its header" directory:"a directory in every picture's place" \
    fifo:"a named pipe in every picture's place" dangling:"every picture a dangling link" \
    loop:"every picture a link to itself" device:"every picture a link to /dev/zero" \
    huge:"every picture an 8 GiB file"; do
    kind=${how%%:*}
    begin "pictures-$kind" "${how#*:}"
    reading "$row" "$(pictures_like "$kind" "spoil_$kind")" "$default_path"
    code_is 0
    same_printout
    same_music
    end
  done
fi

# --- PATH and the music driver ----------------------------------------------------
if in_part environment; then
  begin path-empty "PATH empty: no driver found, so no music"
  reading "$row" "$good_pictures" "PATH="
  code_is 0
  same_printout
  no_music
  end

  begin path-unset "PATH unset"
  reading "$row" "$good_pictures"
  code_is 0
  same_printout
  no_music
  end

  long_path=""
  for i in $(seq 4000); do long_path+="/nonexistent/folder$i:"; done
  begin path-very-long "PATH of 4000 missing folders before the music folder ($((${#long_path} / 1024)) KiB)"
  reading "$row" "$good_pictures" "PATH=$long_path$music:/usr/bin:/bin"
  code_is 0
  same_printout
  same_music
  end

  begin path-entry-too-long "a PATH entry longer than any path may be, then the music folder"
  reading "$row" "$good_pictures" "PATH=/$(printf 'x%.0s' $(seq 5000)):$music:/usr/bin:/bin"
  code_is 0
  same_printout
  same_music
  end

  begin path-empty-entries "PATH with empty entries around the music folder"
  reading "$row" "$good_pictures" "PATH=::$music::/usr/bin::/bin:"
  code_is 0
  same_printout
  same_music
  end

  mkdir -p "$tmp/music-sbsim-dir/SBSIM"
  cp "$music/MUSIC" "$tmp/music-sbsim-dir/"
  begin sbsim-directory "SBSIM a directory: it is found, so music plays"
  reading "$row" "$good_pictures" "PATH=$tmp/music-sbsim-dir:/usr/bin:/bin"
  code_is 0
  same_printout
  same_music
  end
fi

# --- COMSPEC ------------------------------------------------------------------------
if in_part environment; then
  begin comspec-sh "COMSPEC naming the usual shell"
  reading "$row" "$good_pictures" "$default_path" COMSPEC=/bin/sh
  code_is 0
  same_printout
  same_music
  end

  begin comspec-empty "COMSPEC empty: the usual shell"
  reading "$row" "$good_pictures" "$default_path" COMSPEC=
  code_is 0
  same_printout
  same_music
  end

  begin comspec-missing "COMSPEC naming a program that is not there: no music, all else goes on"
  reading "$row" "$good_pictures" "$default_path" COMSPEC=/nonexistent/shell
  code_is 0
  same_printout
  no_music
  end

  begin comspec-directory "COMSPEC naming a directory"
  reading "$row" "$good_pictures" "$default_path" COMSPEC="$tmp"
  code_is 0
  same_printout
  no_music
  end

  printf 'not a program\n' >"$tmp/not-a-program"
  begin comspec-not-executable "COMSPEC naming a file that cannot run"
  reading "$row" "$good_pictures" "$default_path" COMSPEC="$tmp/not-a-program"
  code_is 0
  same_printout
  no_music
  end
fi

# --- the music program ----------------------------------------------------------------
if in_part music; then
  hostile_music() {  # hostile_music NAME BODY: a music folder whose MUSIC logs, then does BODY
    local dir="$tmp/music-$1"
    mkdir -p "$dir"
    touch "$dir/SBSIM"
    # shellcheck disable=SC2016 # the music program expands these, not this shell
    printf '#!/bin/sh\necho "MUSIC $*" >> "$CORVALET_TEST_MUSIC_LOG"\n%s\n' "$2" >"$dir/MUSIC"
    chmod +x "$dir/MUSIC"
    echo "$dir"
  }

  begin music-fails "MUSIC failing with a message every time"
  reading "$row" "$good_pictures" "PATH=$(hostile_music fails 'echo "MUSIC: no sound card" >&2; exit 7'):/usr/bin:/bin"
  code_is 0
  same_printout
  same_music
  end

  begin music-crashes "MUSIC killed by a signal every time"
  reading "$row" "$good_pictures" "PATH=$(hostile_music crashes 'kill -SEGV $$'):/usr/bin:/bin"
  code_is 0
  same_printout
  same_music
  end

  dir=$(hostile_music not-executable ':')
  chmod 644 "$dir/MUSIC"
  begin music-not-executable "MUSIC not executable"
  reading "$row" "$good_pictures" "PATH=$dir:/usr/bin:/bin"
  code_is 0
  same_printout
  no_music
  end

  begin music-leaves-a-child "MUSIC leaving a process of its own behind"
  reading "$row" "$good_pictures" \
    "PATH=$(hostile_music child "sleep 600 & echo \$! >> '$tmp/pids'"):/usr/bin:/bin"
  code_is 0
  same_printout
  same_music
  end

  # The program keeps running when a pipe's reader goes away; the commands it
  # starts must not inherit that, or a pipeline in them would not end as usual.
  begin music-usual-sigpipe "MUSIC started with SIGPIPE as usual"
  reading "$row" "$good_pictures" \
    "PATH=$(hostile_music sigpipe "grep SigIgn /proc/\$\$/status >> '$tmp/music-sigign'"):/usr/bin:/bin"
  code_is 0
  same_music
  if [[ ! -s $tmp/music-sigign ]]; then
    fail_row "MUSIC did not run"
  else
    while read -r _ mask; do
      ((16#$mask & 1 << (13 - 1))) && fail_row "MUSIC was started with SIGPIPE ignored"
    done <"$tmp/music-sigign"
  fi
  end

  # A music program that never returns: the program waits for each command, but
  # only for so long; then it ends the command and goes on with the reading.
  begin music-hangs "MUSIC never returning: the wait gives up and the stuck command is ended"
  run "$row" $'key x\nkey q\n' "$good_pictures" \
    "PATH=$(hostile_music hangs "echo \$\$ >> '$tmp/pids'; echo \$\$ > '$tmp/hung-music'; exec sleep 600"):/usr/bin:/bin"
  code_is 0
  # Killed is enough: an orphan stays a zombie until whoever adopted it reaps it.
  running() { [[ -r /proc/$1/stat ]] && [[ $(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) != Z ]]; }
  if [[ -s $tmp/hung-music ]] && running "$(cat "$tmp/hung-music")"; then
    fail_row "the stuck music program is still running"
  fi
  end
fi

# --- printers -------------------------------------------------------------------
if in_part printers; then
  printer_row() {  # printer_row NAME DESCRIPTION PRINTER [ENV...]
    begin "$1" "$2"
    reading "$row" "$good_pictures" "$default_path" CORVALET_PRINTER="$3" "${@:4}"
    code_is 0
    printer_error_shown
    same_music
    end
  }
  if [[ ! -e /dev/lp9 ]]; then
    printer_row printer-missing "a parallel port that is not there" /dev/lp9
  fi
  printer_row printer-folder-missing "print to file in a folder that does not exist" "$tmp/no/such/folder/printout"
  mkdir -p "$tmp/printout-folder"
  printer_row printer-is-a-folder "print to file naming a folder" "$tmp/printout-folder"
  printer_row printer-full "a printer that takes nothing (/dev/full)" /dev/full
  mkfifo "$tmp/printer-pipe"
  printer_row printer-pipe-unread "print to a named pipe that nobody reads" "$tmp/printer-pipe"

  # A print queue whose status is fine and which is gone when the job comes.
  if command -v python3 >/dev/null; then
    python3 "$here/vanishing_queue.py" "$tmp/ipp-port" "$tmp/ipp-log" >/dev/null 2>"$tmp/ipp-err" &
    echo $! >>"$tmp/pids"
    disown $!
    for _ in $(seq 100); do
      [[ -s $tmp/ipp-port ]] && break
      sleep 0.05
    done
    if [[ -s $tmp/ipp-port ]]; then
      printer_row queue-goes-away "a print queue that goes away between its status and the job" \
        cups:reading CUPS_SERVER="127.0.0.1:$(cat "$tmp/ipp-port")"
      # It went away at the job, not before: three status reads, then the job's
      # requests. A build without the print server's library asks nothing.
      if [[ -s $tmp/ipp-log ]] && { (($(grep -c . "$tmp/ipp-log") <= 3)) ||
        [[ $(head -n 3 "$tmp/ipp-log" | sort -u) != get-printer-attributes ]]; }; then
        echo "FAIL queue-goes-away: the server saw $(tr '\n' ' ' <"$tmp/ipp-log")"
        rows_failed=$((rows_failed + 1))
      fi
    fi
  fi
  # A print server that is not there at all: nothing listens on the port.
  printer_row print-server-gone "a print server that is not running" cups:reading CUPS_SERVER=127.0.0.1:9
fi

# --- the window closed ------------------------------------------------------------
if in_part window; then
  begin close-on-opening "the window closed on the opening screens"
  run "$row" $'close\n' "$good_pictures" "$default_path"
  code_is 0
  end

  begin close-during-spread "the window closed while a spread starts (keyboard)"
  run "$row" $'key x\nkey b\nclose\n' "$good_pictures" "$default_path"
  code_is 0
  end

  mouse=1
  begin close-during-spread-mouse "the window closed while a spread starts (mouse)"
  run "$row" $'key x\nclick 120 60\nclose\n' "$good_pictures" "$default_path"
  code_is 0
  end
  mouse=0

  begin close-on-printer-error "the window closed on the printer error"
  run "$row" $'key x\nkey b\nkey p\nclose\n' "$good_pictures" "$default_path" CORVALET_PRINTER=/dev/full
  code_is 0
  end

  begin close-in-lookup "the window closed in the card lookup"
  run "$row" $'key x\nkey l\ntext 12\nclose\n' "$good_pictures" "$default_path"
  code_is 0
  end
fi

# --- start-up settings --------------------------------------------------------------
if in_part startup; then
  begin script-missing "an input script that is not there: refused at start-up"
  run "$row" "" "$good_pictures" "$default_path" CORVALET_SCRIPT="$tmp/no-such-script"
  code_is 1
  stderr_says "cannot read the input script $tmp/no-such-script: No such file or directory"
  end

  begin script-is-a-folder "an input script that is a folder: refused at start-up"
  run "$row" "" "$good_pictures" "$default_path" CORVALET_SCRIPT="$tmp"
  code_is 1
  stderr_says "cannot read the input script $tmp: Is a directory"
  end

  begin script-binary "an input script of binary bytes: refused at start-up"
  head -c 4096 /dev/urandom >"$tmp/binary-script"
  run "$row" "" "$good_pictures" "$default_path" CORVALET_SCRIPT="$tmp/binary-script"
  code_is 1
  end

  # An endless script would be read until memory runs out: the run is given a
  # memory limit so that a program without its own bound fails quickly.
  begin script-endless "an input script that never ends (/dev/zero): refused at start-up"
  if ((asan)); then
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=2048:allocator_may_return_null=1" \
      run "$row" "" "$good_pictures" "$default_path" CORVALET_SCRIPT=/dev/zero
  else
    (ulimit -v 4000000 && run "$row" "" "$good_pictures" "$default_path" CORVALET_SCRIPT=/dev/zero)
  fi
  code_is 1
  stderr_says "script"
  end

  # A big script is held at a small multiple of its size: each of these, 60 MB,
  # is read under a limit of about ten times that. The last line cannot be read,
  # so each run ends as soon as the whole script is in.
  big_script_row() {  # big_script_row NAME DESCRIPTION LINE COUNT
    begin "$1" "$2"
    yes "$3" | head -n "$4" >"$tmp/big-script"
    echo "no such command" >>"$tmp/big-script"
    if ((asan)); then
      ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=1024:allocator_may_return_null=1" \
        run "$row" "" "$good_pictures" "$default_path" CORVALET_SCRIPT="$tmp/big-script"
    else
      (ulimit -v 640000 && run "$row" "" "$good_pictures" "$default_path" CORVALET_SCRIPT="$tmp/big-script")
    fi
    rm -f "$tmp/big-script"
    code_is 1
    stderr_says "script line $(($4 + 1)): cannot read"
    end
  }
  big_script_row script-long-text-lines "60 MB of text lines 1000 characters long" \
    "text $(printf 'ab %.0s' $(seq 333))x" 60000
  big_script_row script-many-short-lines "60 MB of key lines" "key q" 10000000

  begin script-overlong-line "an input script with a line of 70000 characters: refused, naming the line"
  run "$row" "$(printf 'key x\ntext %070000d\nkey q\n' 0)" "$good_pictures" "$default_path"
  code_is 1
  stderr_says "script line 2 is longer than"
  end

  # stderr a pipe whose reader has gone (a pager that was quit): the message
  # that the script ended cannot be written, and the run still ends with 3.
  begin stderr-closed-pipe "stderr a pipe nobody reads any more"
  mkdir -p "$out/$row"
  printf 'key x\n' >"$out/$row/script"
  mkfifo "$tmp/stderr-pipe"
  # Opened for reading and writing first, so that the open for writing does
  # not wait for a reader; then the only reader goes.
  # shellcheck disable=SC2094 # the same pipe is opened twice on purpose
  exec {keep}<>"$tmp/stderr-pipe" {closed}>"$tmp/stderr-pipe" {keep}<&-
  code=0
  (cd "$good_pictures" && exec timeout -k 5 "$guard" env -i HOME="$tmp/home" CORVALET_VIDEO=headless \
    CORVALET_SCRIPT="$out/$row/script" "$default_path" "$bin") </dev/null >/dev/null 2>&$closed || code=$?
  exec {closed}>&-
  echo "$code" >"$out/$row/code"
  code_is 3
  end

  for setting in CORVALET_MOUSE=2 CORVALET_CLOCK=noon CORVALET_VIDEO=vga; do
    begin "setting-${setting%%=*}" "$setting: refused at start-up"
    run "$row" $'key x\nkey q\n' "$good_pictures" "$default_path" "$setting"
    code_is 2
    end
  done
fi

echo "$rows rows ($faults with a fault injected), $rows_failed failed"
((rows_failed == 0))
