#!/usr/bin/env python3
"""Writes the party mode's pictures into assets/ (argument: another repo root; then names to redo only those)."""

import math
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pictograms as pg  # noqa: E402
from kit import (Art, INK, WHITE, PAPER, PAPER_SHADE, PAPER_LINE, RAMPS, button_canvas, button_body, panel,  # noqa: E402
                 ribbon, lettering, rect, circle, path, stroke, shade, tint, group)
from scenery import backdrop, sparkles, dots, scatter  # noqa: E402
import faces  # noqa: E402
from faces import Pen, ell, ell_d, rrect_d  # noqa: E402

OUT = {}


def out(name, folder="images"):
    def wrap(fn):
        OUT[(folder, name)] = fn
        return fn
    return wrap


HL = 'stroke="#FFFFFF" stroke-opacity="0.3" stroke-linecap="round"'
DISC_COLOURS = ["#FFD23F", "#6EC6F5", "#FF7EB6", "#7ED957", "#FF9F43", "#26C6DA", "#A55EEA", "#FF6B6B"]


def disc_face(art, index, cx, cy, size, colour, px=3):
    """An avatar on its tinted disc, size = the disc's diameter."""
    r = size / 2
    o = [circle(cx, cy + 3, r, "#000000", 'fill-opacity="0.25"'),
         circle(cx, cy, r, colour, stroke(px)),
         path("M%g %g A%g %g 0 0 1 %g %g A%g %g 0 0 0 %g %g Z" % (
             cx + r * 0.92, cy + r * 0.3, r - 1, r - 1, cx - r * 0.3, cy + r * 0.92,
             r * 0.92, r * 0.92, cx + r * 0.92, cy + r * 0.3), shade(colour, 0.85)),
         faces.placed_face(art, index, cx, cy + size * 0.02, size * 0.9, px * 0.9)]
    return "".join(o)


def arc_arrow(cx, cy, r, a0, a1, band, fill=WHITE, head=None, px=4):
    """A curved arrow along a circle from angle a0 to a1 (degrees, clockwise on screen)."""
    head = head or band * 2.3
    t0, t1 = math.radians(a0), math.radians(a1)
    sweep = 1 if a1 > a0 else 0
    # stop the band short of the tip so the head covers its end
    back = (head * 0.8) / r * (1 if a1 > a0 else -1)
    tb = t1 - back
    p0 = (cx + r * math.cos(t0), cy + r * math.sin(t0))
    pb = (cx + r * math.cos(tb), cy + r * math.sin(tb))
    large = 1 if abs(tb - t0) > math.pi else 0
    d = "M%g %g A%g %g 0 %d %d %g %g" % (p0 + (r, r, large, sweep) + pb)
    # arrow head: tip ahead along the circle, base across the band at tb
    tip = (cx + r * math.cos(t1), cy + r * math.sin(t1))
    nx, ny = math.cos(tb), math.sin(tb)
    half = head * 0.62
    b1 = (pb[0] + nx * half, pb[1] + ny * half)
    b2 = (pb[0] - nx * half, pb[1] - ny * half)
    hd = "M%g %g L%g %g L%g %g Z" % (tip + b1 + b2)
    return (path(d, "none", stroke(band + 2 * px)) + path(hd, INK, stroke(px))
            + path(d, "none", stroke(band, fill)) + path(hd, fill, stroke(px)))


def confetti_bit(kind, cx, cy, s, colour, rot=0, px=2):
    """Small confetti shapes for decoration: s is about the piece's size."""
    h = s / 2
    if kind == "strip":
        shape = rect(cx - h * 0.35, cy - h, h * 0.7, s, h * 0.2, colour, stroke(px))
    elif kind == "circle":
        shape = circle(cx, cy, h * 0.75, colour, stroke(px))
    elif kind == "tri":
        shape = path("M%g %g L%g %g L%g %g Z" % (cx, cy - h, cx + h * 0.9, cy + h * 0.7, cx - h * 0.9, cy + h * 0.7),
                     colour, stroke(px))
    elif kind == "squiggle":
        d = "M%g %g q%g %g %g 0 t%g 0 t%g 0" % (cx - h, cy, h * 0.33, -h * 0.8, h * 0.66, h * 0.66, h * 0.66)
        shape = path(d, "none", stroke(h * 0.55 + 2 * px)) + path(d, "none", stroke(h * 0.55, colour))
    elif kind == "star":
        shape = pg.star_path(cx, cy, h, h * 0.45, colour, stroke(px))
    else:
        shape = rect(cx - h * 0.7, cy - h * 0.7, h * 1.4, h * 1.4, h * 0.2, colour, stroke(px))
    return group(shape, "rotate(%g %g %g)" % (rot, cx, cy))


