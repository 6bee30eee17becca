# SPDX-License-Identifier: GPL-2.0-or-later
# Shared by the print server tests: a throwaway print scheduler on
# 127.0.0.1, with queues whose device keeps each job's bytes in a folder.
# Sourced, not run (its name keeps it out of the test list). Needs `tmp`, a
# temporary folder the caller removes; sets `root` and CUPS_SERVER, and
# stops the scheduler when the shell exits.

: "${tmp:?scheduler.bash needs tmp, a temporary folder}"
# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[[ -x $cupsd ]] || skip "cupsd is not installed"
for tool in lpadmin cupsdisable lpstat; do
  command -v "$tool" >/dev/null || [[ -x /usr/sbin/$tool ]] || fail "$tool is needed for this test"
done
export PATH="$PATH:/usr/sbin"
# The scheduler starts as root and hands each job to the lp user.
[[ $(id -u) == 0 ]] || fail "this test starts a print scheduler and must run as root"

scheduler=""
stop_scheduler() {
  if [[ -n $scheduler ]]; then
    kill "$scheduler" 2>/dev/null || true
    wait "$scheduler" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap stop_scheduler EXIT

# The scheduler runs jobs as lp, which must reach its folders and the backend.
chmod 755 "$tmp"
root="$tmp/cups"
mkdir -p "$root"/{spool,spool/tmp,log,state,cache,serverbin/backend,ppd}
for entry in /usr/lib/cups/*; do
  [[ $(basename "$entry") == backend ]] || ln -s "$entry" "$root/serverbin/"
done
for entry in /usr/lib/cups/backend/*; do ln -s "$entry" "$root/serverbin/backend/"; done
# The capture device keeps each job's bytes exactly as they reach it, in the
# folder its device URI names.
cat >"$root/serverbin/backend/capture" <<'EOS'
#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'direct capture "Unknown" "Job capture"'
  exit 0
fi
folder=${DEVICE_URI#capture:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi > "$folder/job-$1.part" && mv "$folder/job-$1.part" "$folder/job-$1"
EOS
chmod 755 "$root/serverbin/backend/capture"
chown root:lp "$root/spool" "$root/spool/tmp" "$root/cache" "$root/state"
chmod 0770 "$root/spool/tmp" "$root/cache"
chmod 0710 "$root/spool"
chmod 0755 "$root/state"

write_config() {  # write_config PORT
  cat >"$root/cups-files.conf" <<EOC
User lp
Group lp
SystemGroup root
ServerRoot $root
ServerBin $root/serverbin
DataDir /usr/share/cups
RequestRoot $root/spool
TempDir $root/spool/tmp
StateDir $root/state
CacheDir $root/cache
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
EOC
  cat >"$root/cupsd.conf" <<EOC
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
  "$cupsd" -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" >"$root/log/stdout" 2>&1 &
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

add_queue() {  # add_queue NAME [LPADMIN-OPTIONS...]: a queue capturing into $root/NAME
  mkdir -p "$root/$1"
  chown lp:lp "$root/$1"
  lpadmin -h "$CUPS_SERVER" -p "$1" -E -v "capture:$root/$1" "${@:2}" 2>"$root/lpadmin.err" ||
    fail "lpadmin: $(cat "$root/lpadmin.err")"
}

wait_for_job() {  # wait_for_job QUEUE N: the N-th job captured on the server
  for _ in $(seq 300); do
    [[ -e $root/$1/job-$2 ]] && return 0
    sleep 0.1
  done
  fail "job $2 never reached $1: $(tail -n 30 "$root/log/error_log")"
}
