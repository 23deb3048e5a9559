#!/usr/bin/python3
# Draws Strumo's pictures from scratch:
#   emblem.png / emblem.ico      48x48, 256 colours, opaque: a guitarist's portrait
#   emblem-96.png                the same at 96x96, for the page on dense screens
#   strumo-32.png / strumo-48.png 32x32 and 48x48, 256 colours, transparent: the egg icon
#   strumo-16/24/64/128/256.png  the egg in full colour for the desktop's icon
#                                theme (hicolor), with 32 and 48 above
#   strumo-windows.ico           every size above, 16 to 256: the Windows
#                                program's and its installer's icon
#   strumo.svg                   the egg as vector shapes, the scalable icon
#
# Needs Debian's python3-pil (apt-get install python3-pil) and nothing else.
# Run it from anywhere: ./assets/draw-assets.py - it writes next to itself.
# The outputs are committed, so this only needs running when the pictures change.
#
# Everything is drawn per pixel with a few geometric shapes and supersampled,
# then reduced to a 256-colour palette without dithering.

import math
import os
import struct
from io import BytesIO

from PIL import Image, features

HERE = os.path.dirname(os.path.abspath(__file__))
LAUNCHER_SIZES = (16, 24, 64, 128, 256)


# ---------------------------------------------------------------- helpers

def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    t = clamp(t)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def hexrgb(s):
    s = s.lstrip("#")
    return tuple(int(s[i:i + 2], 16) for i in (0, 2, 4))


def in_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def ellipse_value(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2


def dist_to_segment(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy))
    px, py = ax + t * dx, ay + t * dy
    return math.hypot(x - px, y - py), t


def render(size, shade, samples):
    """Supersamples shade(x, y) -> (r, g, b, a) with a in 0..1.

    x and y are in pixel units of the final picture.  Colours are averaged
    premultiplied so anti-aliased edges do not pick up a dark fringe.
    """
    img = Image.new("RGBA", (size, size))
    px = img.load()
    step = 1.0 / samples
    for j in range(size):
        for i in range(size):
            r = g = b = a = 0.0
            for sj in range(samples):
                y = j + (sj + 0.5) * step
                for si in range(samples):
                    x = i + (si + 0.5) * step
                    cr, cg, cb, ca = shade(x, y)
                    r += cr * ca
                    g += cg * ca
                    b += cb * ca
                    a += ca
            n = samples * samples
            if a > 0:
                px[i, j] = (round(r / a), round(g / a), round(b / a),
                            round(255 * a / n))
            else:
                px[i, j] = (0, 0, 0, 0)
    return img


def to_palette(img, keep_alpha):
    """256-colour palette image, no dithering."""
    if not keep_alpha:
        return img.convert("RGB").quantize(
            colors=256, method=Image.Quantize.MEDIANCUT,
            dither=Image.Dither.NONE)
    # Both quantizers used here keep alpha in the palette (written as tRNS).
    # libimagequant gives smoother shading; Debian's Pillow is built with it,
    # the octree one is the fallback.  Snap nearly invisible pixels to fully
    # clear first so the background stays exactly transparent.
    px = img.load()
    w, h = img.size
    for j in range(h):
        for i in range(w):
            if px[i, j][3] < 6:
                px[i, j] = (0, 0, 0, 0)
    method = Image.Quantize.FASTOCTREE
    if features.check_feature("libimagequant"):
        method = Image.Quantize.LIBIMAGEQUANT
    out = img.quantize(colors=256, method=method, dither=Image.Dither.NONE)
    # Give the fully clear entries a plain black instead of whatever the
    # quantizer left there; some viewers ignore alpha.
    pal = out.getpalette(rawmode="RGBA")
    for k in range(0, len(pal), 4):
        if pal[k + 3] == 0:
            pal[k:k + 3] = [0, 0, 0]
    out.putpalette(pal, rawmode="RGBA")
    return out


def png_bytes(img):
    buf = BytesIO()
    img.save(buf, "PNG", optimize=True)
    return buf.getvalue()


