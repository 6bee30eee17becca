#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The picture tools against the outputs and inputs a user's machine has:
# device nodes, a full disk, pipes, folders, links, pictures that declare a
# huge size, folders that cannot be read. A tool that fails says so and exits
# 1; what was at its output path is left as it was, and nothing but a regular
# file is ever removed or replaced.
set -uo pipefail
tools="${CORVALET_BUILD:?}/tools"
# shellcheck source=../support/common.bash
source "${CORVALET_SOURCE:?}/tests/support/common.bash"
pictures="${CORVALET_SOURCE:?}/data/pictures"

tmp="$(mktemp -d)"
mounted=""
reader=""
cleanup() {
  [[ -n $reader ]] && kill "$reader" 2>/dev/null
  [[ -n $mounted ]] && umount "$mounted" 2>/dev/null
  chmod -R u+rwx "$tmp" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

asan=0
grep -qa "AddressSanitizer" "$tools/png2put" && asan=1
# run_limited TOOL ARGS...: run under a memory limit, so that a tool that
# decodes or allocates far more than it needs fails quickly instead of taking
# the machine's memory.
run_limited() {
  if ((asan)); then
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=1024:allocator_may_return_null=1" run "$@"
  else
    code=0
    (ulimit -v 1000000 && exec timeout -k 5 60 "$@") >/dev/null 2>"$tmp/err" || code=$?
  fi
}

# run TOOL ARGS...: leaves the exit code in $code and stderr in $tmp/err
run() {
  code=0
  timeout -k 5 60 "$@" >/dev/null 2>"$tmp/err" || code=$?
}
code_is() {
  [[ $code == "$1" ]] || fail_row "exit code $code, expected $1 ($(head -c 300 "$tmp/err"))"
}
says() {
  grep -q -- "$1" "$tmp/err" || fail_row "stderr does not say \"$1\": $(head -c 300 "$tmp/err")"
}
only_files() {  # only_files DIR NAME...: nothing else, no temporary file left behind
  local got want
  got=$(find "$1" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | tr '\n' ' ')
  want=$(for name in "${@:2}"; do echo "$name"; done | sort | tr '\n' ' ')
  [[ $got == "$want" ]] || fail_row "$1 holds \"$got\", expected \"$want\""
}

# Inputs, and what each tool writes for them when all is well.
in_put="$pictures/s1.put"
"$tools/put2png" "$in_put" "$tmp/s1.png" || exit 1
mkdir "$tmp/deck"
cp "$pictures/s1.put" "$pictures/s2.put" "$tmp/deck/"
"$tools/contact_sheet" "$tmp/deck" "$tmp/sheet.png" || exit 1
"$tools/png2put" "$tmp/s1.png" "$tmp/s1.put" || exit 1
# tool_args TOOL OUT: sets `args` to the command line of TOOL writing OUT
tool_args() {
  case $1 in
    put2png) args=("$tools/put2png" "$in_put" "$2") ;;
    png2put) args=("$tools/png2put" "$tmp/s1.png" "$2") ;;
    contact_sheet) args=("$tools/contact_sheet" "$tmp/deck" "$2") ;;
  esac
}
expected() {
  case $1 in
    put2png) echo "$tmp/s1.png" ;;
    png2put) echo "$tmp/s1.put" ;;
    contact_sheet) echo "$tmp/sheet.png" ;;
  esac
}
all_tools=(put2png png2put contact_sheet)

# --- outputs that are not regular files ---------------------------------------
if ((EUID == 0)); then
  for t in "${all_tools[@]}"; do
    begin_row "$t-to-a-full-device"
    mkdir -p "$tmp/dev-$t"
    mknod "$tmp/dev-$t/full" c 1 7
    tool_args "$t" "$tmp/dev-$t/full"
    run "${args[@]}"
    code_is 1
    says "No space left on device"
    [[ -c $tmp/dev-$t/full && $(stat -c %t:%T "$tmp/dev-$t/full") == 1:7 ]] ||
      fail_row "the device node is gone or changed"
    only_files "$tmp/dev-$t" full
    end_row

    begin_row "$t-to-a-device-that-takes-it"
    mknod "$tmp/dev-$t/null" c 1 3
    tool_args "$t" "$tmp/dev-$t/null"
    run "${args[@]}"
    code_is 0
    [[ -c $tmp/dev-$t/null ]] || fail_row "the device node is gone"
    only_files "$tmp/dev-$t" full null
    end_row
  done
else
  echo "skip the device nodes: mknod needs root"
fi

