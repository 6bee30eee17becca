#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program printing through a print server of its own: a throwaway
# scheduler on 127.0.0.1, a queue whose device keeps each job in a file, a
# reading printed through "cups:capture" and through the default queue
# arriving byte for byte as the program prints it to a file, and a disabled
# queue ending on the printer error screen.
set -euo pipefail
bin="$CORVALET_BUILD/corvalet"
pictures="$CORVALET_SOURCE/data/pictures"
fail() { echo "FAIL: $*"; exit 1; }
skip() { echo "skipped: $*"; exit 0; }

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[[ -x $cupsd ]] || skip "cupsd is not installed"
for tool in lpadmin cupsdisable lpstat; do
  command -v "$tool" >/dev/null || [[ -x /usr/sbin/$tool ]] || fail "$tool is needed for this test"
done
export PATH="$PATH:/usr/sbin"
# The scheduler starts as root and hands each job to the lp user.
[[ $(id -u) == 0 ]] || fail "this test starts a print scheduler and must run as root"

tmp="$(mktemp -d)"
scheduler=""
cleanup() {
  if [[ -n $scheduler ]]; then
    kill "$scheduler" 2>/dev/null || true
    wait "$scheduler" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

# The scheduler runs jobs as lp, which must reach its folders and the backend.
chmod 755 "$tmp"
root="$tmp/cups"
mkdir -p "$root"/{spool,spool/tmp,log,state,cache,serverbin/backend,capture}
for entry in /usr/lib/cups/*; do
  [[ $(basename "$entry") == backend ]] || ln -s "$entry" "$root/serverbin/"
done
for entry in /usr/lib/cups/backend/*; do ln -s "$entry" "$root/serverbin/backend/"; done
# The capture device keeps each job's bytes exactly as they reach it.
cat > "$root/serverbin/backend/capture" <<'EOS'
#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct capture "Unknown" "Job capture"'
  exit 0
fi
folder=${DEVICE_URI#capture:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "$folder/job-$1.part" && mv "$folder/job-$1.part" "$folder/job-$1"
EOS
chmod 755 "$root/serverbin/backend/capture"
chown lp:lp "$root/capture"
chown root:lp "$root/spool" "$root/spool/tmp" "$root/cache" "$root/state"
chmod 0770 "$root/spool/tmp" "$root/cache"
chmod 0710 "$root/spool"
chmod 0755 "$root/state"

write_config() {  # write_config PORT
  cat > "$root/cups-files.conf" <<EOC
User lp
Group lp
SystemGroup root
ServerRoot $root
ServerBin $root/serverbin
RequestRoot $root/spool
TempDir $root/spool/tmp
StateDir $root/state
CacheDir $root/cache
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
EOC
  cat > "$root/cupsd.conf" <<EOC
Listen 127.0.0.1:$1
LogLevel debug
Browsing Off
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOC
}

# A port nobody answers on; should another program take it first, the
# scheduler cannot listen and ends, and the next port is tried.
unset LPDEST PRINTER
for _ in 1 2 3 4 5; do
  port=$((20000 + RANDOM % 40000))
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && continue
  write_config "$port"
  "$cupsd" -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" > "$root/log/stdout" 2>&1 &
  scheduler=$!
  export CUPS_SERVER="127.0.0.1:$port"
  for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break 2
    kill -0 "$scheduler" 2>/dev/null || break
    sleep 0.1
  done
  kill "$scheduler" 2>/dev/null || true
  wait "$scheduler" 2>/dev/null || true
  scheduler=""
done
[[ -n $scheduler ]] ||
  fail "cupsd did not start: $(tail -n 20 "$root/log/error_log" "$root/log/stdout" 2>/dev/null)"

lpadmin -h "$CUPS_SERVER" -p capture -E -v "capture:$root/capture" -m raw 2>"$root/lpadmin.err" ||
  fail "lpadmin: $(cat "$root/lpadmin.err")"
lpadmin -h "$CUPS_SERVER" -d capture 2>>"$root/lpadmin.err" || fail "lpadmin -d: $(cat "$root/lpadmin.err")"

run() {  # run PRINTER SCRIPT-TEXT; prints the exit code
  printf '%b' "$2" > "$tmp/script"
  local code=0
  (cd "$pictures" && env -u COMSPEC PATH=/usr/bin:/bin CORVALET_VIDEO=headless \
    CORVALET_SCRIPT="$tmp/script" CORVALET_MOUSE=0 CORVALET_CLOCK=1000000 \
    CORVALET_PRINTER="$1" "$bin" 2> "$tmp/stderr") || code=$?
  echo "$code"
}
wait_for_job() {  # wait_for_job N: the N-th captured job
  for _ in $(seq 300); do
    [[ -e $root/capture/job-$1 ]] && return 0
    sleep 0.1
  done
  fail "job $1 never reached the device: $(tail -n 30 "$root/log/error_log")"
}

reading='key x\nkey a\nkey p\nkey q\n'
[[ "$(run "$tmp/paper.txt" "$reading")" == 0 ]] || fail "printing to a file: $(cat "$tmp/stderr")"

[[ "$(run cups:capture "$reading")" == 0 ]] || fail "printing to cups:capture: $(cat "$tmp/stderr")"
wait_for_job 1
cmp "$tmp/paper.txt" "$root/capture/job-1" || fail "the job's bytes changed on the way"

[[ "$(run cups "$reading")" == 0 ]] || fail "printing to the default queue: $(cat "$tmp/stderr")"
wait_for_job 2
cmp "$tmp/paper.txt" "$root/capture/job-2" || fail "the default queue changed the bytes"

# A disabled queue: the error screen, and nothing is sent.
cupsdisable -h "$CUPS_SERVER" capture
shots="key x\nkey a\nsnap $tmp/before.png\nkey p\nsnap $tmp/error.png\nkey y\nsnap $tmp/after.png\nkey q\n"
[[ "$(run cups:capture "$shots")" == 0 ]] || fail "disabled queue: $(cat "$tmp/stderr")"
! cmp -s "$tmp/before.png" "$tmp/error.png" || fail "a disabled queue showed no error screen"
cmp -s "$tmp/before.png" "$tmp/after.png" || fail "the error message was not cleared"
[[ -z "$(lpstat -h "$CUPS_SERVER" -o capture 2>/dev/null)" ]] || fail "a job was queued on the disabled queue"
echo "print server: passed"