def dib_8bit(img):
    """Classic 8-bit icon entry: BITMAPINFOHEADER, palette, pixels, AND mask.

    Only for opaque pictures: the AND mask is left all clear.
    """
    w, h = img.size
    pal = img.getpalette()[:768]
    pal += [0] * (768 - len(pal))
    out = bytearray()
    out += struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 8, 0, 0, 0, 0, 256, 0)
    for k in range(256):
        r, g, b = pal[3 * k:3 * k + 3]
        out += bytes((b, g, r, 0))
    data = img.tobytes()
    row = (w + 3) & ~3
    for j in range(h - 1, -1, -1):
        line = data[j * w:(j + 1) * w]
        out += line + bytes(row - w)
    mask_row = ((w + 31) // 32) * 4
    out += bytes(mask_row * h)
    return bytes(out)


def write_ico(path, entries, depth=8):
    """entries: list of (width, height, payload), each `depth` bits deep."""
    out = bytearray(struct.pack("<HHH", 0, 1, len(entries)))
    offset = 6 + 16 * len(entries)
    for w, h, payload in entries:
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, depth,
                           len(payload), offset)
        offset += len(payload)
    for _, _, payload in entries:
        out += payload
    with open(path, "wb") as f:
        f.write(out)


# ---------------------------------------------------------------- emblem

SKY_LIGHT = hexrgb("#6fa8e8")
SKY_DARK = hexrgb("#173067")
FRAME = hexrgb("#0f2150")
SHIRT = hexrgb("#2a4f9c")
SHIRT_DARK = hexrgb("#162d63")
SHIRT_LIGHT = hexrgb("#4a78c8")
SKIN = hexrgb("#f6c093")
SKIN_SHADE = hexrgb("#d9895a")
SKIN_DEEP = hexrgb("#b8653a")
HAIR = hexrgb("#c25a18")
HAIR_DARK = hexrgb("#7a300c")
HAIR_LIGHT = hexrgb("#f08a2c")
STRAP = hexrgb("#f28c28")
STRAP_DARK = hexrgb("#b35410")
EYE = hexrgb("#14204a")
MOUTH = hexrgb("#a8401c")
BLUSH = hexrgb("#f09a78")
WOOD = hexrgb("#f3a23c")
WOOD_DARK = hexrgb("#b85c14")
HOLE = hexrgb("#3a1a08")
NECK_WOOD = hexrgb("#6b3410")
STRING = hexrgb("#fff1d6")

HEAD = (24.0, 20.5, 8.4, 9.8)        # centre x, centre y, radius x, radius y