# ---- mode button -----------------------------------------------------------------

def phone_body(cx, cy, w, h, px=4, screen="#BDE8FF", body="#3A3A4E"):
    x, y = cx - w / 2, cy - h / 2
    r = w * 0.18
    return (rect(x, y, w, h, r, body, stroke(px))
            + rect(x + w * 0.12, y + h * 0.1, w * 0.76, h * 0.74, w * 0.08, screen)
            + path("M%g %g L%g %g L%g %g L%g %g Z" % (x + w * 0.12, y + h * 0.42, x + w * 0.88, y + h * 0.2,
                                                      x + w * 0.88, y + h * 0.34, x + w * 0.12, y + h * 0.56),
                   WHITE, 'fill-opacity="0.5"')
            + circle(cx, y + h * 0.92, w * 0.07, "#6A6A80"))


def mini_podium(art, cx, base, k, px=3):
    """Three small steps (2, 1, 3) for the button's corner."""
    o = []
    w = 50 * k
    steps = [(-1, 56, ("#E6E9EF", "#B8BDC8"), "2"), (0, 82, ("#FFD23F", "#F5A623"), "1"),
             (1, 44, ("#E0A877", "#A86B4A"), "3")]
    o.append(rect(cx - 1.5 * w - 4, base + 4, 3 * w + 8, 0, 0, "none"))
    for i, hgt, ramp, num in steps:
        hgt *= k
        x = cx + i * w - w / 2
        o.append(rect(x, base - hgt + 5, w, hgt, 6 * k, "#000000", 'fill-opacity="0.25"'))
    for i, hgt, ramp, num in steps:
        hgt *= k
        x = cx + i * w - w / 2
        o.append(rect(x, base - hgt, w, hgt, 6 * k, art.vgrad(list(ramp)), stroke(px)))
        o.append(rect(x + 5 * k, base - hgt + 5 * k, w - 10 * k, 6 * k, 3 * k, WHITE, 'fill-opacity="0.45"'))
        o.append(lettering(x + w / 2, base - hgt + min(38 * k, hgt / 2 + 13 * k), num, 30 * k, WHITE, shadow=False, outline=3.4))
    return "".join(o)


@out("party_button")
def party_button():
    art = Art(*button_canvas(520, 300))
    button_body(art, 4, 4, 520, 300, "purple")
    # soft glow disc behind the pictogram
    art.add(circle(120, 158, 112, WHITE, 'fill-opacity="0.12"'))
    # the pass arrow round the phone, then the phone and the players around it
    art.add(arc_arrow(120, 158, 84, 214, 298, 14))
    art.add(group(phone_body(0, 0, 66, 118, 4) + pg.star(0, -4, 30), "translate(120 162) rotate(-8)"))
    for i, (x, y, c) in enumerate([(52, 88, "#FFD23F"), (196, 84, "#26C6DA"), (50, 238, "#FF7EB6"),
                                   (178, 250, "#7ED957")]):
        art.add(disc_face(art, [0, 2, 7, 5][i], x, y, 68, c, 3))
    for kind, x, y, s, col, rot in [("star", 120, 38, 22, "#FFD23F", 10), ("strip", 104, 272, 18, "#FF9F43", 30),
                                    ("circle", 118, 246, 10, "#FFD23F", 0), ("tri", 20, 162, 16, "#26C6DA", -20),
                                    ("squiggle", 208, 176, 20, "#FFD23F", 70), ("square", 172, 30, 12, "#FF7EB6", 20)]:
        art.add(confetti_bit(kind, x, y, s, col, rot))
    # right half: a small podium with the crown, and the dark pill the mode's name is written on
    art.add(mini_podium(art, 380, 182, 1.16))
    art.add(crown_shape(art, 380, 62, 58, px=3))
    art.add(sparkles([(306, 50, 12), (458, 64, 10), (474, 120, 7)], WHITE, 0.8))
    # the name pill: centred at (364, 242) from the top left, 300 x 72
    art.add(rect(214, 206, 300, 72, 36, "#1F3F66", stroke(4) + ' fill-opacity="0.85"'))
    art.add(rect(234, 214, 140, 8, 4, WHITE, 'fill-opacity="0.12"'))
    return art


