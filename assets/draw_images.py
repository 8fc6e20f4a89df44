#!/usr/bin/python3
"""Draws every picture under assets/images/ from scratch.

Run from anywhere:  /usr/bin/python3 assets/draw_images.py
Needs Pillow built with libraqm (Debian: python3-pil, libraqm0) so that the
Arabic emblem text is shaped and laid out right to left, and the DejaVu fonts.
Output is deterministic, so regenerating only changes files whose drawing
code changed.
"""

import json
import math
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFont, features

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "images")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

# One palette for everything: greens, earth browns, a sky blue and a sun yellow.
DARK_GREEN = (27, 94, 32)
GREEN = (56, 142, 60)
MID_GREEN = (102, 187, 106)
LIGHT_GREEN = (174, 213, 129)
PALE_GREEN = (232, 245, 233)
TEAL = (0, 121, 107)
EARTH = (121, 85, 72)
DARK_EARTH = (78, 52, 46)
SAND = (215, 204, 200)
DRY = (188, 143, 94)
SKY = (129, 212, 250)
PALE_SKY = (225, 245, 254)
SUN = (253, 216, 53)
ORANGE = (245, 124, 0)
WHITE = (255, 255, 255)
INK = (38, 50, 56)


def font(size, bold=False, condensed=False):
    name = "DejaVuSans"
    if condensed:
        name += "Condensed"
    if bold:
        name += "-Bold"
    return ImageFont.truetype(
        os.path.join(FONT_DIR, name + ".ttf"), size, layout_engine=ImageFont.Layout.RAQM
    )