def emblem_shade(x, y):
    # Background: a light blue glow behind the head fading to deep blue.
    d = math.hypot((x - 24) / 26, (y - 19) / 28)
    col = mix(SKY_LIGHT, SKY_DARK, d * 1.25)
    # a thin darker frame
    if x < 1.2 or y < 1.2 or x > 46.8 or y > 46.8:
        col = FRAME

    hx, hy, hrx, hry = HEAD

    # Shoulders / shirt
    sv = ellipse_value(x, y, 24, 52.5, 21.0, 17.5)
    if sv <= 1.0 and y < 46.8 and 1.2 < x < 46.8:
        # light from the upper left
        t = clamp((x - 6) / 36)
        col = mix(SHIRT_LIGHT, SHIRT, t * 1.4)
        col = mix(col, SHIRT_DARK, clamp((t - 0.6) * 2.0))
        if sv > 0.93:
            col = mix(col, SHIRT_DARK, 0.6)
        # V neckline
        if abs(x - 24) < (40.5 - y) * 0.5 and y < 40.5:
            col = SKIN_SHADE if x > 24 else mix(SKIN, SKIN_SHADE, 0.45)
        elif abs(x - 24) < (41.6 - y) * 0.5 + 0.9 and y < 41.6:
            col = SHIRT_DARK

    # Neck
    if 20.6 <= x <= 27.4 and 26.0 <= y <= 36.5:
        if not (ellipse_value(x, y, 24, 52.5, 21.0, 17.5) <= 1.0
                and abs(x - 24) >= (40.5 - y) * 0.5):
            col = mix(SKIN, SKIN_SHADE, 0.35 + 0.4 * clamp((x - 20.6) / 6.8))
            # shadow under the chin
            if y < 31.5 - 0.25 * abs(x - 24):
                col = SKIN_SHADE

    # Guitar strap, over the right shoulder, down across the chest
    dist, t = dist_to_segment(x, y, 30.5, 33.0, 12.0, 47.5)
    if dist < 2.0 and ellipse_value(x, y, 24, 52.5, 21.2, 17.7) <= 1.0 \
            and y < 46.8:
        col = STRAP if dist < 1.2 else STRAP_DARK
        # a few stitches
        if dist < 0.35 and (t * 9) % 1.0 < 0.45:
            col = mix(STRAP, STRING, 0.6)

    # Guitar neck rising behind the left shoulder, with a headstock
    gdist, gt = dist_to_segment(x, y, 1.5, 47.0, 9.6, 28.2)
    if gdist < 1.8 and y < 46.8 and x > 1.2:
        col = NECK_WOOD if gdist > 1.1 else mix(NECK_WOOD, WOOD_DARK, 0.5)
        if gdist < 0.35:
            col = STRING
        # frets
        if (gt * 6) % 1.0 < 0.13:
            col = mix(col, STRING, 0.55)
    hdist, _ = dist_to_segment(x, y, 9.9, 27.5, 11.9, 22.4)
    if hdist < 2.1:
        col = WOOD if hdist < 1.4 else WOOD_DARK
    # tuning pegs, two on each side of the headstock
    for px_, py_ in ((8.4, 25.2), (12.6, 26.8), (9.3, 22.9), (13.5, 24.5)):
        if in_ellipse(x, y, px_, py_, 0.85, 0.85):
            col = STRING

    # Ears
    for ex in (hx - hrx + 0.2, hx + hrx - 0.2):
        if in_ellipse(x, y, ex, 22.2, 1.6, 2.4):
            col = SKIN_SHADE if ex > hx else mix(SKIN, SKIN_SHADE, 0.5)

    # Head
    hv = ellipse_value(x, y, hx, hy, hrx, hry)
    if hv <= 1.0:
        # soft shading: lit from the upper left
        lx = (x - hx) / hrx
        ly = (y - hy) / hry
        shade = clamp(0.15 + 0.55 * lx + 0.25 * ly + 0.35 * hv * hv)
        col = mix(SKIN, SKIN_SHADE, shade)
        if hv > 0.9:
            col = mix(col, SKIN_DEEP, 0.5)
        # cheeks
        for cx in (19.2, 28.8):
            if in_ellipse(x, y, cx, 25.0, 1.8, 1.1):
                col = mix(col, BLUSH, 0.55)
        # eyes
        for cx in (20.6, 27.4):
            if in_ellipse(x, y, cx, 21.9, 0.95, 1.25):
                col = EYE
                if in_ellipse(x, y, cx - 0.35, 21.4, 0.35, 0.35):
                    col = (255, 255, 255)
        # eyebrows
        for cx, tilt in ((20.6, 1), (27.4, -1)):
            if abs(y - (19.3 + tilt * 0.18 * (x - cx))) < 0.45 \
                    and abs(x - cx) < 1.7:
                col = HAIR_DARK
        # nose
        if in_ellipse(x, y, 24.7, 24.3, 0.8, 0.6):
            col = mix(col, SKIN_DEEP, 0.5)
        # smile
        md = math.hypot((x - 24) / 3.0, (y - 25.1) / 2.4)
        if 0.78 < md < 1.08 and y > 26.2:
            col = MOUTH

    # Hair: a mop with a fringe and a bit down the sides
    hairv = ellipse_value(x, y, hx, hy - 2.4, hrx + 1.9, hry + 0.4)
    if hairv <= 1.0:
        fringe = 15.6 + 1.3 * math.cos((x - hx) * 1.05) + 0.06 * (x - hx) ** 2
        side = abs(x - hx) > hrx - 0.9 and y < 23.5
        if y < fringe or side:
            t = clamp((x - 14) / 22)
            col = mix(HAIR_LIGHT, HAIR, 0.3 + t)
            col = mix(col, HAIR_DARK, clamp((t - 0.5) * 1.6) + 0.5 * clamp(
                hairv - 0.85) * 6)
            # a few strands
            if abs(math.sin((x - hx) * 1.9 + (y - 8) * 0.35)) < 0.18 \
                    and y < fringe - 0.6:
                col = mix(col, HAIR_DARK, 0.55)
            # highlight
            if in_ellipse(x, y, 19.5, 11.6, 3.2, 1.2):
                col = mix(col, hexrgb("#ffc477"), 0.7)

    return col + (1.0,)