# ---- head ribbon ---------------------------------------------------------------------

@out("party_head")
def party_head():
    art = Art(400, 130)
    ribbon(art, 200, 56, 270, 88, "purple")
    art.add(disc_face(art, 1, 142, 60, 60, "#6EC6F5", 3))
    art.add(disc_face(art, 6, 258, 60, 60, "#FF9F43", 3))
    art.add(disc_face(art, 4, 200, 54, 70, "#FFD23F", 3))
    art.add(pg.star(52, 30, 40), pg.star(356, 104, 30))
    art.add(confetti_bit("strip", 96, 32, 16, "#FFD23F", 30), confetti_bit("circle", 310, 30, 12, "#26C6DA"),
            confetti_bit("tri", 96, 92, 14, "#FF7EB6", -15), confetti_bit("square", 306, 88, 10, "#7ED957", 25))
    return art


# ---- background -----------------------------------------------------------------------

@out("party_bg")
def party_bg():
    art = backdrop(["#C9A2F2", "#D9A8EC", "#F2B0D6"])
    # broad soft streamers that curl across the top and the foot
    for d, w, op in [("M-60 250 C80 170 200 340 340 250 C480 160 560 280 720 200", 54, 0.13),
                     ("M-60 940 C100 860 240 1010 380 930 C520 850 600 960 720 900", 48, 0.12),
                     ("M-60 1060 C120 1000 260 1110 420 1040 C540 990 620 1060 720 1030", 30, 0.1)]:
        art.add(path(d, "none", 'stroke="#FFFFFF" stroke-opacity="%g" stroke-width="%g" stroke-linecap="round"' % (op, w)))
    # a line of pennant bunting sagging across the top
    flags = []
    for i in range(11):
        t0 = i / 10.0
        x = -10 + 660 * t0
        y = 40 + 70 * 4 * t0 * (1 - t0)
        slope = 70 * 4 * (1 - 2 * t0) / 660
        a = math.atan(slope)
        flags.append(group(path("M-20 0 L20 0 L0 40 Z", WHITE, "fill-opacity=\"%g\"" % (0.2 if i % 2 else 0.13)), "translate(%g %g) rotate(%g)" % (x, y, math.degrees(a))))
    art.add(path("M-10 40 Q320 180 650 40", "none", 'stroke="#FFFFFF" stroke-opacity="0.2" stroke-width="4"'))
    art.add('<g fill-opacity="0.17">%s</g>' % "".join(flags))
    # confetti shapes at low contrast, flat, no outline
    kinds = ["strip", "circle", "tri", "square", "star"]
    pts = scatter(7, 30, 20, 20, 620, 1116, 10, 22)
    shapes = []
    for i, (x, y, s) in enumerate(pts):
        k = kinds[i % len(kinds)]
        rot = (i * 47) % 180
        h = s
        if k == "strip":
            sh = rect(x - h * 0.3, y - h, h * 0.6, 2 * h, h * 0.2, WHITE)
        elif k == "circle":
            sh = circle(x, y, h * 0.7, WHITE)
        elif k == "tri":
            sh = path("M%g %g L%g %g L%g %g Z" % (x, y - h, x + h * 0.9, y + h * 0.7, x - h * 0.9, y + h * 0.7), WHITE)
        elif k == "square":
            sh = rect(x - h * 0.6, y - h * 0.6, h * 1.2, h * 1.2, h * 0.2, WHITE)
        else:
            sh = pg.star_path(x, y, h, h * 0.45, WHITE)
        shapes.append(group(sh, "rotate(%d %g %g)" % (rot, x, y)))
    art.add('<g fill-opacity="0.16">%s</g>' % "".join(shapes))
    art.add(sparkles([(90, 420, 14), (560, 600, 12), (120, 800, 10), (520, 360, 9)], WHITE, 0.3))
    return art


