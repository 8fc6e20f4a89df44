#!/usr/bin/env python3
"""Reruns the compile check's C++ compiles against the Qt and QCoro headers unpacked under another
prefix (a newer Qt than the machine's), each stopping after its syntax and type checks.

    against-headers.py ROOT BUILD PREFIX JOBS

The compiles are those of BUILD/compile_commands.json for our own sources, with every include
folder of the machine's Qt and QCoro headers moved under PREFIX; the build graph, the defines and
the warnings stay the check's own. Sources that include the moc output of their own file get an
empty one, since the machine's moc writes for its own Qt's headers only (generated code is not
checked), and Qt's Windows-only headers, absent from Debian's packages of newer Qts, are the
machine's. Prints the number of files checked; fails, printing the first diagnostics, if any
compile fails or warns.
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

QT_HEADERS = "/usr/include/x86_64-linux-gnu/qt6"
MOVED = (QT_HEADERS, "/usr/include/qcoro6")
# Qt's Windows-only headers, which Debian's packages of newer Qts no longer carry: the machine's
# copies stand in (they declare Win32 handle types and include <windows.h>).
WINDOWS_ONLY = ("QtCore/qt_windows.h", "QtGui/qwindowdefs_win.h")


def moved(word, prefix, versions, missing):
    """The include folder WORD (bare, or glued to -I or -isystem) moved under PREFIX; a folder of
    private headers, named by its Qt's version, takes the other Qt's (VERSIONS: old, new)."""
    flag = next(f for f in ("-isystem", "-I", "") if word.startswith(f))
    path = word[len(flag):]
    if not any(path == folder or path.startswith(folder + "/") for folder in MOVED):
        return word
    path = prefix + re.sub(r"/%s(/|$)" % re.escape(versions[0]), r"/%s\1" % versions[1], path)
    if not os.path.isdir(path):
        missing.add(path)
    return flag + path


def qt_version(qt_headers):
    text = open(os.path.join(qt_headers, "QtCore", "qconfig.h")).read()
    return re.search(r'#define QT_VERSION_STR "([^"]+)"', text).group(1)


def command_for(entry, prefix, versions, stubs, windows_only, missing):
    words = shlex.split(entry["command"])
    out = []
    skip = False
    for word in words:
        if skip:
            skip = False
            continue
        if word in ("-o", "-MT", "-MF"):
            skip = True
            continue
        if word in ("-MD", "-MMD"):
            continue
        out.append(moved(word, prefix, versions, missing))
    return [out[0], "-fsyntax-only", "-iquote", stubs] + out[1:] + ["-isystem", windows_only]


def main():
    root, build, prefix, jobs = sys.argv[1], sys.argv[2], sys.argv[3].rstrip("/"), int(sys.argv[4])
    root, build = os.path.join(root, ""), os.path.join(build, "")
    stubs = os.path.join(build, "moc-stubs")
    os.makedirs(stubs, exist_ok=True)
    entries = [e for e in json.load(open(os.path.join(build, "compile_commands.json")))
               if e["file"].startswith(root) and not e["file"].startswith(build)
               and not e["file"].endswith(".rc")]
    windows_only = os.path.join(build, "windows-only-qt-headers")
    for header in WINDOWS_ONLY:
        link = os.path.join(windows_only, header)
        if not os.path.exists(os.path.join(prefix + QT_HEADERS, header)) and not os.path.exists(link):
            os.makedirs(os.path.dirname(link), exist_ok=True)
            os.symlink(os.path.join(QT_HEADERS, header), link)
    versions = (qt_version(QT_HEADERS), qt_version(prefix + QT_HEADERS))
    missing = set()
    jobs_list = []
    for entry in entries:
        source = entry["file"]
        text = open(source, encoding="utf-8").read()
        for moc in re.findall(r'#include "([^"/]+\.moc)"', text):
            open(os.path.join(stubs, moc), "w").close()
        command = command_for(entry, prefix, versions, stubs, windows_only, missing)
        jobs_list.append((source, entry["directory"], command))
    if missing:
        print("against-headers: folders missing under %s: %s" % (prefix, " ".join(sorted(missing))),
              file=sys.stderr)
        return 1

    def run(job):
        source, directory, command = job
        result = subprocess.run(command, cwd=directory, capture_output=True, text=True)
        return source, result.returncode, result.stderr

    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for source, code, errors in pool.map(run, jobs_list):
            if code != 0 or errors.strip():
                failed.append((source, errors))
    for source, errors in failed[:5]:
        print("FAILED: %s\n%s" % (source, "\n".join(errors.splitlines()[:40])), file=sys.stderr)
    if failed:
        print("against-headers: %d of %d files failed" % (len(failed), len(jobs_list)),
              file=sys.stderr)
        return 1
    print(len(jobs_list))
    return 0


if __name__ == "__main__":
    sys.exit(main())