# ---------------------------------------------------------------- egg icon

EGG_LIGHT = hexrgb("#fff1d8")
EGG_BASE = hexrgb("#f7b458")
EGG_SHADE = hexrgb("#d86a1c")
EGG_DEEP = hexrgb("#a9480f")
EGG_BOUNCE = hexrgb("#ffcf8a")     # warm light bounced back from the ground
EGG_EYE = hexrgb("#2a1a40")
EGG_MOUTH = hexrgb("#7a2a0c")
EGG_BLUSH = hexrgb("#ff6f5e")
SHADOW = hexrgb("#1a2a50")

LIGHT = (-0.5, -0.62, 0.6)
_l = math.sqrt(sum(c * c for c in LIGHT))
LIGHT = tuple(c / _l for c in LIGHT)
HALF = tuple(v / math.sqrt(LIGHT[0] ** 2 + LIGHT[1] ** 2 + (LIGHT[2] + 1) ** 2)
             for v in (LIGHT[0], LIGHT[1], LIGHT[2] + 1))


# The egg's shapes, in pixels of the 48-pixel icon; the face is placed from
# the egg's centre.  The per-pixel shading and the SVG master both draw them.
EGG_CX, EGG_CY = 24.0, 23.2
EGG_A, EGG_B = 15.0, 19.6          # half width, half height
EGG_K = 0.16                       # how much rounder the bottom is
EYE_X, EYE_Y, EYE_RX, EYE_RY = 4.3, 2.2, 1.35, 1.85
GLINT_DX, GLINT_Y, GLINT_RX, GLINT_RY = 0.45, 1.5, 0.55, 0.6
BLUSH_SPREAD, BLUSH_Y, BLUSH_RX, BLUSH_RY, BLUSH_MIX = 1.55, 6.0, 2.0, 1.1, 0.55
MOUTH_Y, MOUTH_RX, MOUTH_RY = 4.8, 3.0, 2.6
MOUTH_INNER, MOUTH_OUTER, MOUTH_TOP = 0.72, 1.12, 5.9
SHADOW_DX, SHADOW_Y, SHADOW_RX, SHADOW_RY, SHADOW_ALPHA = 1.0, 43.6, 13.0, 3.0, 0.42


def egg_surface(nu, v, nz, with_gloss=True):
    """Colour of the egg's skin where its normal is (nu, v, nz)."""
    n = (nu, v, nz)
    diff = max(0.0, sum(n[i] * LIGHT[i] for i in range(3)))
    col = mix(EGG_SHADE, EGG_BASE, diff * 1.5)
    col = mix(col, EGG_LIGHT, (diff - 0.75) * 3.0)
    # darker towards the lower right edge
    col = mix(col, EGG_DEEP, (0.3 - diff) * 1.1)
    # reflected light along the bottom rim
    rim = clamp((1.0 - nz) * 2.2) * clamp(v * 1.6)
    col = mix(col, EGG_BOUNCE, rim * 0.35)
    if with_gloss:
        gloss = max(0.0, sum(n[i] * HALF[i] for i in range(3))) ** 40
        col = mix(col, (255, 255, 255), gloss * 0.9)
    return col


def shadow_alpha(sv):
    """Opacity of the ground shadow at ellipse value sv (0 centre, 1 edge)."""
    return SHADOW_ALPHA * (1.0 - sv) ** 1.5