# ---- avatars, disc, confetti -------------------------------------------------------------

def face_frame(i):
    art = Art(150, 150)
    art.add(faces.face(art, i))
    return art


for _i in range(8):
    OUT[("sheets/party_faces", str(_i))] = (lambda i=_i: face_frame(i))


@out("party_disc")
def party_disc():
    art = Art(170, 170)
    cx = cy = 85
    r = 80
    art.add(circle(cx, cy, r, WHITE))
    # a plate rim in light grey, white where the light falls (upper left)
    art.add(circle(cx, cy, r - 7, "none", 'stroke="#E4E4E4" stroke-width="8"'))
    art.add(path("M%g %g A%g %g 0 0 1 %g %g" % (cx - (r - 7) * 0.94, cy + (r - 7) * 0.34, r - 7, r - 7,
                                               cx + (r - 7) * 0.2, cy - (r - 7) * 0.98),
                 "none", 'stroke="#FFFFFF" stroke-width="9" stroke-linecap="round"'))
    # shadow crescent, lower right
    art.add(path("M%g %g A%g %g 0 0 1 %g %g A%g %g 0 0 0 %g %g Z" % (
        cx + r * 0.96, cy + r * 0.2, r - 1, r - 1, cx - r * 0.2, cy + r * 0.96,
        r * 0.94, r * 0.94, cx + r * 0.96, cy + r * 0.2), "#D6D6D6"))
    art.add(circle(cx, cy, r, "none", stroke(4)))
    return art


CONFETTI = [("strip", "#FF7EB6"), ("circle", "#26C6DA"), ("tri", "#FFD23F"), ("squiggle", "#7ED957"),
            ("star", "#FF9F43"), ("square", "#A55EEA")]


def confetti_frame(i):
    kind, col = CONFETTI[i]
    art = Art(28, 28)
    c = 14
    hl = 'fill="#FFFFFF" fill-opacity="0.45"'
    if kind == "strip":
        art.add(rect(9, 2, 10, 24, 3, col, stroke(2)), rect(11, 5, 3, 10, 1.5, WHITE, 'fill-opacity="0.45"'),
                rect(16, 14, 2, 9, 1, shade(col)))
    elif kind == "circle":
        art.add(circle(c, c, 11, col, stroke(2)),
                path("M24.8 12.1 A11 11 0 0 1 12.1 24.8 A15 15 0 0 0 24.8 12.1 Z", shade(col)),
                path("M7.5 12 A7 7 0 0 1 12 7.5", "none", 'stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="3" stroke-linecap="round"'))
    elif kind == "tri":
        art.add(path("M14 3 L25.5 24 L2.5 24 Z", col, stroke(2)), path("M14 9 L9 19", "none",
                'stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="3" stroke-linecap="round"'),
                path("M18 11 L23.5 22.5 L16 22.5 Z", shade(col)))
    elif kind == "squiggle":
        d = "M6 17 C8 8 11 8 12.5 14 C14 20 17 20 18.5 14 C19.5 10 21 9 22.5 11"
        art.add(path(d, "none", stroke(9)), path(d, "none", stroke(5, col)))
        art.add(path("M7.5 13.5 C8.5 10.5 9.5 10 10.5 11", "none", 'stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="1.6" stroke-linecap="round"'))
    elif kind == "star":
        art.add(pg.star_path(14, 15, 12.5, 5.6, col, stroke(2)),
                path("M19.5 17.5 L22 25.2 L14 20.6 Z", shade(col)),
                path("M14 6 L11.5 12 L6 12.6", "none", 'stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"'))
    else:
        art.add(group(rect(5, 5, 18, 18, 3, col, stroke(2)) + rect(8, 8, 8, 3, 1.5, WHITE, 'fill-opacity="0.45"')
                      + rect(17, 12, 3, 8, 1.5, shade(col)), "rotate(12 14 14)"))
    return art


for _i in range(6):
    OUT[("sheets/party_confetti", str(_i))] = (lambda i=_i: confetti_frame(i))


# ---- panels, fields, chips -------------------------------------------------------------------

