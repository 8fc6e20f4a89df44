#!/usr/bin/python3
"""Cut the two icon fonts down to the glyphs the app draws.

The app bundles only the icons that src/frame/Icons.qml names: the whole fonts
(in fonts/source/) hold thousands of glyphs that Qt would read, copy and index
at start-up for nothing. Run after adding an icon to Icons.qml:

    /usr/bin/python3 assets/subset_icon_fonts.py

Needs Debian's fonttools (python3-fonttools). Each subset keeps every codepoint
of Icons.qml that its source font has, with the glyphs' hinting, and stops with
a message if a codepoint is in neither font.
"""
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = pathlib.Path(__file__).resolve().parent.parent
ICONS = ROOT / "src" / "frame" / "Icons.qml"
FONTS = ROOT / "assets" / "fonts"
# source file -> bundled subset
SUBSETS = {
    "MaterialIcons-Regular.ttf": "MaterialIcons-Subset.ttf",
    "fontawesome-webfont.ttf": "FontAwesome-Subset.ttf",
}


def icon_codepoints():
    text = ICONS.read_text(encoding="utf-8")
    block = re.search(r"codepoints:\s*\(\{(.*?)\}\)", text, re.S)
    if not block:
        sys.exit(f"no codepoints map in {ICONS}")
    return {name: int(value, 16)
            for name, value in re.findall(r'"(\w+)":\s*0x([0-9a-fA-F]+)', block.group(1))}


def main():
    wanted = icon_codepoints()
    covered = set()
    for source, target in SUBSETS.items():
        # The source's own timestamp is kept, so a rerun writes the same bytes.
        font = TTFont(FONTS / "source" / source, recalcTimestamp=False)
        keep = sorted(set(wanted.values()) & set(font.getBestCmap()))
        covered.update(keep)
        options = subset.Options()
        options.layout_features = []  # the app draws by codepoint, never by ligature
        options.name_IDs = ["*"]      # family name and licence notices stay
        options.notdef_outline = True
        options.drop_tables += ["FFTM"]  # a font editor's own record
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=keep)
        subsetter.subset(font)
        font.save(FONTS / target)
        print(f"{target}: {len(keep)} glyphs, {(FONTS / target).stat().st_size} bytes")
    missing = [name for name, cp in wanted.items() if cp not in covered]
    if missing:
        sys.exit("in neither font: " + ", ".join(missing))


if __name__ == "__main__":
    main()
