#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# tools/deps.sh on a machine whose package manager another program holds, as
# a desktop's updater does: it waits and goes on instead of failing at once.
# A stand-in apt-get finds the package lists' lock taken for its first two
# updates and records what it is asked; nothing is installed.
set -euo pipefail
# shellcheck source=../support/common.bash
source "$CORVALET_SOURCE/tests/support/common.bash"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
cat >"$tmp/bin/apt-get" <<'STUB'
#!/bin/sh
echo "$*" >>"$STUB_LOG"
case " $* " in
  *" update "*)
    tries=$(grep -c ' update' "$STUB_LOG")
    if [ "$tries" -le 2 ]; then
      echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (packagekitd)" >&2
      exit 100
    fi ;;
esac
STUB
# Every package missing; sudo, should the test not run as root, runs the command.
printf '#!/bin/sh\nexit 1\n' >"$tmp/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$tmp/bin/sudo"
chmod +x "$tmp/bin/"*
export STUB_LOG="$tmp/apt.log"
PATH="$tmp/bin:$PATH" bash "$CORVALET_SOURCE/tools/deps.sh" desktop >"$tmp/out" 2>&1 ||
  fail "tools/deps.sh failed while the lock was taken: $(cat "$tmp/out")"
updates=$(grep -c ' update' "$STUB_LOG")
[[ $updates == 3 ]] || fail "tools/deps.sh tried the update $updates times, not until the lock was free: $(cat "$tmp/out")"
grep -q 'Waiting for the package lists' "$tmp/out" || fail "tools/deps.sh did not say what it waits for: $(cat "$tmp/out")"
install=$(grep ' install ' "$STUB_LOG") || fail "tools/deps.sh installed nothing after the wait: $(cat "$STUB_LOG")"
# apt-get itself waits for dpkg's lock when told how long.
[[ $install == *"DPkg::Lock::Timeout=600"* && $install == *" mandoc "* ]] ||
  fail "the install does not wait for dpkg's lock or lacks packages: $install"
echo "1 passed, 0 failed"