@out("party_row")
def party_row():
    art = Art(600, 110)
    art.add(rect(4, 10, 592, 94, 28, "#000000", 'fill-opacity="0.25"'))
    art.add(rect(4, 4, 592, 94, 28, PAPER, stroke(5, PAPER_LINE)))
    art.add(rect(20, 74, 560, 14, 7, PAPER_SHADE))
    art.add(rect(24, 13, 240, 9, 4.5, WHITE, 'fill-opacity="0.55"'))
    return art


@out("party_name_field")
def party_name_field():
    art = Art(330, 76)
    art.add(rect(3, 5, 324, 68, 20, "#000000", 'fill-opacity="0.18"'))
    art.add(rect(3, 2, 324, 68, 20, WHITE))
    # inset: a light grey shade along the inside top edge
    cid = art.clip(rect(3, 2, 324, 68, 20, "#000"))
    art.add(group(rect(0, -2, 330, 12, 0, "#E4E6EC"), extra='clip-path="%s"' % cid))
    art.add(rect(3, 2, 324, 68, 20, "none", stroke(3)))
    return art


def chip(on):
    art = Art(110, 90)
    x, y, w, h, r = 4, 4, 102, 76, 22
    art.add(rect(x, y + 6, w, h, r, "#000000", 'fill-opacity="0.25"'))
    if on:
        art.add(rect(x, y, w, h, r, art.vgrad(["#FFD23F", "#F5A623"]), stroke(4)))
        art.add(rect(x + 5, y + 5, w - 10, h - 10, r - 5, "none", 'stroke="#C98512" stroke-width="4"'))
        art.add(rect(x + 14, y + 10, w - 28, 8, 4, WHITE, 'fill-opacity="0.45"'))
    else:
        art.add(rect(x, y, w, h, r, art.vgrad([PAPER, PAPER_SHADE]), stroke(4)))
        art.add(rect(x + 10, y + h - 16, w - 20, 9, 4.5, shade(PAPER_SHADE, 0.94)))
        art.add(rect(x + 14, y + 8, w - 28, 8, 4, WHITE, 'fill-opacity="0.6"'))
    return art


@out("party_chip")
def party_chip():
    return chip(False)


@out("party_chip_on")
def party_chip_on():
    return chip(True)


def plate(w, h, ramp, content):
    cw, ch = button_canvas(w, h)
    art = Art(cw, ch)
    button_body(art, 4, 4, w, h, ramp)
    art.add(content(4 + w / 2, 4 + h / 2))
    return art


def sign(cx, cy, s, plus):
    k = s / 100.0
    d = "M20 50 L80 50 M50 20 L50 80" if plus else "M18 50 L82 50"
    w = 24
    return group(path(d, "none", stroke(w + 8 / k, INK)) + path(d, "none", stroke(w, WHITE)),
                 "translate(%g %g) scale(%g) translate(-50 -50)" % (cx, cy, k))


@out("button_plus")
def button_plus():
    return plate(120, 96, "green", lambda x, y: sign(x, y, 70, True))


@out("button_minus")
def button_minus():
    return plate(120, 96, "orange", lambda x, y: sign(x, y, 70, False))


# ---- keyboard ------------------------------------------------------------------------------

def key_cap(w, h=66, ramp=None):
    art = Art(w, h)
    x, y, kw, kh, r = 1.5, 1.5, w - 3, h - 9, 10
    art.add(rect(x, y + 5, kw, kh, r, "#000000", 'fill-opacity="0.25"'))
    top, bottom = (PAPER, PAPER_SHADE) if ramp is None else RAMPS[ramp]
    art.add(rect(x, y, kw, kh, r, art.vgrad([top, bottom]), stroke(3)))
    art.add(rect(x + 5, y + kh - 11, kw - 10, 6, 3, shade(bottom, 0.92), 'fill-opacity="0.8"'))
    art.add(rect(x + 6, y + 5, max(8, kw - 22), 6, 3, WHITE, 'fill-opacity="0.5"'))
    return art, (w / 2, y + kh / 2 - 1)


@out("party_key")
def party_key():
    return key_cap(56)[0]