def egg_shade_for(size):
    s = size / 48.0
    cx, cy = EGG_CX * s, EGG_CY * s
    a, b = EGG_A * s, EGG_B * s
    k = EGG_K

    def shade(x, y):
        u = (x - cx)
        v = (y - cy) / b
        if abs(v) <= 1.0:
            w = a * math.sqrt(1.0 - v * v) * (1.0 + k * v)
            # treat the outline as a squashed sphere for the normal
            ww = a * (1.0 + k * v)
            nu = u / ww
            r2 = nu * nu + v * v
            if abs(u) <= w and r2 <= 1.0:
                nz = math.sqrt(max(0.0, 1.0 - r2))
                col = egg_surface(nu, v, nz)
                # a small face, slightly below the middle
                fx = (x - cx) / s
                fy = (y - cy) / s
                for ex in (-EYE_X, EYE_X):
                    if ((fx - ex) / EYE_RX) ** 2 + ((fy - EYE_Y) / EYE_RY) ** 2 <= 1:
                        col = EGG_EYE
                        if ((fx - ex + GLINT_DX) / GLINT_RX) ** 2 + \
                                ((fy - GLINT_Y) / GLINT_RY) ** 2 <= 1:
                            col = (255, 255, 255)
                    if ((fx - ex * BLUSH_SPREAD) / BLUSH_RX) ** 2 + \
                            ((fy - BLUSH_Y) / BLUSH_RY) ** 2 <= 1:
                        col = mix(col, EGG_BLUSH, BLUSH_MIX)
                md = math.hypot(fx / MOUTH_RX, (fy - MOUTH_Y) / MOUTH_RY)
                if MOUTH_INNER < md < MOUTH_OUTER and fy > MOUTH_TOP:
                    col = EGG_MOUTH
                return col + (1.0,)
        # soft shadow on the ground, under the egg
        sv = ((x - cx - SHADOW_DX * s) / (SHADOW_RX * s)) ** 2 + \
            ((y - SHADOW_Y * s) / (SHADOW_RY * s)) ** 2
        if sv < 1.0:
            return SHADOW + (shadow_alpha(sv),)
        return (0, 0, 0, 0.0)

    return shade


# ---------------------------------------------------------------- SVG master

def svg_colour(col):
    return "#%02x%02x%02x" % tuple(round(c) for c in col)


