# Sourced by the scripts that need Debian packages other than the machine's own: a chroot of
# another release, or headers of a newer Qt unpacked into a cache. No host is written here: the
# mirror is the one the machine's apt configuration names.

# debian_mirror: prints the URI of the machine's Debian archive (not its security archive), read
# from /etc/apt/sources.list and /etc/apt/sources.list.d/ (one-line and deb822 forms).
# VANDREL_DEBIAN_MIRROR overrides it.
debian_mirror() {
  if [[ -n "${VANDREL_DEBIAN_MIRROR:-}" ]]; then
    echo "${VANDREL_DEBIAN_MIRROR%/}"
    return 0
  fi
  local file uri
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [[ -r "$file" ]] || continue
    if [[ "$file" == *.sources ]]; then
      # deb822: the URIs of stanzas of type deb
      uri=$(awk '
        /^[[:space:]]*$/ { if (deb && uris != "") { print uris; exit } deb = 0; uris = ""; next }
        /^Types:/ { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
        /^URIs:/ { for (i = 2; i <= NF; i++) if ($i !~ /security/) { uris = $i; break } }
        END { if (deb && uris != "") print uris }' "$file" | head -n 1)
    else
      uri=$(awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i !~ /^\[/ && $i !~ /\]$/) { print $i; exit } }' \
        "$file" | grep -v security | head -n 1 || true)
    fi
    if [[ -n "$uri" && "$uri" == *debian* ]]; then
      echo "${uri%/}"
      return 0
    fi
  done
  echo "no Debian mirror found in the machine's apt configuration; set VANDREL_DEBIAN_MIRROR" >&2
  return 1
}

# private_apt_options APT_DIR ARRAY: sets the array named ARRAY to the apt-get options that keep
# apt's sources (APT_DIR/sources.list), lists, cache and preferences under APT_DIR, apart from the
# machine's own.
private_apt_options() {
  local apt=$1
  local -n options=$2
  options=(
    -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
    -o "Dir::Etc::Preferences=$apt/prefs/none" -o "Dir::Etc::PreferencesParts=$apt/prefs"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
    -o "Dir::Cache::archives=$apt/archives" -o "Debug::NoLocking=1"
    -o "APT::Sandbox::User=$(id -un)" -o "Acquire::Languages=none"
    -o "APT::Get::List-Cleanup=0" -o "Dir::State::status=/dev/null"
  )
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/parts" "$apt/prefs" "$apt/cache"
}

# write_private_sources APT_DIR TYPE SUITE: names SUITE's main component on the machine's mirror,
# as TYPE (deb or deb-src), in APT_DIR/sources.list, signed by Debian's archive key.
write_private_sources() {
  local apt=$1 type=$2 suite=$3 mirror keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  mirror=$(debian_mirror) || return 1
  [[ -r "$keyring" ]] || { echo "missing $keyring (package debian-archive-keyring)" >&2; return 1; }
  echo "$type [signed-by=$keyring] $mirror $suite main" >"$apt/sources.list"
}

# fetch_debs DEST SUITE PACKAGE[=VERSION]...: downloads the packages of SUITE (e.g. sid) for the
# machine's architecture and unpacks them into DEST/root, installing nothing and leaving the
# machine's own package lists alone (apt runs with its lists, cache and sources under DEST/apt).
# Done once: a later call with the same suite and packages only checks DEST/root.stamp.
fetch_debs() {
  local dest=$1 suite=$2
  shift 2
  local want="$suite $*"
  if [[ -f "$dest/root.stamp" && "$(cat "$dest/root.stamp")" == "$want" ]]; then
    return 0
  fi
  local apt="$dest/apt" opts
  rm -rf "$dest/root" "$dest/root.stamp" "$apt/archives"
  mkdir -p "$dest/root"
  private_apt_options "$apt" opts
  write_private_sources "$apt" deb "$suite" || return 1
  echo "fetching from $suite: $*" >&2
  apt-get "${opts[@]}" -qq update >&2 || return 1
  (cd "$apt/archives" && apt-get "${opts[@]}" -qq download "$@" >&2) || return 1
  local deb
  for deb in "$apt/archives"/*.deb; do
    dpkg-deb -x "$deb" "$dest/root" || return 1
  done
  rm -rf "$apt/archives" "$apt/cache"
  echo "$want" >"$dest/root.stamp"
}

# fetch_upstream_tarball DEST SUITE SOURCE_PACKAGE: downloads the upstream tarball
# (*.orig.tar.*) of SUITE's SOURCE_PACKAGE into DEST, checked against the hash in the suite's
# signed index, and prints its path. Only that file: the callers read a few files out of it and
# need neither the .dsc nor Debian's changes. A tarball already there is not fetched again.
fetch_upstream_tarball() {
  local dest=$1 suite=$2 package=$3
  local apt="$dest/apt" opts
  private_apt_options "$apt" opts
  write_private_sources "$apt" deb-src "$suite" || return 1
  apt-get "${opts[@]}" -qq update >&2 || return 1
  local uri name size hash
  read -r uri name size hash < <(apt-get "${opts[@]}" -qq --print-uris source "$package" |
                                   grep -E '[.]orig[.]tar[.][a-z0-9]+ ' | head -n 1) &&
    [[ -n "$hash" ]] || { echo "no upstream tarball of $package in $suite" >&2; return 1; }
  uri=${uri#\'}
  uri=${uri%\'}
  if [[ ! -f "$dest/$name" ]]; then
    echo "fetching $name ($((size / 1048576)) MB)" >&2
    rm -f "$dest"/*.orig.tar.*
    if ! /usr/lib/apt/apt-helper "${opts[@]}" download-file "$uri" "$dest/$name.part" "$hash" >&2; then
      rm -f "$dest/$name.part"
      return 1
    fi
    mv "$dest/$name.part" "$dest/$name"
  fi
  echo "$dest/$name"
}