for t in "${all_tools[@]}"; do
  begin_row "$t-to-a-pipe"
  mkfifo "$tmp/pipe-$t"
  timeout 60 cat "$tmp/pipe-$t" >"$tmp/piped-$t" &
  reader=$!
  tool_args "$t" "$tmp/pipe-$t"
  run "${args[@]}"
  wait "$reader"
  reader=""
  code_is 0
  [[ -p $tmp/pipe-$t ]] || fail_row "the pipe is gone"
  cmp -s "$tmp/piped-$t" "$(expected "$t")" || fail_row "the pipe's reader got something else"
  end_row

  begin_row "$t-to-stdout-a-pipe-and-a-file"
  tool_args "$t" /dev/stdout
  "${args[@]}" 2>"$tmp/err" | cat >"$tmp/stdout-pipe-$t"
  cmp -s "$tmp/stdout-pipe-$t" "$(expected "$t")" || fail_row "the pipe got something else"
  "${args[@]}" 2>"$tmp/err" >"$tmp/stdout-file-$t"
  cmp -s "$tmp/stdout-file-$t" "$(expected "$t")" || fail_row "the file got something else"
  end_row

  begin_row "$t-to-a-folder"
  mkdir -p "$tmp/folder-$t"
  touch "$tmp/folder-$t/kept"
  tool_args "$t" "$tmp/folder-$t"
  run "${args[@]}"
  code_is 1
  says "is a folder"
  only_files "$tmp/folder-$t" kept
  end_row
done

# --- files: replaced whole or not at all --------------------------------------
for t in "${all_tools[@]}"; do
  begin_row "$t-replaces-a-file-keeping-its-mode-owner-and-links"
  mkdir -p "$tmp/files-$t/real"
  echo "old contents" >"$tmp/files-$t/real/out"
  chmod 640 "$tmp/files-$t/real/out"
  ((EUID == 0)) && chown 65534:65534 "$tmp/files-$t/real/out"
  owner=$(stat -c %u:%g "$tmp/files-$t/real/out")
  ln -s real/out "$tmp/files-$t/link"
  tool_args "$t" "$tmp/files-$t/link"
  run "${args[@]}"
  code_is 0
  [[ -L $tmp/files-$t/link ]] || fail_row "the link was replaced"
  cmp -s "$tmp/files-$t/real/out" "$(expected "$t")" || fail_row "the file behind the link was not written"
  [[ $(stat -c %a "$tmp/files-$t/real/out") == 640 ]] || fail_row "the file's mode changed"
  [[ $(stat -c %u:%g "$tmp/files-$t/real/out") == "$owner" ]] || fail_row "the file's owner changed"
  only_files "$tmp/files-$t/real" out
  end_row

  begin_row "$t-makes-a-new-file-as-the-umask-says"
  mkdir -p "$tmp/new-$t"
  tool_args "$t" "$tmp/new-$t/out"
  run bash -c 'umask 027 && exec "$@"' _ "${args[@]}"
  code_is 0
  cmp -s "$tmp/new-$t/out" "$(expected "$t")" || fail_row "the new file is not the tool's output"
  [[ $(stat -c %a "$tmp/new-$t/out" 2>/dev/null) == 640 ]] || fail_row "the new file's mode is not 640"
  only_files "$tmp/new-$t" out
  end_row

  begin_row "$t-into-a-missing-folder"
  tool_args "$t" "$tmp/no/such/folder/out"
  run "${args[@]}"
  code_is 1
  says "no/such/folder"
  [[ ! -e $tmp/no ]] || fail_row "something was made"
  end_row
done

# A full disk: the old file stays whole and nothing is left beside it. A
# small file system where one can be mounted; else a file size limit, which
# fails the write the same way.
full_row() {  # full_row TOOL DIR [LIMIT]
  local t=$1 dir=$2
  begin_row "$t-on-a-full-disk${3:+ (file size limit)}"
  echo "old contents" >"$dir/out-$t"
  if [[ -z ${3:-} ]]; then
    head -c 10M /dev/zero >"$dir/filler" 2>/dev/null
    tool_args "$t" "$dir/out-$t"
    run "${args[@]}"
    rm -f "$dir/filler"
  else
    tool_args "$t" "$dir/out-$t"
    run bash -c 'trap "" XFSZ; ulimit -f 1; exec "$@"' _ "${args[@]}"
  fi
  code_is 1
  echo "old contents" | cmp -s - "$dir/out-$t" || fail_row "the old file was spoilt"
  only_files "$dir" "out-$t"
  rm -f "$dir/out-$t"
  end_row
}
mkdir -p "$tmp/small" "$tmp/limited"
if ((EUID == 0)) && mount -t tmpfs -o size=64k tmpfs "$tmp/small" 2>/dev/null; then
  mounted="$tmp/small"
  for t in "${all_tools[@]}"; do full_row "$t" "$tmp/small"; done