def egg_svg():
    """The egg as vector shapes in the 48-pixel units.

    The outline and the face are the same shapes as above.  The lighting is
    sampled from egg_surface along the line from the lit side to the shaded
    side and laid down as a radial gradient, with the gloss and the ground
    shadow as gradients of their own.
    """
    steps = 128
    points = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        v = -math.cos(t)
        points.append((EGG_CX + EGG_A * math.sin(t) * (1 + EGG_K * v),
                       EGG_CY + EGG_B * v))
    outline = "M" + " L".join("%.3f,%.3f" % p for p in points) + " Z"

    def surface_point(nu, v):
        return EGG_CX + nu * EGG_A * (1 + EGG_K * v), EGG_CY + v * EGG_B

    # Lit point: where the normal faces the light; the gradient reaches the
    # opposite rim.
    fx, fy = surface_point(LIGHT[0], LIGHT[1])
    far_x, far_y = surface_point(-LIGHT[0], -LIGHT[1])
    radius = math.hypot(far_x - fx, far_y - fy)
    body_stops = []
    for i in range(11):
        t = i / 10
        nu, v = LIGHT[0] * (1 - 2 * t), LIGHT[1] * (1 - 2 * t)
        nz = math.sqrt(max(0.0, 1.0 - nu * nu - v * v))
        body_stops.append((t, egg_surface(nu, v, nz, with_gloss=False), 1.0))
    gx, gy = surface_point(HALF[0], HALF[1])
    shadow_stops = [(i / 8, SHADOW, shadow_alpha((i / 8) ** 2))
                    for i in range(9)]

    def stops(entries):
        return "".join(
            '<stop offset="%.3f" stop-color="%s" stop-opacity="%.3f"/>'
            % (t, svg_colour(c), o) for t, c, o in entries)

    def ellipse(x, y, rx, ry, paint, extra=""):
        return ('<ellipse cx="%.3f" cy="%.3f" rx="%.3f" ry="%.3f" fill="%s"%s/>'
                % (x, y, rx, ry, paint, extra))

    face = []
    for ex in (-EYE_X, EYE_X):
        face.append(ellipse(EGG_CX + ex, EGG_CY + EYE_Y, EYE_RX, EYE_RY,
                            svg_colour(EGG_EYE)))
        face.append(ellipse(EGG_CX + ex - GLINT_DX, EGG_CY + GLINT_Y,
                            GLINT_RX, GLINT_RY, "#ffffff"))
        face.append(ellipse(EGG_CX + ex * BLUSH_SPREAD, EGG_CY + BLUSH_Y,
                            BLUSH_RX, BLUSH_RY, svg_colour(EGG_BLUSH),
                            ' fill-opacity="%.2f"' % BLUSH_MIX))
    mx, my = EGG_CX, EGG_CY + MOUTH_Y
    ring = []
    for scale, sweep in ((MOUTH_OUTER, 1), (MOUTH_INNER, 0)):
        rx, ry = MOUTH_RX * scale, MOUTH_RY * scale
        ring.append("M%.3f,%.3f A%.3f,%.3f 0 1 %d %.3f,%.3f A%.3f,%.3f 0 1 %d %.3f,%.3f Z"
                    % (mx - rx, my, rx, ry, sweep, mx + rx, my,
                       rx, ry, sweep, mx - rx, my))
    face.append('<path d="%s" fill="%s" fill-rule="evenodd" clip-path="url(#mouth)"/>'
                % (" ".join(ring), svg_colour(EGG_MOUTH)))

    return "\n".join([
        '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">',
        '<defs>',
        '<radialGradient id="body" gradientUnits="userSpaceOnUse" cx="%.3f" cy="%.3f" r="%.3f">%s</radialGradient>'
        % (fx, fy, radius, stops(body_stops)),
        '<radialGradient id="gloss">%s</radialGradient>'
        % stops([(0, (255, 255, 255), 0.9), (1, (255, 255, 255), 0.0)]),
        '<radialGradient id="shadow">%s</radialGradient>' % stops(shadow_stops),
        '<clipPath id="mouth"><rect x="0" y="%.3f" width="48" height="%.3f"/></clipPath>'
        % (EGG_CY + MOUTH_TOP, 48 - EGG_CY - MOUTH_TOP),
        '</defs>',
        ellipse(EGG_CX + SHADOW_DX, SHADOW_Y, SHADOW_RX, SHADOW_RY, "url(#shadow)"),
        '<path d="%s" fill="url(#body)"/>' % outline,
        ellipse(gx, gy, EGG_A * 0.22, EGG_B * 0.2, "url(#gloss)"),
    ] + face + ['</svg>', ''])


# ---------------------------------------------------------------- main

def main():
    emblem = to_palette(render(48, emblem_shade, 6), keep_alpha=False)
    emblem.save(os.path.join(HERE, "emblem.png"), optimize=True)
    write_ico(os.path.join(HERE, "emblem.ico"), [(48, 48, dib_8bit(emblem))])
    dense = to_palette(render(96, lambda x, y: emblem_shade(x / 2, y / 2), 3), keep_alpha=False)
    dense.save(os.path.join(HERE, "emblem-96.png"), optimize=True)

    for size in (32, 48):
        icon = to_palette(render(size, egg_shade_for(size), 8), keep_alpha=True)
        with open(os.path.join(HERE, "strumo-%d.png" % size), "wb") as f:
            f.write(png_bytes(icon))

    # Launchers and software centres: the other hicolor sizes in full colour,
    # beside the program's own 32 and 48 pixel pictures above.
    for size in LAUNCHER_SIZES:
        icon = render(size, egg_shade_for(size), 8 if size <= 64 else 4)
        icon.save(os.path.join(HERE, "strumo-%d.png" % size), optimize=True)

    # Windows picks the size each place wants (title bar, taskbar, Start
    # menu, Explorer) from one file. The frames carry soft edges, so they go
    # in as the PNGs above, which Windows reads from Vista on; the header
    # declares them 32 bits deep, the depth Windows shows them at.
    entries = []
    for size in sorted(LAUNCHER_SIZES + (32, 48)):
        with open(os.path.join(HERE, "strumo-%d.png" % size), "rb") as f:
            entries.append((size, size, f.read()))
    write_ico(os.path.join(HERE, "strumo-windows.ico"), entries, depth=32)
    with open(os.path.join(HERE, "strumo.svg"), "w") as f:
        f.write(egg_svg())


if __name__ == "__main__":
    main()
