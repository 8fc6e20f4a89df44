#!/usr/bin/env bash
# Builds vandrel-scan (Release) and the bare getdents loop, generates the fixed-seed profile tree
# under /tmp once, and times vandrel-scan, GNU find -L, fdfind -L and the bare loop side by side,
# with a warm cache and, as root, with the page cache dropped before every run.
# Needs: VANDREL_BENCH=1 scripts/deps (fd-find). Not part of ctest.
#   VANDREL_BENCH_RUNS=9          rounds with a warm cache (default 7)
#   VANDREL_BENCH_COLD_RUNS=5     rounds with a cold cache (default 5; 0 leaves them out)
#   VANDREL_BENCH_BASELINE=PATH   another vandrel-scan (an earlier build) to time alongside
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
build=${VANDREL_BENCH_BUILD:-$repo/build-bench}
work=${VANDREL_BENCH_DIR:-/tmp/vandrel-bench}
runs=${VANDREL_BENCH_RUNS:-7}
cold_runs=${VANDREL_BENCH_COLD_RUNS:-5}
baseline=${VANDREL_BENCH_BASELINE:-}
now=1767225600                 # must match NOW in generate_tree.py
cut=$((now - 15552000))        # 180 days earlier
cut_text=$(date -u -d "@$cut" '+%Y-%m-%d %H:%M:%S')

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVANDREL_CORE_ONLY=ON \
    -DVANDREL_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target vandrel-scan >/dev/null
g++ -std=c++20 -O2 -o "$build/bare_walk" "$here/bare_walk.cpp"
scan=$build/src/search/vandrel-scan
bare=$build/bare_walk

profile=$work/profile
if [[ ! -e $work/profile.stamp ]]; then
    rm -rf "$profile"
    mkdir -p "$work"
    python3 "$here/generate_tree.py" "$profile"
    touch "$work/profile.stamp"
fi

echo "## Profile tree"
"$scan" --stats --now "$now" documents "$profile" 2>&1 >/dev/null | sed 's/^/    /'

scenario=$(mktemp)
cold=$(mktemp)
trap 'rm -f "$scenario" "$cold" /dev/shm/vandrel-bench-*.out' EXIT
tab=$'\t'
cat >"$scenario" <<EOT
## Old documents (documents: pdf/docx/doc, at least 180 days)
vandrel-scan${tab}$scan --now $now documents $profile
vandrel-scan one thread${tab}$scan --readers 0 --now $now documents $profile
${baseline:+vandrel-scan baseline${tab}$baseline --now $now documents $profile}
bare loop${tab}$bare documents $now $profile
find -L${tab}find -L $profile ( -name *.pdf -o -name *.docx -o -name *.doc ) ! -newermt @$cut
fdfind -L -j1${tab}fdfind -L -u -s -j1 '\\.(pdf|docx|doc)\$' --changed-before '$cut_text' $profile
fdfind -L (2 threads)${tab}fdfind -L -u -s '\\.(pdf|docx|doc)\$' --changed-before '$cut_text' $profile
## Big videos (big-videos: regular .mp4/.avi/.mkv files over 200 MB)
vandrel-scan${tab}$scan --now $now big-videos $profile
vandrel-scan one thread${tab}$scan --readers 0 --now $now big-videos $profile
${baseline:+vandrel-scan baseline${tab}$baseline --now $now big-videos $profile}
bare loop${tab}$bare big-videos $now $profile
find -L${tab}find -L $profile -type f ( -name *.mp4 -o -name *.avi -o -name *.mkv ) ! -name .mp4 ! -name .avi ! -name .mkv -size +209715200c
fdfind -L -j1${tab}fdfind -L -u -s -j1 -t f '.\\.(mp4|avi|mkv)\$' -S +209715201b $profile
fdfind -L (2 threads)${tab}fdfind -L -u -s -t f '.\\.(mp4|avi|mkv)\$' -S +209715201b $profile
## Photos (photos: .jpg/.png/.jpeg entries, at least 180 days)
vandrel-scan${tab}$scan --now $now photos $profile
vandrel-scan one thread${tab}$scan --readers 0 --now $now photos $profile
${baseline:+vandrel-scan baseline${tab}$baseline --now $now photos $profile}
bare loop${tab}$bare photos $now $profile
find -L${tab}find -L $profile ( -name *.jpg -o -name *.png -o -name *.jpeg ) ! -name .jpg ! -name .png ! -name .jpeg ! -newermt @$cut
fdfind -L -j1${tab}fdfind -L -u -s -j1 '.\\.(jpg|png|jpeg)\$' --changed-before '$cut_text' $profile
fdfind -L (2 threads)${tab}fdfind -L -u -s '.\\.(jpg|png|jpeg)\$' --changed-before '$cut_text' $profile
EOT
python3 "$here/time_tools.py" "$runs" "$scenario"

# Cold cache: what a person meets at the first search after switching on. Only the tools the goals
# name, on the system's /usr and on the profile tree.
if ((cold_runs > 0)); then
    if [[ $(id -u) -ne 0 ]]; then
        echo "(cold-cache runs left out: dropping the page cache needs root)"
    else
        for root in /usr "$profile"; do
            cat >>"$cold" <<EOT
## Photos in $root
vandrel-scan${tab}$scan --now $now photos $root
vandrel-scan one thread${tab}$scan --readers 0 --now $now photos $root
find -L${tab}find -L $root ( -name *.jpg -o -name *.png -o -name *.jpeg ) ! -name .jpg ! -name .png ! -name .jpeg ! -newermt @$cut
fdfind -L -j8${tab}fdfind -L -u -s -j8 '.\\.(jpg|png|jpeg)\$' --changed-before '$cut_text' $root
## Old documents in $root
vandrel-scan${tab}$scan --now $now documents $root
vandrel-scan one thread${tab}$scan --readers 0 --now $now documents $root
find -L${tab}find -L $root ( -name *.pdf -o -name *.docx -o -name *.doc ) ! -newermt @$cut
fdfind -L -j8${tab}fdfind -L -u -s -j8 '\\.(pdf|docx|doc)\$' --changed-before '$cut_text' $root
EOT
        done
        python3 "$here/time_tools.py" --cold "$cold_runs" "$cold"
    fi
fi

# A small tree in which every folder links back to two of its ancestors: walkers that only stop
# at the kernel's link limit take exponential time here.
loops=$work/loops
rm -rf "$loops"
mkdir -p "$loops/a/b/c/d/e"
for dir in a a/b a/b/c a/b/c/d a/b/c/d/e; do
    touch -d '2020-01-01' "$loops/$dir/old.pdf"
    ln -s .. "$loops/$dir/up1"
    ln -s "$loops" "$loops/$dir/up2"
done
echo
echo "### Two back-links in every folder ($loops)"
start=$(date +%s%N)
count=$("$scan" --now "$now" documents "$loops" | wc -l)
echo "vandrel-scan: $(( ($(date +%s%N) - start) / 1000000 )) ms, $count results"
