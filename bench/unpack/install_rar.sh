#!/usr/bin/env bash
# Installs the RAR packer of Debian's non-free `rar` package, which only this benchmark uses to
# make its compressed archives. It needs bookworm's binary non-free component: an apt entry of the
# benchmark's own, built from the host's own archive address so that no host is named here. No
# test needs the packer.
set -euo pipefail
command -v rar >/dev/null && exit 0
LIST=/etc/apt/sources.list.d/zarvo-bench-non-free.sources
if [ ! -f "$LIST" ]; then
  uri=$(grep -h '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}' | grep -v security | grep -m1 debian || true)
  [ -n "$uri" ] || uri=$(grep -hE '^deb ' /etc/apt/sources.list 2>/dev/null | awk '{print $2}' | grep -v security | head -n1)
  [ -n "$uri" ] || { echo "no Debian archive entry found in the apt sources" >&2; exit 1; }
  printf 'Types: deb\nURIs: %s\nSuites: bookworm\nComponents: non-free\nSigned-By: %s\n' \
    "$uri" /usr/share/keyrings/debian-archive-keyring.gpg >"$LIST"
fi
# Only this entry's lists are fetched again.
apt-get update -qq -o Dir::Etc::sourcelist="$LIST" -o Dir::Etc::sourceparts=- -o APT::Get::List-Cleanup=0
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq rar >/dev/null
command -v rar >/dev/null