else
  echo "skip the small file system: it cannot be mounted here"
fi
for t in "${all_tools[@]}"; do full_row "$t" "$tmp/limited" limit; done

# --- pictures too large -------------------------------------------------------
# A PNG of a few KiB that declares 20000 x 20000 pixels: refused from its
# header, before 1.6 GB of pixels are decoded.
python_png() {  # python_png OUT WIDTH HEIGHT: a black 1-bit PNG
  python3 - "$@" <<'EOS'
import struct, sys, zlib
out, w, h = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
z = zlib.compressobj(9)
row = bytes(1 + (w + 7) // 8)
idat = b''.join(z.compress(row) for _ in range(h)) + z.flush()
with open(out, 'wb') as f:
    f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 1, 0, 0, 0, 0))
            + chunk(b'IDAT', idat) + chunk(b'IEND', b''))
EOS
}
if command -v python3 >/dev/null; then
  begin_row "png2put-huge-declared-size"
  python_png "$tmp/huge.png" 20000 20000
  run_limited "$tools/png2put" "$tmp/huge.png" "$tmp/huge.put"
  code_is 1
  says "20000 x 20000 is larger than the 640 x 480 screen"
  [[ ! -e $tmp/huge.put ]] || fail_row "an output was made"
  end_row
else
  echo "skip the huge PNG: no python3 to make it"
fi

begin_row "png2put-more-than-a-picture-file-holds"
{ printf '\x7f\x02\x2b\x01'; head -c $((300 * 4 * 80)) /dev/zero; } >"$tmp/wide.put" # 640 x 300
"$tools/put2png" "$tmp/wide.put" "$tmp/wide.png" || fail_row "put2png refused a 640 x 300 picture"
run "$tools/png2put" "$tmp/wide.png" "$tmp/wide-back.put"
code_is 1
says "640 x 300 needs 96004 bytes, more than a picture file may hold (65519)"
[[ ! -e $tmp/wide-back.put ]] || fail_row "an output was made"
end_row

# A sheet of two pictures as long as the format allows, one across and one
# down: billions of pixels, most of them empty.
begin_row "contact-sheet-of-long-pictures"
mkdir "$tmp/long"
{ printf '\xff\xff\x00\x00'; head -c 32768 /dev/zero; } >"$tmp/long/wide.put"
{ printf '\x00\x00\xff\xff'; head -c 262144 /dev/zero; } >"$tmp/long/tall.put"
run_limited "$tools/contact_sheet" "$tmp/long" "$tmp/long.png"
code_is 1
says "the sheet would be 131090 x 65560 pixels"
[[ ! -e $tmp/long.png ]] || fail_row "an output was made"
end_row

# Nine of the largest pictures the tools read (8192 x 4095, sparse files):
# more pixels between them than a sheet may have.
begin_row "contact-sheet-of-many-large-pictures"
mkdir "$tmp/large"
for n in 1 2 3 4 5 6 7 8 9; do
  printf '\xff\x1f\xfe\x0f' >"$tmp/large/p$n.put"
  truncate -s $((4 + 4095 * 4 * 1024)) "$tmp/large/p$n.put"
done
run_limited "$tools/contact_sheet" "$tmp/large" "$tmp/large.png"
code_is 1
says "have more than the 268435456 pixels a sheet may have"
[[ ! -e $tmp/large.png ]] || fail_row "an output was made"
end_row

begin_row "contact-sheet-of-an-unreadable-folder"
mkdir "$tmp/locked"
cp "$pictures/s1.put" "$tmp/locked/"
chmod 000 "$tmp/locked"
chmod 755 "$tmp"
if ((EUID == 0)); then
  # Root reads any folder; the tool runs as nobody, writing where it may.
  mkdir -m 777 "$tmp/open"
  run setpriv --reuid=65534 --regid=65534 --clear-groups "$tools/contact_sheet" "$tmp/locked" \
    "$tmp/open/sheet.png"
else
  mkdir "$tmp/open"
  run "$tools/contact_sheet" "$tmp/locked" "$tmp/open/sheet.png"
fi
code_is 1
says "cannot read $tmp/locked: Permission denied"
only_files "$tmp/open"
chmod 755 "$tmp/locked"
end_row

rows_passed
