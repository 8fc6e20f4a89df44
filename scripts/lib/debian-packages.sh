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
  local mirror keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  mirror=$(debian_mirror) || return 1
  [[ -r "$keyring" ]] || { echo "missing $keyring (package debian-archive-keyring)" >&2; return 1; }
  local apt="$dest/apt"
  rm -rf "$dest/root" "$dest/root.stamp" "$apt/archives"
  mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$apt/parts" "$apt/prefs" "$dest/root"
  echo "deb [signed-by=$keyring] $mirror $suite main" >"$apt/sources.list"
  local opts=(
    -o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
    -o "Dir::Etc::Preferences=$apt/prefs/none" -o "Dir::Etc::PreferencesParts=$apt/prefs"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
    -o "Dir::Cache::archives=$apt/archives" -o "Debug::NoLocking=1"
    -o "APT::Sandbox::User=$(id -un)" -o "Acquire::Languages=none"
    -o "APT::Get::List-Cleanup=0" -o "Dir::State::status=/dev/null"
  )
  mkdir -p "$apt/cache"
  echo "fetching from $mirror $suite: $*" >&2
  apt-get "${opts[@]}" -qq update >&2 || return 1
  (cd "$apt/archives" && apt-get "${opts[@]}" -qq download "$@" >&2) || return 1
  local deb
  for deb in "$apt/archives"/*.deb; do
    dpkg-deb -x "$deb" "$dest/root" || return 1
  done
  rm -rf "$apt/archives" "$apt/cache"
  echo "$want" >"$dest/root.stamp"
}
