#!/usr/bin/env bash
# Builds the Debian package, checks what it declares it needs against what
# its programs load, unpacks it into a throwaway root and runs it from there.
set -euo pipefail
# shellcheck source=tests/install/installed_run.bash
source "$(dirname "$0")/installed_run.bash"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

(cd "$tmp" && cpack -G DEB --config "$CORVALET_BUILD/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1) ||
  fail "cpack failed: $(tail -20 "$tmp/cpack.log")"
deb=$(compgen -G "$tmp/out/corvalet_*.deb") || fail "no corvalet_*.deb made"

depends=$(dpkg-deb -f "$deb" Depends)
# The names alone, alternatives split up, versions and architectures dropped.
declared=$(tr ',|' '\n' <<<"$depends" | sed 's/(.*)//; s/:.*//; s/ //g' | sort -u)
for needed in libsdl2-2.0-0 libpng16-16 libcups2 libfluidsynth3 timgm6mb-soundfont; do
  grep -qx "$needed" <<<"$declared" || fail "Depends lacks $needed: $depends"
done

root="$tmp/root"
dpkg -x "$deb" "$root"

# Each library an installed program links to comes from a declared package
# (what those libraries need in turn, their own packages declare).
while read -r program; do
  while read -r soname; do
    lib=$(ldd "$program" | awk -v name="$soname" '$1 == name {print $3}')
    [[ $lib == /* ]] || fail "${program#"$root"} needs $soname, which is not on this machine"
    owner=$(dpkg -S "$lib" 2>/dev/null || dpkg -S "$(readlink -f "$lib")" 2>/dev/null) ||
      fail "no package owns $lib, which ${program#"$root"} needs"
    package=${owner%%:*}
    grep -qx "$package" <<<"$declared" ||
      fail "${program#"$root"} needs $soname from $package, which Depends does not name"
  done < <(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
done < <(find "$root" -type f -perm -u+x -exec sh -c 'head -c4 "$1" | grep -q ELF' _ {} \; -print)

launcher="$root/usr/bin/corvalet"
[[ -x $launcher ]] || fail "the package has no /usr/bin/corvalet"
[[ $("$launcher" --version) == "corvalet $(dpkg-deb -f "$deb" Version | sed 's/-[^-]*$//')" ]] ||
  fail "--version does not match the package version"
check_installed_run "$launcher" "$tmp/run"

echo "1 passed, 0 failed"
