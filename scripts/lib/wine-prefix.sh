# Sourced by the scripts that run our Windows builds under Wine.
# wine_prefix DIR LOG: for "$wine", a prefix of our own in DIR (made on first use, wineboot's
# output in LOG), no Mono or Gecko installers, no debug chatter, no host display.
wine_prefix() {
  export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  unset DISPLAY WAYLAND_DISPLAY
  # Wine stores a Windows name on the host through the host locale's character set: under an
  # ASCII one (LANG=C) names such as "fotoğraf.jpg" cannot be made at all. Windows keeps names
  # in UTF-16, so the host side gets UTF-8 whatever the caller's locale.
  if [[ $(locale charmap 2>/dev/null) != UTF-8 ]]; then
    export LC_ALL=C.UTF-8
  fi
  [[ -d "$WINEPREFIX" ]] || "$wine" wineboot --init >"$2" 2>&1
}
