#!/usr/bin/env python3
"""Generates a fixed-seed folder tree that resembles a user profile, for the search benchmark.

About 200,000 files in about 20,000 folders, depths up to 12, mixed media, document, archive and
other extensions, a third older than 180 days before NOW, a few sparse files over 200 MB, a folder
link, a file link, a dangling link and one link back to an ancestor. File contents are empty
(the searches read names and status only), except the sparse big files.
"""
import os
import random
import sys

NOW = 1767225600  # 2026-01-01 00:00:00 UTC, the time the benchmark passes to every tool
DAY = 86400
FOLDERS = 20000
FILES = 200000
MAX_DEPTH = 12

OTHER = ["txt", "js", "py", "html", "css", "json", "so", "o", "h", "c", "log", "dat", "cache",
         "xml", "md", "", "ini", "lock", "svg", "ttf"]
MEDIA = ["jpg", "jpg", "jpg", "png", "png", "jpeg", "JPG", "mp4", "mkv", "avi", "MP4", "mp3",
         "mp3", "wav", "aac", "MP3", "gif", "webp"]
DOCUMENTS = ["pdf", "pdf", "docx", "doc", "PDF", "xlsx", "odt"]
ARCHIVES = ["zip", "zip", "apk", "tar.gz", "ZIP", "7z"]
TOP = ["Pictures", "Videos", "Music", "Downloads", "Desktop", "Documents", "projects", ".cache",
       ".local"]


def extension(rng):
    roll = rng.random()
    if roll < 0.60:
        group = OTHER
    elif roll < 0.85:
        group = MEDIA
    elif roll < 0.95:
        group = DOCUMENTS
    else:
        group = ARCHIVES
    ext = rng.choice(group)
    return "." + ext if ext else ""


def modified(rng):
    # A third older than 180 days, the rest newer; a few in the future.
    roll = rng.random()
    if roll < 1 / 3:
        return NOW - rng.randint(181 * DAY, 5 * 365 * DAY)
    if roll < 0.99:
        return NOW - rng.randint(0, 179 * DAY)
    return NOW + rng.randint(1, 30 * DAY)


def main(root, seed=20261215):
    rng = random.Random(seed)
    os.makedirs(root)
    folders = [(os.path.join(root, name), 1) for name in TOP]
    for path, _ in folders:
        os.mkdir(path)
    while len(folders) < FOLDERS:
        # Prefer recent folders a little, which gives long chains as well as wide levels.
        index = len(folders) - 1 - min(int(rng.expovariate(1 / 400)), len(folders) - 1)
        if rng.random() < 0.3:
            index = rng.randrange(len(folders))
        parent, depth = folders[index]
        if depth >= MAX_DEPTH:
            continue
        name = "%s%d%s" % (rng.choice(["dir", "src", "album", "misc", "v", "Data", "x.y"]),
                           len(folders), rng.choice(["", "", "", ".d", ".jpg", ".zip"]))
        path = os.path.join(parent, name)
        os.mkdir(path)
        folders.append((path, depth + 1))

    weights = [rng.paretovariate(1.2) for _ in folders]
    chosen = rng.choices(range(len(folders)), weights=weights, k=FILES)
    for number, index in enumerate(chosen):
        stem = rng.choice(["IMG_", "file", "report", "song", "clip", "Notes ", "a.b.", "", "."])
        path = os.path.join(folders[index][0], "%s%d%s" % (stem, number, extension(rng)))
        os.close(os.open(path, os.O_WRONLY | os.O_CREAT, 0o644))
        when = modified(rng)
        os.utime(path, (when, when))

    big = ["Videos/holiday.mp4", "Videos/raw.mkv", "Downloads/disk.zip", "Downloads/scan.pdf",
           "Desktop/movie.avi", "Documents/book.pdf", "Downloads/app.apk", "Videos/exact.mp4"]
    for number, relative in enumerate(big):
        path = os.path.join(root, relative)
        with open(path, "wb") as out:
            out.truncate(209715200 if "exact" in relative else 209715200 + (number + 1) * 7340032)
        when = NOW - (200 + number) * DAY
        os.utime(path, (when, when))

    deep = max(folders, key=lambda item: item[1])[0]
    os.symlink(os.path.join(root, "Documents"), os.path.join(root, "Desktop", "docs-link"))
    os.symlink(os.path.join(root, "Downloads", "scan.pdf"),
               os.path.join(root, "Desktop", "scan-link.pdf"))
    os.symlink(os.path.join(root, "gone", "photo.jpg"), os.path.join(root, "Desktop", "gone.jpg"))
    os.symlink(os.path.dirname(os.path.dirname(deep)), os.path.join(deep, "back"))
    print("generated %d folders, %d files under %s" % (len(folders), FILES, root))


if __name__ == "__main__":
    main(sys.argv[1])