@out("party_key_space")
def party_key_space():
    art, (cx, cy) = key_cap(240)
    d = "M%g %g L%g %g L%g %g L%g %g" % (cx - 40, cy - 6, cx - 40, cy + 6, cx + 40, cy + 6, cx + 40, cy - 6)
    art.add(path(d, "none", stroke(4, PAPER_LINE) + ' stroke-opacity="0.55"'))
    return art


@out("party_key_back")
def party_key_back():
    art, (cx, cy) = key_cap(110)
    x0, x1, t, b = cx - 28, cx + 24, cy - 15, cy + 15
    d = "M%g %g L%g %g L%g %g Q%g %g %g %g L%g %g Q%g %g %g %g L%g %g Z" % (
        x0, cy, x0 + 16, t, x1 - 4, t, x1, t, x1, t + 4, x1, b - 4, x1, b, x1 - 4, b, x0 + 16, b)
    art.add(path(d, "#FF6B6B", stroke(3)))
    mx = (x0 + 16 + x1) / 2 - 1
    art.add(path("M%g %g L%g %g M%g %g L%g %g" % (mx - 6, cy - 6, mx + 6, cy + 6, mx + 6, cy - 6, mx - 6, cy + 6),
                 "none", stroke(4, WHITE)))
    return art


@out("party_key_ok")
def party_key_ok():
    art, (cx, cy) = key_cap(110, ramp="green")
    art.add(pg.check(cx, cy, 42))
    return art


# ---- pass the phone -----------------------------------------------------------------------------

@out("party_pass_phone")
def party_pass_phone():
    """Two hands and the phone between them inside a soft round badge the sleeves come in from."""
    art = Art(320, 320)
    skin = "#F8C9A0"
    p = Pen(art)
    art.add(circle(160, 162, 154, WHITE, 'fill-opacity="0.3"'))
    badge = art.clip(circle(160, 162, 154, "#000"))
    c = []
    # curved arrow from the giver's side over the top to the receiver's
    c.append(arc_arrow(160, 190, 128, 205, 332, 22))
    # giving hand: sleeve from the lower left
    c.append(path("M-40 284 L46 222 L82 270 L0 350 Z", WHITE, stroke(4))
             + path("M46 222 L82 270 L72 278 L38 232 Z", "#BDE8FF", stroke(4)))
    # phone, leaning towards the receiver
    c.append(group(phone_body(0, 0, 92, 164, 4, body="#FFFFFF", screen="#BDE8FF")
                   + rect(-10, -74, 20, 5, 2.5, "#BFC3CC") + pg.star(0, -6, 44), "translate(158 178) rotate(14)"))
    # giver's palm and fingers under the phone's lower left, the thumb over its face
    c.append(p.shaded("M62 232 C66 212 84 200 104 204 L128 212 C138 216 138 232 128 236 L120 238 "
                      "C132 242 132 258 120 260 L112 262 C120 268 118 282 106 282 L92 282 C80 284 68 274 64 262 Z",
                      skin, 5, 5))
    c.append(path("M120 238 L102 238 M112 262 L98 260", "none", stroke(3)))
    c.append(path("M96 210 C100 190 116 182 128 186 C140 190 138 204 126 208 L108 216 Z", skin, stroke(4)))
    # receiving hand from the right, fingers reaching for the phone's edge
    c.append(path("M380 184 L286 182 L278 246 L380 268 Z", WHITE, stroke(4))
             + path("M286 182 L278 246 L266 244 L274 180 Z", "#FFD23F", stroke(4)))
    c.append(p.shaded("M274 186 C254 176 236 170 224 170 C210 170 208 184 220 188 L236 192 "
                      "C216 192 210 210 224 212 L238 214 C220 218 220 234 234 236 L246 236 "
                      "C236 244 240 256 252 254 L262 252 C272 250 278 240 276 232 Z", skin, 5, 5))
    c.append(path("M236 192 L252 194 M238 214 L254 214 M246 236 L258 234", "none", stroke(3)))
    art.add(group(group(c, "translate(160 166) scale(0.88) translate(-160 -176)"), extra='clip-path="%s"' % badge))
    art.add(circle(160, 162, 154, "none", 'stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="4"'))
    art.add(sparkles([(58, 112, 14), (270, 96, 11), (98, 60, 8)], WHITE, 0.95))
    return art


