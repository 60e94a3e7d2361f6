# The folder behind the CD drive of the reader's prefix: the CD's folders made anew, each of its
# files a link to the CD's own, and this build's ZARVO.EXE at the root in place of the CD's, so
# that our menu runs on the reader's CD while the CD itself is never written (sourced by
# scripts/play). The folders are made anew because Wine reports a linked folder as a reparse
# point, a link that the menu's tree walks do not enter; a linked file is a plain file to it.

# True when a folder holds the catalogue ZARVO\ZARVO95.INI, in any case as Wine finds it.
has_catalogue() { # folder
  [ -n "$(find -L "$1" -mindepth 2 -maxdepth 2 -type f -ipath '*/zarvo/zarvo95.ini' -print -quit)" ]
}

# Makes the drive's folder for a CD: its label is the CD's .windows-label when it has one (an
# unpacked image always has), else the CD folder's name.
make_drive_folder() { # cd-root drive-folder program
  local cd
  cd=$(readlink -f "$1")
  [ -d "$2" ] && chmod -R u+w "$2" && rm -rf "$2"
  mkdir -p "$2"
  cp -rs "$cd/." "$2/"
  find "$2" -maxdepth 1 -iname zarvo.exe -exec rm -f {} +
  cp "$3" "$2/ZARVO.EXE"
  [ -e "$2/.windows-label" ] || printf '%s' "$(basename "$cd")" >"$2/.windows-label"
  # Read-only like a CD, for whatever the menu starts; the links' own files are left as they are.
  chmod -R a-w "$2"
}

# The arguments the CD's autorun gives ZARVO.EXE: the open= line of [autorun] in AUTORUN.INF
# when that line starts ZARVO.EXE of the root, else "A" as the magazine's CDs have it. Sets
# START_ARGS.
autorun_arguments() { # cd-root
  local inf open program rest
  START_ARGS=(A)
  inf=$(find -L "$1" -maxdepth 1 -type f -iname autorun.inf -print -quit)
  [ -n "$inf" ] || return 0
  open=$(tr -d '\r' <"$inf" | awk '
    /^[ \t]*\[/ { inside = (tolower($0) ~ /^[ \t]*\[autorun\][ \t]*$/); next }
    inside && tolower($0) ~ /^[ \t]*open[ \t]*=/ { sub(/^[^=]*=[ \t]*/, ""); sub(/[ \t]+$/, ""); print; exit }')
  [ -n "$open" ] || return 0
  read -r program rest <<<"$open"
  program=${program#\\}
  program=${program#.\\}
  if [ "${program,,}" = zarvo.exe ]; then
    read -ra START_ARGS <<<"${rest:-}"
  else
    log "the CD's autorun starts $program; the menu is started as ZARVO.EXE A instead"
  fi
}