class Canvas:
    """Draws in final-pixel coordinates on a supersampled image, then
    downscales with LANCZOS so every edge comes out antialiased."""

    def __init__(self, w, h, bg=(0, 0, 0, 0), ss=4):
        self.w, self.h, self.ss = w, h, ss
        self.img = Image.new("RGBA", (round(w * ss), round(h * ss)), bg)
        self.d = ImageDraw.Draw(self.img)

    def _p(self, pts):
        return [(x * self.ss, y * self.ss) for x, y in pts]

    def rect(self, x0, y0, x1, y1, fill, radius=0, outline=None, width=0):
        box = [x0 * self.ss, y0 * self.ss, x1 * self.ss, y1 * self.ss]
        if radius:
            self.d.rounded_rectangle(box, radius * self.ss, fill=fill, outline=outline,
                                     width=round(width * self.ss))
        else:
            self.d.rectangle(box, fill=fill, outline=outline, width=round(width * self.ss))

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse(cx, cy, r, r, fill, outline, width)

    def ellipse(self, cx, cy, rx, ry, fill=None, outline=None, width=0):
        s = self.ss
        self.d.ellipse([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s],
                       fill=fill, outline=outline, width=round(width * s))

    def poly(self, pts, fill, outline=None, width=0):
        self.d.polygon(self._p(pts), fill=fill)
        if outline:
            self.d.line(self._p(pts + pts[:1]), fill=outline, width=round(width * self.ss),
                        joint="curve")

    def line(self, pts, fill, width):
        self.d.line(self._p(pts), fill=fill, width=max(1, round(width * self.ss)), joint="curve")
        # Round caps: PIL lines end square.
        for x, y in (pts[0], pts[-1]):
            self.circle(x, y, width / 2, fill=fill)

    def arc(self, cx, cy, r, start, end, fill, width):
        s = self.ss
        self.d.arc([(cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s], start, end,
                   fill=fill, width=round(width * s))

    def text(self, xy, txt, size, fill, bold=False, anchor="la", condensed=False, **kw):
        f = font(round(size * self.ss), bold, condensed)
        self.d.text((xy[0] * self.ss, xy[1] * self.ss), txt, font=f, fill=fill, anchor=anchor,
                    **kw)

    def paste(self, other, x, y):
        """Composites another canvas (same supersampling) at (x, y)."""
        self.img.alpha_composite(other.img, (round(x * self.ss), round(y * self.ss)))

    def result(self):
        return self.img.resize((round(self.w), round(self.h)), Image.LANCZOS)


def text_width(txt, size, bold=False, condensed=False, **kw):
    f = font(round(size * 8), bold, condensed)
    box = f.getbbox(txt, **kw)
    return (box[2] - box[0]) / 8


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rotate(pts, cx, cy, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def leaf_points(cx, cy, length, width, angle, n=24):
    """A pointed leaf from (cx, cy) along `angle` degrees."""
    pts = []
    for i in range(n + 1):
        t = i / n
        pts.append((cx + t * length, cy - width / 2 * math.sin(math.pi * t) ** 0.8))
    for i in range(n, -1, -1):
        t = i / n
        pts.append((cx + t * length, cy + width / 2 * math.sin(math.pi * t) ** 0.8))
    return rotate(pts, cx, cy, angle)


def leaf(c, cx, cy, length, width, angle, fill, vein=None):
    c.poly(leaf_points(cx, cy, length, width, angle), fill)
    if vein:
        a = math.radians(angle)
        c.line([(cx + length * 0.08 * math.cos(a), cy + length * 0.08 * math.sin(a)),
                (cx + length * 0.85 * math.cos(a), cy + length * 0.85 * math.sin(a))],
               vein, max(0.6, width * 0.06))


def arrow_arc(c, cx, cy, r, start, end, fill, width):
    """A clockwise arc with an arrow head at its end."""
    c.arc(cx, cy, r, start, end, fill, width)
    a = math.radians(end)
    tip = (cx + r * math.cos(a), cy + r * math.sin(a))
    tangent = (-math.sin(a), math.cos(a))
    normal = (math.cos(a), math.sin(a))
    head = width * 1.6
    base = (tip[0] - tangent[0] * head * 0.2, tip[1] - tangent[1] * head * 0.2)
    c.poly([(base[0] + normal[0] * head, base[1] + normal[1] * head),
            (tip[0] + tangent[0] * head * 1.1, tip[1] + tangent[1] * head * 1.1),
            (base[0] - normal[0] * head, base[1] - normal[1] * head)], fill)


def save_png(img, name, folder=OUT):
    path = os.path.join(folder, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # A 256-colour palette keeps the files small; with alpha the palette keeps
    # transparency through the PNG tRNS chunk.
    img.quantize(256, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE).save(
        path, optimize=True)
    return path


def save_gif(frames, name, duration, colors=96):
    """Saves looping GIF frames that share one palette."""
    frames = [f.convert("RGB") for f in frames]
    w, h = frames[0].size
    sheet = Image.new("RGB", (w, h * len(frames)))
    for i, f in enumerate(frames):
        sheet.paste(f, (0, i * h))
    pal = sheet.quantize(colors, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    q = [f.quantize(palette=pal, dither=Image.Dither.NONE) for f in frames]
    q[0].save(os.path.join(OUT, name), save_all=True, append_images=q[1:], duration=duration,
              loop=0, optimize=True, disposal=1)


# ---------------------------------------------------------------- top bar

def draw_oskel():
    h = 84
    label = "OSKEL"
    tw = max(text_width(label, 40, bold=True), text_width("UNION", 20))
    w = 84 + 14 + tw + 6
    c = Canvas(w, h)
    # Hexagon of six triangles: many parts making one whole.
    cx, cy, r = 42, 42, 38
    colors = [TEAL, MID_GREEN, GREEN, SUN, TEAL, LIGHT_GREEN]
    for i in range(6):
        a0, a1 = math.radians(-90 + 60 * i), math.radians(-30 + 60 * i)
        c.poly([(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)),
                (cx + r * math.cos(a1), cy + r * math.sin(a1))], colors[i])
    c.circle(cx, cy, 11, fill=WHITE)
    c.circle(cx, cy, 6, fill=TEAL)
    c.text((98, 44), label, 40, TEAL, bold=True, anchor="ls")
    c.text((99, 70), "UNION", 20, GREEN, anchor="ls")
    save_png(c.result(), "oskel.png")


def draw_prenna():
    h = 84
    tw = max(text_width("PRENNA", 36, bold=True), text_width("National Funding Agency", 13))
    w = 84 + 12 + tw + 6
    c = Canvas(w, h)
    c.rect(4, 4, 80, 80, DARK_GREEN, radius=16)
    # Rising bars under a sun arc: support that makes things grow.
    for i, bh in enumerate((16, 28, 42)):
        x = 18 + i * 17
        c.rect(x, 68 - bh, x + 12, 68, [LIGHT_GREEN, MID_GREEN, WHITE][i], radius=3)
    c.circle(64, 20, 8, fill=SUN)
    c.text((96, 46), "PRENNA", 36, DARK_GREEN, bold=True, anchor="ls")
    c.text((97, 68), "National Funding Agency", 13, EARTH, anchor="ls")
    save_png(c.result(), "prenna.png")


EMBLEM_TEXTS = {
    # (first line, second line, which line is bold)
    "en": ("Funded by", "the Oskel Union", 1),
    "tr": ("Oskel Birliği", "tarafından finanse edilmiştir", 0),
    "fr": ("Financé par", "l’Union Oskel", 1),
    "pt": ("Financiado pela", "União Oskel", 1),
    "ro": ("Finanțat de", "Uniunea Oskel", 1),
    "ar": ("بتمويل من", "اتحاد أوسكل", 1),
}


def emblem(c, x, y, size):
    """The star-circle emblem: a ring of gold stars on a deep green disc."""
    r = size / 2
    cx, cy = x + r, y + r
    c.circle(cx, cy, r, fill=DARK_GREEN)
    c.circle(cx, cy, r * 0.93, outline=SUN, width=size * 0.025)
    n = 10
    for i in range(n):
        a = math.radians(-90 + i * 360 / n)
        sx, sy = cx + r * 0.66 * math.cos(a), cy + r * 0.66 * math.sin(a)
        c.poly(star_points(sx, sy, r * 0.14, r * 0.06), SUN)
    leaf(c, cx - r * 0.16, cy + r * 0.2, r * 0.5, r * 0.26, -55, MID_GREEN, DARK_GREEN)


def draw_yildiz(lang):
    h, size, gap = 84, 76, 12
    first, second, bold_line = EMBLEM_TEXTS[lang]
    rtl = lang == "ar"
    kw = {"direction": "rtl", "language": "ar"} if rtl else {}
    fs = 24
    lines = [(first, bold_line == 0), (second, bold_line == 1)]
    tw = max(text_width(t, fs, bold=b, **kw) for t, b in lines)
    w = 4 + size + gap + tw + 6
    c = Canvas(w, h)
    if rtl:
        emblem(c, w - 4 - size, (h - size) / 2, size)
        tx, anchor = w - 4 - size - gap, "rs"
    else:
        emblem(c, 4, (h - size) / 2, size)
        tx, anchor = 4 + size + gap, "ls"
    for i, (t, b) in enumerate(lines):
        c.text((tx, 38 + i * 30), t, fs, DARK_GREEN if b else INK, bold=b, anchor=anchor, **kw)
    save_png(c.result(), f"{lang}_yildiz.png")


# ---------------------------------------------------------------- flags

FLAG_W, FLAG_H = 36, 24


def flag_canvas():
    return Canvas(FLAG_W, FLAG_H, ss=8)


def flag_done(c, name):
    # A hairline frame keeps white stripes visible on white pages.
    c.rect(0, 0, FLAG_W, FLAG_H, None, outline=(0, 0, 0, 60), width=0.5)
    save_png(c.result(), name)


def draw_flag_en():
    c = flag_canvas()
    # Drawn on the 60 x 30 grid of the official pattern, mapped onto 36 x 24.
    sx, sy = FLAG_W / 60, FLAG_H / 30
    def m(pts):
        return [(x * sx, y * sy) for x, y in pts]

    blue, red = (1, 33, 105), (200, 16, 46)
    c.rect(0, 0, FLAG_W, FLAG_H, blue)
    for (x0, y0, x1, y1) in ((0, 0, 60, 30), (60, 0, 0, 30)):
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy)
        nx, ny = -dy / ln * 3, dx / ln * 3
        c.poly(m([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny),
                  (x0 - nx, y0 - ny)]), WHITE)
    # Red saltire: a 2-unit band on one side of each arm, turning clockwise.
    for (ex, ey) in ((0, 0), (60, 0), (60, 30), (0, 30)):
        dx, dy = ex - 30, ey - 15
        ln = math.hypot(dx, dy)
        nx, ny = dy / ln * 2, -dx / ln * 2
        c.poly(m([(30, 15), (ex, ey), (ex + nx, ey + ny), (30 + nx, 15 + ny)]), red)
    c.poly(m([(25, 0), (35, 0), (35, 30), (25, 30)]), WHITE)
    c.poly(m([(0, 10), (60, 10), (60, 20), (0, 20)]), WHITE)
    c.poly(m([(27, 0), (33, 0), (33, 30), (27, 30)]), red)
    c.poly(m([(0, 12), (60, 12), (60, 18), (0, 18)]), red)
    flag_done(c, "en.png")


def draw_flag_tr():
    c = flag_canvas()
    g = FLAG_H
    c.rect(0, 0, FLAG_W, FLAG_H, (227, 10, 23))
    c.circle(0.5 * g, g / 2, 0.25 * g, fill=WHITE)
    c.circle(0.5625 * g, g / 2, 0.2 * g, fill=(227, 10, 23))
    c.poly(star_points(0.9 * g, g / 2, 0.125 * g, 0.05 * g, rot=180), WHITE)
    flag_done(c, "tr.png")


def vertical_tricolour(colors, name):
    c = flag_canvas()
    for i, col in enumerate(colors):
        c.rect(i * FLAG_W / 3, 0, (i + 1) * FLAG_W / 3, FLAG_H, col)
    flag_done(c, name)


def draw_flag_pt():
    c = flag_canvas()
    split = FLAG_W * 2 / 5
    c.rect(0, 0, split, FLAG_H, (0, 102, 0))
    c.rect(split, 0, FLAG_W, FLAG_H, (255, 0, 0))
    cx, cy = split, FLAG_H / 2
    gold = (255, 221, 0)
    # Armillary sphere, simplified to its rings.
    c.circle(cx, cy, 6.2, outline=gold, width=1.1)
    c.ellipse(cx, cy, 6.2, 2.2, outline=gold, width=0.7)
    # Shield: red border, white field, blue quinas.
    c.rect(cx - 3.2, cy - 3.8, cx + 3.2, cy + 2.2, (255, 0, 0))
    c.ellipse(cx, cy + 2.2, 3.2, 2.0, fill=(255, 0, 0))
    c.rect(cx - 2.2, cy - 2.8, cx + 2.2, cy + 1.8, WHITE)
    c.ellipse(cx, cy + 1.8, 2.2, 1.3, fill=WHITE)
    for dx, dy in ((0, -1.7), (-1.2, 0), (0, 0), (1.2, 0), (0, 1.7)):
        c.circle(cx + dx, cy + dy, 0.5, fill=(0, 56, 168))
    flag_done(c, "pt.png")


def draw_flag_lb():
    c = flag_canvas()
    red, green = (237, 28, 36), (0, 166, 81)
    c.rect(0, 0, FLAG_W, FLAG_H, WHITE)
    c.rect(0, 0, FLAG_W, FLAG_H / 4, red)
    c.rect(0, FLAG_H * 3 / 4, FLAG_W, FLAG_H, red)
    cx = FLAG_W / 2
    c.rect(cx - 0.9, 14.5, cx + 0.9, 17.6, green)
    for top, half, base in ((6.6, 2.6, 10.2), (8.4, 4.0, 12.6), (10.2, 5.4, 15.2)):
        c.poly([(cx, top), (cx + half, base), (cx + half * 0.35, base - 0.9), (cx, base + 0.2),
                (cx - half * 0.35, base - 0.9), (cx - half, base)], green)
    flag_done(c, "lb.png")


def draw_flag_ar():
    # A language, not a country: a plain green field with the letter ʿayn,
    # the first letter of the word for Arabic.
    c = flag_canvas()
    c.rect(0, 0, FLAG_W, FLAG_H, (0, 122, 61))
    c.text((FLAG_W / 2, FLAG_H / 2 + 1), "ع", 17, WHITE, bold=True, anchor="mm",
           direction="rtl", language="ar")
    flag_done(c, "ar.png")


# ---------------------------------------------------------------- product logo, start button, icon

def recycle_leaf_mark(c, cx, cy, r):
    """Two arrows chasing round a leaf: the app's mark."""
    w = r * 0.16
    arrow_arc(c, cx, cy, r - w / 2, 200, 320, GREEN, w)
    arrow_arc(c, cx, cy, r - w / 2, 20, 140, MID_GREEN, w)
    leaf(c, cx - r * 0.38, cy + r * 0.38, r * 1.05, r * 0.56, -45, MID_GREEN, WHITE)
    leaf(c, cx - r * 0.38, cy + r * 0.38, r * 0.6, r * 0.3, -100, LIGHT_GREEN, WHITE)


def draw_vandrel_logo():
    w, h = 600, 300
    c = Canvas(w, h, ss=3)
    recycle_leaf_mark(c, 150, 150, 120)
    size = 100
    while text_width("Vandrel", size, bold=True) > 300:
        size -= 2
    c.text((290, 150), "Vandrel", size, DARK_GREEN, bold=True, anchor="lm")
    c.rect(292, 150 + size * 0.45, 292 + text_width("Vandrel", size, bold=True), 150 + size * 0.45 + 6,
           LIGHT_GREEN, radius=3)
    save_png(c.result(), "vandrel_logo.png")


def globe(c, cx, cy, r):
    c.circle(cx, cy, r, fill=(77, 182, 172))
    land = Canvas(c.w, c.h, ss=c.ss)
    discs = [(-0.55, -0.35, 0.3), (-0.3, -0.55, 0.22), (-0.1, -0.4, 0.18), (-0.45, 0.0, 0.2),
             (-0.7, 0.2, 0.15), (0.5, -0.3, 0.25), (0.75, -0.05, 0.2), (0.4, 0.05, 0.2),
             (0.3, 0.35, 0.15), (-0.1, 0.65, 0.2), (0.1, 0.75, 0.15), (-0.3, 0.75, 0.12)]
    for x, y, rr in discs:
        land.circle(cx + x * r, cy + y * r, rr * r, fill=MID_GREEN)
    mask = Image.new("L", land.img.size, 0)
    ImageDraw.Draw(mask).ellipse([(cx - r) * c.ss, (cy - r) * c.ss, (cx + r) * c.ss,
                                  (cy + r) * c.ss], fill=255)
    land.img.putalpha(ImageChops.multiply(land.img.getchannel("A"), mask))
    c.img.alpha_composite(land.img)
    # Soft light on the upper left.
    c.arc(cx, cy, r * 0.8, 200, 250, (255, 255, 255, 110), r * 0.07)


def broom(c, x0, y0, x1, y1, width):
    """A broom whose handle runs from (x0, y0) to its head at (x1, y1)."""
    c.line([(x0, y0), (x1, y1)], (141, 110, 99), width)
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    L, W = width * 5.5, width * 5
    head = [(x1, y1 - W * 0.25), (x1 + L, y1 - W * 0.55), (x1 + L, y1 + W * 0.55),
            (x1, y1 + W * 0.25)]
    c.poly(rotate(head, x1, y1, ang), (255, 193, 7))
    band = [(x1, y1 - W * 0.28), (x1 + width * 1.2, y1 - W * 0.33), (x1 + width * 1.2, y1 + W * 0.33),
            (x1, y1 + W * 0.28)]
    c.poly(rotate(band, x1, y1, ang), (230, 81, 0))
    for i in range(5):
        f = -0.4 + 0.2 * i
        a = rotate([(x1 + L * 0.35, y1 + W * f * 0.7), (x1 + L * 0.97, y1 + W * f * 1.05)], x1, y1, ang)
        c.line(a, (255, 160, 0), width * 0.22)


def draw_logo2():
    n = 300
    c = Canvas(n, n, ss=3)
    c.rect(0, 0, n, n, PALE_GREEN)
    c.circle(150, 150, 140, fill=(200, 230, 201))
    globe(c, 138, 140, 82)
    # A sprout on top of the world.
    c.line([(138, 60), (138, 38)], DARK_GREEN, 5)
    leaf(c, 138, 46, 36, 18, -30, GREEN, PALE_GREEN)
    leaf(c, 138, 50, 28, 14, -160, MID_GREEN, PALE_GREEN)
    broom(c, 252, 70, 192, 218, 8)
    # Sparkles where it has swept.
    for x, y, s in ((82, 238, 9), (112, 258, 6), (62, 210, 5)):
        c.poly(star_points(x, y, s, s * 0.35, n=4), WHITE)
    save_png(c.result().convert("RGB"), "logo2.png")


def icon(n):
    """The app icon at n x n pixels: the mark on a pale green rounded square."""
    k = n / 256
    c = Canvas(n, n, ss=max(4, round(1024 / n)))
    c.rect(8 * k, 8 * k, 248 * k, 248 * k, PALE_GREEN, radius=56 * k)
    recycle_leaf_mark(c, 128 * k, 128 * k, 100 * k)
    return c.result()


# Android's launcher icon is 48 dp; one picture per screen density.
ANDROID_RES = os.path.join(os.path.dirname(HERE), "android", "res")
LAUNCHER_DENSITIES = {"mdpi": 48, "hdpi": 72, "xhdpi": 96, "xxhdpi": 144, "xxxhdpi": 192}
# Every size Windows asks an icon for: Explorer's views, the taskbar, the Start menu.
WINDOWS_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def draw_icon():
    save_png(icon(256), "vandrel_icon.png")
    for density, n in LAUNCHER_DENSITIES.items():
        save_png(icon(n), os.path.join(f"mipmap-{density}", "ic_launcher.png"), ANDROID_RES)
    frames = [icon(s) for s in WINDOWS_ICON_SIZES]
    frames[-1].save(os.path.join(OUT, "vandrel.ico"), sizes=[f.size for f in frames],
                    append_images=frames[:-1])


# ---------------------------------------------------------------- partners strip

def draw_partners():
    w, h = 600, 200
    c = Canvas(w, h, ss=3)
    cell = w / 4

    names = ["Lycée Oranne", "Escola Verde", "Liceul Teoretic", "Tarnwick School"]
    size = 19  # one size for every name: the largest at which all fit a cell
    while max(text_width(t, size, bold=True, condensed=True) for t in names) > cell - 14:
        size -= 0.5

    def name(i, lines):
        for k, t in enumerate(lines):
            c.text((cell * i + cell / 2, 150 + k * (size + 4)), t, size, INK, bold=True,
                   condensed=True, anchor="ma")

    # Lycée Oranne: an open book under a rising sun.
    x = cell / 2
    c.circle(x, 75, 58, fill=ORANGE)
    c.circle(x, 64, 20, fill=SUN)
    c.poly([(x - 38, 78), (x - 2, 86), (x - 2, 116), (x - 38, 108)], WHITE)
    c.poly([(x + 38, 78), (x + 2, 86), (x + 2, 116), (x + 38, 108)], WHITE)
    name(0, ["Lycée Oranne"])
    # Escola Verde: a leaf in a rounded square.
    x = cell * 1.5
    c.rect(x - 56, 19, x + 56, 131, GREEN, radius=26)
    leaf(c, x - 32, 108, 80, 44, -50, LIGHT_GREEN, GREEN)
    name(1, ["Escola Verde"])
    # Liceul Teoretic Mirel: a shield with a mountain and a star.
    x = cell * 2.5
    shield = [(x - 50, 22), (x + 50, 22), (x + 50, 78), (x, 132), (x - 50, 78)]
    c.poly(shield, TEAL)
    c.poly([(x - 34, 88), (x - 6, 48), (x + 8, 66), (x + 18, 54), (x + 36, 88)], PALE_GREEN)
    c.poly(star_points(x, 40, 12, 5), SUN)
    name(2, ["Liceul Teoretic", "Mirel"])
    # Tarnwick School: a hill above a small lake.
    x = cell * 3.5
    c.circle(x, 75, 58, fill=DARK_EARTH)
    c.poly([(x - 50, 92), (x - 10, 36), (x + 14, 66), (x + 26, 52), (x + 52, 92)], MID_GREEN)
    c.ellipse(x, 104, 40, 12, fill=SKY)
    c.arc(x, 118, 20, 235, 305, WHITE, 3)
    name(3, ["Tarnwick School"])
    save_png(c.result(), "partners.png")


# ---------------------------------------------------------------- scan page pictures

SCENE_W, SCENE_H, SCENE_FRAMES = 360, 640, 12


def bands(c, colors, y0, y1):
    step = (y1 - y0) / len(colors)
    for i, col in enumerate(colors):
        c.rect(0, y0 + i * step, c.w, y0 + (i + 1) * step + 1, col)


def dead_tree(c, x, y, s):
    bark = (93, 64, 55)
    c.poly([(x - 7 * s, y), (x - 3 * s, y - 90 * s), (x + 3 * s, y - 90 * s), (x + 8 * s, y)], bark)
    for (ax, ay, bx, by, wd) in ((0, -60, -40, -110, 5), (0, -75, 35, -125, 5), (-22, -88, -30, -130, 3),
                                 (20, -103, 48, -118, 3), (0, -88, 4, -140, 4), (-8, -40, -38, -62, 4)):
        c.line([(x + ax * s, y + ay * s), (x + bx * s, y + by * s)], bark, wd * s)


def tumbleweed(c, x, y, r, angle):
    col = (226, 196, 146)
    c.circle(x, y, r, outline=col, width=2)
    for k in range(4):
        a = math.radians(angle + k * 45)
        c.line([(x - r * math.cos(a), y - r * math.sin(a)), (x + r * math.cos(a), y + r * math.sin(a))],
               col, 1.6)


def draw_kuru():
    frames = []
    for f in range(SCENE_FRAMES):
        ph = f / SCENE_FRAMES
        c = Canvas(SCENE_W, SCENE_H, ss=2)
        bands(c, [(222, 167, 108), (230, 181, 124), (237, 196, 140), (242, 211, 158), (246, 224, 176)],
              0, 420)
        # Hot sun with a pulsing haze.
        halo = 70 + 8 * math.sin(2 * math.pi * ph)
        c.circle(250, 140, halo, fill=(249, 219, 150))
        c.circle(250, 140, 46, fill=(255, 236, 179))
        # Heat shimmer rising.
        for i, hx in enumerate((60, 140, 220, 300)):
            yy = 400 - ((ph * 60 + i * 17) % 60)
            c.arc(hx, yy, 12, 200, 340, (252, 236, 205), 3)
        # Far hills and the cracked ground.
        c.ellipse(80, 440, 200, 60, fill=(191, 144, 99))
        c.ellipse(320, 450, 180, 50, fill=(176, 129, 86))
        c.rect(0, 440, SCENE_W, SCENE_H, (161, 117, 77))
        c.rect(0, 520, SCENE_W, SCENE_H, (147, 104, 66))
        cracks = [[(20, 480), (60, 500), (70, 540), (120, 560)], [(60, 500), (40, 530)],
                  [(180, 470), (200, 510), (250, 520), (270, 560), (320, 580)], [(250, 520), (300, 500)],
                  [(90, 600), (140, 590), (170, 620)], [(220, 610), (260, 600), (300, 630)],
                  [(310, 470), (340, 490)]]
        for cr in cracks:
            c.line(cr, (101, 70, 45), 2.5)
        dead_tree(c, 95, 470, 1.1)
        for tx, ty in ((210, 462), (240, 470), (330, 458), (40, 560), (300, 600)):
            for k in (-7, -2, 3, 8):
                c.line([(tx, ty), (tx + k, ty - 16)], (120, 84, 50), 2)
        # A tumbleweed rolls across once per loop.
        tx = -30 + ph * 420
        tumbleweed(c, tx, 482 - abs(math.sin(ph * 4 * math.pi)) * 14, 18, ph * 720)
        frames.append(c.result())
    save_gif(frames, "kuru.gif", 120, colors=64)


def tree(c, x, y, s, sway):
    c.rect(x - 5 * s, y - 50 * s, x + 5 * s, y, (109, 76, 65))
    for dx, dy, r, col in ((0, -80, 36, DARK_GREEN), (-22, -62, 26, GREEN), (22, -60, 26, GREEN),
                           (0, -100, 24, (76, 175, 80))):
        c.circle(x + (dx + sway) * s, y + dy * s, r * s, fill=col)


def flower(c, x, y, col, sway):
    c.line([(x, y), (x + sway, y - 22)], DARK_GREEN, 2)
    for k in range(5):
        a = math.radians(k * 72)
        c.circle(x + sway + 5 * math.cos(a), y - 22 + 5 * math.sin(a), 4, fill=col)
    c.circle(x + sway, y - 22, 3, fill=SUN)


def cloud(c, x, y, s):
    for dx, dy, r in ((0, 0, 22), (24, -10, 26), (50, 0, 20), (24, 6, 20)):
        c.circle(x + dx * s, y + dy * s, r * s, fill=WHITE)


def draw_yesil():
    frames = []
    for f in range(SCENE_FRAMES):
        ph = f / SCENE_FRAMES
        wave = math.sin(2 * math.pi * ph)
        c = Canvas(SCENE_W, SCENE_H, ss=2)
        bands(c, [(129, 212, 250), (150, 220, 250), (179, 229, 252), (204, 238, 253), (225, 245, 254)],
              0, 420)
        c.circle(275, 120, 58 + 4 * wave, fill=(255, 241, 118))
        c.circle(275, 120, 44, fill=SUN)
        cloud(c, 40 + 12 * wave, 90, 1.0)
        cloud(c, 150 - 10 * wave, 200, 0.8)
        # Birds flap: wings up on even frames, level on odd ones.
        for bx, by in ((170, 130), (200, 150)):
            lift = 8 if f % 4 < 2 else 2
            c.line([(bx - 10, by - lift), (bx, by), (bx + 10, by - lift)], INK, 2)
        c.ellipse(70, 450, 230, 80, fill=MID_GREEN)
        c.ellipse(320, 460, 190, 70, fill=(124, 179, 66))
        c.rect(0, 455, SCENE_W, SCENE_H, GREEN)
        c.ellipse(180, 560, 260, 60, fill=(67, 160, 71))
        c.rect(0, 580, SCENE_W, SCENE_H, (46, 125, 50))
        tree(c, 90, 470, 1.15, 2 * wave)
        tree(c, 290, 455, 0.8, -2 * wave)
        # A stream winding down the meadow.
        c.poly([(200, 470), (220, 470), (200, 520), (250, 580), (300, 640), (240, 640), (180, 580),
                (170, 520)], (100, 181, 246))
        for i, (fx, fy) in enumerate(((40, 540), (80, 600), (140, 560), (300, 560), (330, 610),
                                      (120, 500), (20, 620))):
            flower(c, fx, fy, [(236, 64, 122), WHITE, (255, 167, 38)][i % 3], 3 * math.sin(2 * math.pi * ph + i))
        # A butterfly circling.
        bx = 230 + 40 * math.cos(2 * math.pi * ph)
        by = 380 + 20 * math.sin(4 * math.pi * ph)
        wing = 7 if f % 2 == 0 else 3
        c.ellipse(bx - 5, by, wing, 6, fill=(255, 167, 38))
        c.ellipse(bx + 5, by, wing, 6, fill=(255, 167, 38))
        c.line([(bx, by - 5), (bx, by + 5)], INK, 1.5)
        frames.append(c.result())
    save_gif(frames, "yesil.gif", 120, colors=96)


# ---------------------------------------------------------------- category pictures

CAT_W, CAT_H, CAT_FRAMES = 250, 110, 8


def category_card(bg):
    c = Canvas(CAT_W, CAT_H, bg=WHITE + (255,), ss=3)
    c.rect(3, 3, CAT_W - 3, CAT_H - 3, bg, radius=16)
    return c


def mountain_photo(c, x, y, w, h, angle=0):
    p = Canvas(w + 8, h + 8, ss=c.ss)
    p.rect(0, 0, w + 8, h + 8, WHITE, radius=3)
    p.rect(4, 4, w + 4, h - 6, SKY)
    p.circle(w * 0.7, h * 0.28, h * 0.12, fill=SUN)
    p.poly([(4, h - 6), (w * 0.35, h * 0.35), (w * 0.6, h - 6)], GREEN)
    p.poly([(w * 0.4, h - 6), (w * 0.7, h * 0.5), (w + 4, h - 6)], MID_GREEN)
    img = p.img.rotate(angle, resample=Image.BICUBIC, expand=True)
    c.img.alpha_composite(img, (round((x - img.width / c.ss / 2) * c.ss),
                                round((y - img.height / c.ss / 2) * c.ss)))


def draw_photo():
    frames = []
    for f in range(CAT_FRAMES):
        c = category_card(PALE_GREEN)
        mountain_photo(c, 175, 56, 74, 58, angle=-8 + 3 * math.sin(2 * math.pi * f / CAT_FRAMES))
        # Camera.
        c.rect(34, 34, 118, 88, INK, radius=10)
        c.rect(50, 26, 74, 38, INK, radius=4)
        c.circle(76, 61, 20, fill=(96, 125, 139))
        c.circle(76, 61, 13, fill=(38, 50, 56))
        c.circle(72, 57, 4, fill=(176, 190, 197))
        c.rect(100, 40, 110, 46, SUN, radius=2)
        if f in (0, 1):
            glow = 18 if f == 0 else 11
            c.circle(105, 43, glow * 0.6, fill=(255, 249, 196, 170))
            c.poly(star_points(105, 43, glow, glow * 0.25, n=4, rot=-90), WHITE)
        frames.append(c.result())
    save_gif(frames, "photo.gif", 150)


def draw_video():
    frames = []
    for f in range(CAT_FRAMES):
        c = category_card((224, 242, 241))
        c.rect(3, 26, CAT_W - 3, 84, INK)
        # The whole strip runs together; one loop moves it by one picture (60).
        shift = f * 60 / CAT_FRAMES
        for k in range(-1, 14):
            x = 8 + k * 20 - shift
            c.rect(x, 30, x + 10, 36, WHITE, radius=2)
            c.rect(x, 74, x + 10, 80, WHITE, radius=2)
        for k in range(5):
            x = 18 + k * 60 - shift
            if x + 50 < 12 or x > CAT_W - 12:
                continue
            c.rect(max(x, 12), 40, min(x + 50, CAT_W - 12), 70, [TEAL, GREEN, (0, 137, 123), MID_GREEN, TEAL][k], radius=3)
        c.rect(3, 26, 12, 84, (224, 242, 241))
        c.rect(CAT_W - 12, 26, CAT_W - 3, 84, (224, 242, 241))
        r = 24 + 3 * math.sin(2 * math.pi * f / CAT_FRAMES)
        c.circle(125, 55, r, fill=WHITE)
        c.poly([(118, 55 - r * 0.45), (118, 55 + r * 0.45), (118 + r * 0.72, 55)], (229, 57, 53))
        frames.append(c.result())
    save_gif(frames, "video.gif", 120)


def note(c, x, y, s, col):
    c.ellipse(x, y, 7 * s, 5.5 * s, fill=col)
    c.rect(x + 5 * s, y - 28 * s, x + 7.5 * s, y, col)
    c.poly([(x + 5 * s, y - 28 * s), (x + 17 * s, y - 20 * s), (x + 17 * s, y - 14 * s),
            (x + 7.5 * s, y - 20 * s)], col)


def draw_audio():
    frames = []
    for f in range(CAT_FRAMES):
        ph = 2 * math.pi * f / CAT_FRAMES
        c = category_card((255, 248, 225))
        for k in range(9):
            hgt = 22 + 18 * (0.5 + 0.5 * math.sin(ph + k * 0.9)) + 8 * ((k * 7) % 3)
            x = 28 + k * 14
            c.rect(x, 92 - hgt, x + 9, 92, [GREEN, MID_GREEN, TEAL][k % 3], radius=3)
        note(c, 185, 70 - 6 * math.sin(ph), 1.2, DARK_EARTH)
        note(c, 215, 58 - 6 * math.sin(ph + 1.5), 0.9, ORANGE)
        frames.append(c.result())
    save_gif(frames, "audio.gif", 130)


def draw_document():
    frames = []
    lines = [60, 48, 66, 40, 56]
    for f in range(CAT_FRAMES):
        c = category_card((239, 235, 233))
        c.rect(112, 12, 182, 96, SAND, radius=5)
        c.rect(100, 18, 170, 102, WHITE, radius=5, outline=(189, 189, 189), width=1)
        c.poly([(152, 18), (170, 36), (152, 36)], (224, 224, 224))
        c.rect(108, 26, 128, 32, GREEN, radius=2)
        shown = min(len(lines), f + 1)
        for k in range(shown):
            c.rect(108, 42 + k * 11, 108 + lines[k] * (0.8 if k == shown - 1 and f < 5 else 1), 46 + k * 11,
                   (144, 164, 174), radius=2)
        # Pencil writing the next line.
        k = min(shown, len(lines) - 1)
        px = 108 + lines[k] * 0.8
        py = 44 + k * 11
        pencil = [(px, py), (px + 6, py - 12), (px + 44, py - 48), (px + 50, py - 42), (px + 12, py - 6)]
        c.poly(pencil, (255, 183, 77))
        c.poly([(px, py), (px + 6, py - 12), (px + 12, py - 6)], (255, 224, 178))
        c.circle(px + 1, py - 1, 1.6, fill=INK)
        frames.append(c.result())
    save_gif(frames, "document.gif", 220)


def draw_apk():
    c = category_card((243, 236, 226))
    box = (191, 143, 94)
    dark = (161, 117, 77)
    # A cardboard box, front and top.
    c.poly([(70, 44), (125, 30), (180, 44), (125, 58)], (215, 173, 124))
    c.poly([(70, 44), (125, 58), (125, 100), (70, 86)], box)
    c.poly([(125, 58), (180, 44), (180, 86), (125, 100)], dark)
    # A zip running down the box: the archive.
    for k in range(7):
        y = 36 + k * 4
        c.rect(119 + (k % 2) * 5, y, 126 + (k % 2) * 5, y + 2.4, (96, 125, 139), radius=1)
    c.line([(122, 62), (122, 96)], (96, 125, 139), 2)
    c.rect(117, 60, 128, 72, (120, 144, 156), radius=2)
    c.circle(122, 75, 3, outline=(96, 125, 139), width=1.5)
    # Recycling arrow label on the side.
    arrow_arc(c, 152, 70, 10, 200, 340, WHITE, 3)
    arrow_arc(c, 152, 70, 10, 20, 160, WHITE, 3)
    save_png(c.result().convert("RGB"), "apk_1.png")


# ---------------------------------------------------------------- Lottie animation

def draw_greening():
    """A brown world turns green while a seedling grows on it, then resets.

    Written in the keyframe form where every keyframe carries both its start
    ("s") and end ("e") value: that is the form every Lottie player animates.
    """
    fr, op = 30, 120

    def rgba(c):
        return [round(v / 255, 4) for v in c] + [1]

    def static(v):
        return {"a": 0, "k": v}

    def anim(steps):
        """steps: [(frame, value)], value held or eased to the next step."""
        keys = []
        for (t0, v0), (t1, v1) in zip(steps, steps[1:]):
            keys.append({"t": t0, "s": v0, "e": v1,
                         "i": {"x": [0.4], "y": [1]}, "o": {"x": [0.6], "y": [0]}})
        keys.append({"t": steps[-1][0]})
        return {"a": 1, "k": keys}

    def transform(p=(0, 0), a=(0, 0), s=None, r=None, o=None):
        return {"ty": "tr", "p": static(list(p)), "a": static(list(a)),
                "s": s or static([100, 100]), "r": r or static(0), "o": o or static(100),
                "sk": static(0), "sa": static(0), "nm": "Transform"}

    def fill(col):
        return {"ty": "fl", "c": static(rgba(col)), "o": static(100), "r": 1, "nm": "Fill"}

    def ellipse(w, h, p=(0, 0)):
        return {"ty": "el", "d": 1, "p": static(list(p)), "s": static([w, h]), "nm": "Ellipse"}

    def rect(w, h, p=(0, 0), r=0):
        return {"ty": "rc", "d": 1, "p": static(list(p)), "s": static([w, h]), "r": static(r),
                "nm": "Rect"}

    def path(pts, ins, outs):
        return {"ty": "sh", "d": 1, "nm": "Path",
                "ks": static({"c": True, "v": pts, "i": ins, "o": outs})}

    def group(name, items, tr):
        return {"ty": "gr", "nm": name, "it": items + [tr]}

    def layer(ind, name, shapes, p=(200, 200), a=(0, 0), s=None, r=None, o=None):
        return {"ddd": 0, "ind": ind, "ty": 4, "nm": name, "sr": 1, "ip": 0, "op": op, "st": 0,
                "bm": 0, "ao": 0,
                "ks": {"o": o or static(100), "r": r or static(0), "p": static([p[0], p[1], 0]),
                       "a": static([a[0], a[1], 0]), "s": s or static([100, 100, 100])},
                "shapes": shapes}

    def leaf_shape(length, width):
        # A pointed leaf along +x from the origin, drawn with two curves.
        k = width * 0.9
        return path([[0, 0], [length, 0]],
                    [[0, 0], [-length * 0.35, -k]],
                    [[length * 0.35, -k], [0, 0]]), path([[0, 0], [length, 0]],
                                                          [[0, 0], [-length * 0.35, k]],
                                                          [[length * 0.35, k], [0, 0]])

    grow = [(0, [0, 0, 100]), (40, [100, 100, 100]), (100, [100, 100, 100]), (115, [0, 0, 100]),
            (120, [0, 0, 100])]
    stem = [(0, [100, 0, 100]), (20, [100, 0, 100]), (55, [100, 100, 100]), (105, [100, 100, 100]),
            (115, [100, 0, 100]), (120, [100, 0, 100])]
    leaves = [(0, [0, 0]), (52, [0, 0]), (75, [100, 100]), (96, [100, 100]), (105, [0, 0]),
              (120, [0, 0])]
    sway = [(0, -5), (30, 5), (60, -5), (90, 5), (120, -5)]

    l1, l2 = leaf_shape(66, 28)
    r1, r2 = leaf_shape(54, 24)
    earth = (200, 262)
    layers = [
        # The leaves sit in the stem's layer so that they sway with it.
        layer(1, "seedling", [
            group("left leaf", [l1, l2, fill(MID_GREEN)],
                  transform(p=(0, -62), r=static(-150), s=anim(leaves))),
            group("right leaf", [r1, r2, fill(GREEN)],
                  transform(p=(0, -76), r=static(-35), s=anim(leaves))),
            group("stem", [rect(10, 80, p=(0, -40), r=5), fill(DARK_GREEN)], transform())],
              p=(200, 158), s=anim(stem), r=anim(sway)),
        layer(2, "green land", [
            group("forest", [ellipse(52, 52, p=(-60, -30)), ellipse(60, 60, p=(52, 26)),
                             ellipse(44, 44, p=(-18, 68)), fill(GREEN)], transform()),
            group("meadow", [ellipse(220, 220), fill(MID_GREEN)], transform())],
              p=earth, s=anim(grow)),
        layer(3, "dry earth", [
            group("cracks", [rect(54, 6, p=(-36, -26), r=3), rect(44, 6, p=(44, 34), r=3),
                             rect(36, 6, p=(-10, 78), r=3), fill(DARK_EARTH)],
                  transform(r=static(-20))),
            group("earth", [ellipse(220, 220), fill(DRY)], transform())],
              p=earth),
        layer(4, "sun", [
            group("core", [ellipse(56, 56), fill(SUN)], transform()),
            group("rays", [rect(8, 22, p=(0, -44), r=4), rect(8, 22, p=(0, 44), r=4),
                           rect(22, 8, p=(44, 0), r=4), rect(22, 8, p=(-44, 0), r=4), fill(SUN)],
                  transform()),
            group("rays 2", [rect(8, 18, p=(0, -42), r=4), rect(8, 18, p=(0, 42), r=4),
                             rect(18, 8, p=(42, 0), r=4), rect(18, 8, p=(-42, 0), r=4),
                             fill((255, 235, 59))], transform(r=static(45)))],
              p=(322, 74), r=anim([(0, 0), (120, 90)])),
        layer(5, "sky", [group("sky", [ellipse(380, 380), fill(PALE_SKY)], transform())], p=(200, 200)),
    ]
    doc = {"v": "5.5.2", "fr": fr, "ip": 0, "op": op, "w": 400, "h": 400, "nm": "greening", "ddd": 0,
           "assets": [], "layers": layers}
    with open(os.path.join(OUT, "greening.json"), "w") as fh:
        json.dump(doc, fh, separators=(",", ":"))


def main():
    if not features.check("raqm"):
        sys.exit("Pillow lacks libraqm: Arabic text would come out unshaped. "
                 "Install libraqm0 (scripts/deps lists it).")
    os.makedirs(OUT, exist_ok=True)
    draw_oskel()
    draw_prenna()
    for lang in EMBLEM_TEXTS:
        draw_yildiz(lang)
    draw_flag_en()
    draw_flag_tr()
    vertical_tricolour([(0, 35, 149), WHITE, (237, 41, 57)], "fr.png")
    vertical_tricolour([(0, 43, 127), (252, 209, 22), (206, 17, 38)], "ro.png")
    draw_flag_pt()
    draw_flag_lb()
    draw_flag_ar()
    draw_vandrel_logo()
    draw_logo2()
    draw_icon()
    draw_partners()
    draw_kuru()
    draw_yesil()
    draw_photo()
    draw_video()
    draw_audio()
    draw_document()
    draw_apk()
    draw_greening()


if __name__ == "__main__":
    main()