# ---- podium and crown --------------------------------------------------------------------------------

PODIUM = [  # (centre x, top y, ramp top, ramp bottom, number)
    (118, 150, "#EEF0F4", "#B8BDC8", "2"),
    (300, 84, "#FFD23F", "#F5A623", "1"),
    (482, 196, "#F2B98A", "#C07F4E", "3"),
]


@out("party_podium")
def party_podium():
    art = Art(600, 340)
    base = 318
    w = 180
    art.add(ell(300, base + 8, 300, 13, "#000000", 'fill-opacity="0.18"'))
    order = [0, 2, 1]  # centre step drawn last so its outline sits on top
    for i in order:
        cx, top, c0, c1, num = PODIUM[i]
        x = cx - w / 2 + (4 if i == 0 else -4 if i == 2 else 0)
        bw = w if i == 1 else w - 4
        if i == 0:
            x = cx - w / 2 + 4
        elif i == 2:
            x = cx - w / 2
        body_top = top + 18
        # body
        art.add(rect(x, body_top, bw, base - body_top, 8, art.vgrad([c0, c1]), stroke(4)))
        art.add(rect(x + bw - 26, body_top + 10, 16, base - body_top - 22, 8, shade(c1, 0.88), 'fill-opacity="0.6"'))
        # cap slab with a lip over the body
        art.add(rect(x - 8, top, bw + 16, 24, 10, tint(c0, 0.35), stroke(4)))
        art.add(rect(x + 2, top + 5, bw * 0.5, 6, 3, WHITE, 'fill-opacity="0.6"'))
        # number on a round medal
        my = body_top + min(72, (base - body_top) * 0.5)
        art.add(circle(cx, my + 4, 38, "#000000", 'fill-opacity="0.2"'))
        art.add(circle(cx, my, 38, shade(c1, 0.92), stroke(4)))
        art.add(circle(cx, my, 29, "none", 'stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="4"'))
        art.add(lettering(cx, my + 19, num, 56, WHITE, outline=6))
    art.add(sparkles([(236, 214, 10), (366, 262, 8), (250, 290, 6)], WHITE, 0.85))
    return art


def crown_shape(art, cx, cy, s, px=4):
    """A gold crown s wide (its 100-unit drawing is 100 x 66), centred on (cx, cy)."""
    k = s / 100.0
    w = px / k
    body = "M10 24 L30 44 L50 14 L70 44 L90 24 L86 60 L14 60 Z"
    cid = art.clip(path(body, "#000"))
    o = [path(body, "#F5A623"),
         group(path(body, "#FFD23F", 'transform="translate(-5 -4)"'), extra='clip-path="%s"' % cid),
         path(body, "none", stroke(w)),
         rect(12, 52, 76, 14, 5, "#F5A623", stroke(w)),
         rect(16, 54, 40, 4, 2, WHITE, 'fill-opacity="0.5"'),
         circle(10, 21, 7, "#FFD23F", stroke(w * 0.8)), circle(50, 11, 7.5, "#FFD23F", stroke(w * 0.8)),
         circle(90, 21, 7, "#FFD23F", stroke(w * 0.8)),
         circle(30, 59, 4.2, "#FF6B6B", stroke(w * 0.6)), circle(50, 59, 4.8, "#26C6DA", stroke(w * 0.6)),
         circle(70, 59, 4.2, "#FF6B6B", stroke(w * 0.6)),
         path("M19 37 L20.5 50", "none", 'stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"' % (4 / k * 0.9)),
         circle(47.5, 8.5, 2.2, WHITE, 'fill-opacity="0.8"')]
    return group(o, "translate(%g %g) scale(%g) translate(-50 -38)" % (cx, cy, k))


@out("party_crown")
def party_crown():
    art = Art(120, 80)
    art.add(ell(60, 74, 44, 4, "#000000", 'fill-opacity="0.2"'))
    art.add(crown_shape(art, 60, 40, 104))
    return art


def main():
    wanted = set(sys.argv[2:])
    for (folder, name), make in sorted(OUT.items()):
        if wanted and name not in wanted and folder.split("/")[-1] not in wanted:
            continue
        d = os.path.join(ROOT, "assets", folder)
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(make().svg())


if __name__ == "__main__":
    main()
