# A CD image (ISO 9660, or the data track of a .bin/.cue) made into a folder of the CD's files:
# unpacked once into a cache, read-only, without root, mounts or FUSE (sourced by scripts/play).
# Failures end the script through `refuse` (scripts/play defines it) with the exit code given.
IMAGE_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/zarvo/images"

# The volume label of an ISO 9660 image: 32 characters of the primary volume descriptor (sector
# 16), padded with blanks. Fails when the image holds no such descriptor.
iso_volume_label() { # image
  [ "$(dd if="$1" bs=1 skip=32769 count=5 2>/dev/null)" = CD001 ] || return 1
  dd if="$1" bs=1 skip=32808 count=32 2>/dev/null | tr -d '\0' | sed 's/ *$//'
}

# The cache's name for an image: its name, device, inode, size and modification time, so that an
# image changed or replaced in place is unpacked anew, and the same file is unpacked once.
image_key() { # image
  echo "$(basename "${1%.*}" | tr -c '[:alnum:]._\n-' _).$(stat -L -c '%d-%i-%s-%.9Y' "$1")"
}

# The two files of a .bin/.cue image, from either: the .cue's FILE line names the .bin beside
# it; a .bin's .cue has its name. Sets CUE and BIN.
find_bin_and_cue() { # .bin or .cue
  local name
  case "${1,,}" in
    *.cue)
      CUE=$1
      name=$(tr -d '\r' <"$1" | sed -n 's/^[[:space:]]*FILE[[:space:]]\{1,\}"\([^"]*\)".*/\1/p; s/^[[:space:]]*FILE[[:space:]]\{1,\}\([^"[:space:]]\{1,\}\).*/\1/p' | head -n1)
      [ -n "$name" ] || refuse 4 "$1 names no data file (it has no FILE line)"
      BIN="$(dirname "$1")/$name"
      [ -f "$BIN" ] || refuse 2 "$1 names $name, which is not beside it"
      ;;
    *)
      BIN=$1
      CUE=$(find "$(dirname "$1")" -maxdepth 1 -type f -iname "$(basename "${1%.*}").cue" -print -quit)
      [ -n "$CUE" ] || refuse 4 "$1 has no .cue sheet beside it, without which its track cannot be read"
      ;;
  esac
}

UNPACKING=
# Leaves no temporary folder behind, however the script ends.
remove_unpacking() {
  [ -n "$UNPACKING" ] || return 0
  chmod -R u+w "$UNPACKING"
  rm -rf "$UNPACKING"
  UNPACKING=
}

# Says why bsdtar or bchunk failed and leaves; a full disk is told apart from a damaged image.
unpack_failed() { # errors image
  remove_unpacking  # first, so that the free space is what the reader has
  if grep -qE 'No space left on device|Disk quota exceeded' <<<"$1"; then
    refuse 5 "the disk of $IMAGE_CACHE is full: $2 did not fit (about $(du -sh --apparent-size "$2" | cut -f1) needed, $(df -h --output=avail "$IMAGE_CACHE" | tail -n1 | tr -d ' ') free). Nothing of it was kept."
  fi
  refuse 4 "$2 cannot be read: $(head -n3 <<<"$1" | tr '\n' ' ')"
}

is_bin_or_cue() { case "${1,,}" in *.bin|*.cue) return 0 ;; *) return 1 ;; esac; }

# The ISO 9660 image to unpack: the file itself, or the data track of a .bin/.cue (whose files
# find_bin_and_cue found), which bchunk writes into the temporary folder. Sets ISO.
find_iso() { # image temp-folder
  local errors
  ISO=$1
  is_bin_or_cue "$1" || return 0
  errors=$(bchunk "$BIN" "$CUE" "$2/track" 2>&1 >/dev/null) || unpack_failed "$errors" "$BIN"
  ISO=$(find "$2" -maxdepth 1 -name 'track*.iso' -print -quit)
  [ -n "$ISO" ] || refuse 4 "$CUE has no data track (an audio CD?)"
}

# Unpacks an image into the cache, unless an earlier run did, and sets CD_ROOT to the folder of
# its files, with the disc's label in .windows-label. The files are unpacked into a temporary
# folder and renamed into place only when complete, so a folder under its final name is whole.
unpack_image() { # image
  local data=$1 folder label listing errors
  # A .bin/.cue is known by its .bin, which holds the disc.
  if is_bin_or_cue "$1"; then find_bin_and_cue "$1"; data=$BIN; fi
  folder="$IMAGE_CACHE/$(image_key "$data")"
  CD_ROOT=$folder
  [ -d "$folder" ] && return 0
  mkdir -p "$IMAGE_CACHE"
  UNPACKING=$(mktemp -d "$IMAGE_CACHE/.unpacking.XXXXXX")
  trap remove_unpacking EXIT
  find_iso "$1" "$UNPACKING"
  label=$(iso_volume_label "$ISO") || refuse 4 "$1 is not an ISO 9660 image"
  listing=$(bsdtar -tf "$ISO" 2>/dev/null) || unpack_failed "$(bsdtar -tf "$ISO" 2>&1 >/dev/null)" "$1"
  grep -qiE '^(\./)?zarvo/zarvo95\.ini$' <<<"$listing" ||
    refuse 3 "$1 is not a Zarvo CD: it has no catalogue ZARVO\\ZARVO95.INI"
  log "unpacking $1 into $folder"
  mkdir "$UNPACKING/cd"
  errors=$(bsdtar -xf "$ISO" -C "$UNPACKING/cd" 2>&1) || unpack_failed "$errors" "$1"
  # A few bytes in a folder of our own: only a full disk refuses them.
  printf '%s' "$label" 2>/dev/null >"$UNPACKING/cd/.windows-label" || unpack_failed "No space left on device" "$1"
  chmod -R a-w "$UNPACKING/cd"
  # Another run may have finished the same image meanwhile: its folder is as good as ours.
  mv -T "$UNPACKING/cd" "$folder" 2>/dev/null || [ -d "$folder" ]
  remove_unpacking
  trap - EXIT
}

# Removes every unpacked image, and what a run that was killed left half-unpacked.
clean_images() {
  [ -d "$IMAGE_CACHE" ] || { echo "No unpacked images in $IMAGE_CACHE."; return 0; }
  local size
  size=$(du -sh "$IMAGE_CACHE" | cut -f1)
  chmod -R u+w "$IMAGE_CACHE"
  rm -rf "$IMAGE_CACHE"
  echo "Removed the unpacked images in $IMAGE_CACHE ($size)."
}
