"""The eight party avatars, authored on a 150 x 150 canvas (face centred)."""

from kit import INK, WHITE, circle, path, rect, group, shade, stroke


def ell(cx, cy, rx, ry, fill, extra=""):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" %s/>' % (cx, cy, rx, ry, fill, extra)


def ell_d(cx, cy, rx, ry):
    return "M%g %g A%g %g 0 1 0 %g %g A%g %g 0 1 0 %g %g Z" % (cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy)


def rrect_d(x, y, w, h, r):
    return ("M%g %g H%g A%g %g 0 0 1 %g %g V%g A%g %g 0 0 1 %g %g H%g A%g %g 0 0 1 %g %g V%g A%g %g 0 0 1 %g %g Z"
            % (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h, x + r, r, r, x, y + h - r,
               y + r, r, r, x + r, y))


class Pen:
    """Stroke widths for one drawing: sw scales the 4/3/2 px weights."""

    def __init__(self, art, sw=1.0):
        self.art, self.sw = art, sw

    def w(self, px):
        return px * self.sw

    def s(self, px, color=INK):
        return stroke(px * self.sw, color)

    def shaded(self, d, fill, dx=7, dy=7, px=4, hl=None, hl_w=8):
        """A fill with its shadow crescent on the lower right, a highlight and the outline."""
        cid = self.art.clip(path(d, "#000"))
        out = [path(d, shade(fill)),
               group(path(d, fill, 'transform="translate(%g %g)"' % (-dx, -dy)), extra='clip-path="%s"' % cid)]
        if hl:
            out.append(path(hl, "none", 'stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="%g" stroke-linecap="round"'
                            % hl_w))
        out.append(path(d, "none", self.s(px)))
        return "".join(out)

    def eye(self, cx, cy, rx, ry, look=(1.5, 2)):
        pr = rx * 0.56
        px, py = cx + look[0], cy + look[1]
        return (ell(cx, cy, rx, ry, WHITE, self.s(3)) + circle(px, py, pr, INK)
                + circle(px - pr * 0.35, py - pr * 0.4, max(1.6, pr * 0.36), WHITE))

    def smile(self, cx, cy, w, h, tongue=True):
        """An open happy mouth: flat-ish top, round bottom, a tongue."""
        d = "M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (cx - w / 2, cy, cx, cy + h * 2, cx + w / 2, cy,
                                                   cx, cy + h * 0.28, cx - w / 2, cy)
        out = [path(d, INK)]
        if tongue:
            cid = self.art.clip(path(d, "#000"))
            out.append(group(ell(cx + w * 0.06, cy + h * 1.05, w * 0.26, h * 0.42, "#FF6B6B"), extra='clip-path="%s"' % cid))
        out.append(path(d, "none", self.s(3)))
        return "".join(out)

    def cheeks(self, xl, xr, y, r=8):
        return ell(xl, y, r * 1.2, r * 0.8, "#FF7EB6", 'fill-opacity="0.55"') + ell(xr, y, r * 1.2, r * 0.8, "#FF7EB6", 'fill-opacity="0.55"')


def cat(p):
    fur = "#FF9F43"
    out = []
    for side in (-1, 1):
        ear = "M%g 68 L%g 12 L%g 40 Z" % (75 + side * 56, 75 + side * 50, 75 + side * 12)
        out.append(path(ear, fur, p.s(4)))
        out.append(path("M%g 56 L%g 24 L%g 44 Z" % (75 + side * 46, 75 + side * 44, 75 + side * 22), "#FF7EB6"))
    head = ell_d(75, 88, 60, 48)
    out.append(p.shaded(head, fur, hl="M30 70 A46 40 0 0 1 56 48"))
    out.append(path("M75 42 L75 56 M62 44 L64 54 M88 44 L86 54", "none", p.s(4, shade(fur))))
    out.append(p.cheeks(36, 114, 104))
    out.append(p.eye(53, 84, 12, 14))
    out.append(p.eye(97, 84, 12, 14))
    out.append(path("M69 97 L81 97 L75 104 Z", "#FF7EB6", p.s(2.5)))
    out.append(p.smile(75, 108, 24, 8))
    out.append(path("M66 104 Q70 109 75 104 Q80 109 84 104", "none", p.s(2.5)))
    out.append(path("M34 98 L6 92 M34 106 L8 110 M116 98 L144 92 M116 106 L142 110", "none", p.s(2.5)))
    return out


def bear(p):
    fur = "#A86B4A"
    out = []
    for x in (32, 118):
        out.append(p.shaded(ell_d(x, 38, 20, 20), fur, 4, 4))
        out.append(ell(x, 39, 10, 10, "#E0A877"))
    out.append(p.shaded(ell_d(75, 84, 58, 54), fur, hl="M28 70 A48 48 0 0 1 52 40"))
    out.append(ell(75, 108, 30, 22, "#F3DFC1", p.s(3)))
    out.append(p.cheeks(34, 116, 100))
    out.append(p.eye(53, 76, 11, 13))
    out.append(p.eye(97, 76, 11, 13))
    out.append(ell(75, 98, 11, 8, INK) + ell(72, 95.5, 3.5, 2, WHITE, 'fill-opacity="0.8"'))
    out.append(path("M75 105 L75 110", "none", p.s(3)))
    out.append(p.smile(75, 110, 26, 8))
    return out


def frog(p):
    skin = "#7ED957"
    out = []
    out.append(p.shaded(ell_d(75, 96, 63, 42), skin, hl="M24 84 A50 36 0 0 1 44 64"))
    for x in (44, 106):
        out.append(p.shaded(ell_d(x, 52, 25, 24), skin, 5, 5))
    out.append(p.eye(44, 51, 16, 16, (2, 2)))
    out.append(p.eye(106, 51, 16, 16, (-1, 2)))
    out.append(circle(68, 88, 2.8, INK) + circle(82, 88, 2.8, INK))
    out.append(p.cheeks(30, 120, 104, 9))
    out.append(p.smile(75, 102, 64, 11))
    return out


def robot(p):
    metal = "#BFC3CC"
    out = []
    out.append(path("M75 34 L75 16", "none", p.s(4)))
    out.append(p.shaded(ell_d(75, 13, 9, 9), "#FF6B6B", 3, 3, px=3))
    for x in (12, 124):
        out.append(p.shaded(rrect_d(x, 70, 14, 36, 6), "#FF9F43", 3, 3, px=3))
    out.append(p.shaded(rrect_d(20, 32, 110, 102, 26), metal, hl="M34 58 A24 24 0 0 1 52 42"))
    out.append(path(rrect_d(32, 52, 86, 70, 18), "#E6E9EF", p.s(3)))
    out.append(p.cheeks(44, 106, 100, 6))
    out.append(p.eye(56, 78, 12, 12, (1, 1)))
    out.append(p.eye(94, 78, 12, 12, (1, 1)))
    mouth = "M56 100 H94 Q94 116 75 116 Q56 116 56 100 Z"
    out.append(path(mouth, WHITE, p.s(3)))
    out.append(path("M66 101 V114 M75 101 V116 M84 101 V114", "none", p.s(2)))
    out.append(circle(30, 42, 3, shade(metal)) + circle(120, 42, 3, shade(metal)))
    return out


def girl(p):
    skin, hair = "#F8C9A0", "#8B5E3C"
    out = []
    out.append(p.shaded(ell_d(75, 22, 19, 17), hair, 4, 4))
    out.append(p.shaded("M22 90 C16 48 40 30 75 30 C110 30 134 48 128 90 C128 108 120 118 110 122 L40 122 "
                        "C30 118 22 108 22 90 Z", hair, 5, 5))
    out.append(path("M58 38 L52 26 L64 30 Z M92 38 L98 26 L86 30 Z", "#FF7EB6", p.s(3)))
    out.append(path("M62 34 Q75 26 88 34 Q75 42 62 34 Z", "#FF7EB6", p.s(3)))
    out.append(p.shaded(ell_d(75, 90, 48, 48), skin, 6, 6))
    out.append(path("M27 88 C24 50 50 40 75 40 C100 40 126 50 123 88 C112 76 100 68 96 58 C90 70 70 74 56 66 "
                    "C50 76 38 82 27 88 Z", hair, p.s(4)))
    out.append(path("M42 60 C50 50 60 48 70 48", "none", 'stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="6" stroke-linecap="round"'))
    out.append(p.cheeks(44, 106, 108, 8))
    out.append(p.eye(57, 94, 10, 12))
    out.append(p.eye(93, 94, 10, 12))
    out.append(path("M47 88 L43 84 M103 88 L107 84", "none", p.s(2.5)))
    out.append(p.smile(75, 112, 24, 8))
    return out


def boy(p):
    skin, cap = "#E0A877", "#FF6B6B"
    out = []
    for x in (26, 124):
        out.append(p.shaded(ell_d(x, 94, 10, 12), skin, 3, 3, px=3))
    out.append(p.shaded(ell_d(75, 90, 50, 48), skin, 6, 6))
    out.append(path("M30 78 L26 90 L38 82 Z M120 78 L124 90 L112 82 Z", INK))
    out.append(p.shaded("M24 80 C22 40 48 26 75 26 C102 26 128 40 126 80 Z", cap, 5, 5, hl="M38 58 A40 40 0 0 1 60 36"))
    out.append(path("M70 78 C86 68 130 66 146 80 C140 88 100 90 72 86 Z", shade(cap, 0.9), p.s(4)))
    out.append(ell(75, 27, 7, 4, WHITE, p.s(2.5)))
    out.append(path("M75 30 C74 50 72 64 72 80", "none", p.s(2.5)))
    out.append(p.cheeks(44, 106, 112, 8))
    out.append(circle(40, 106, 1.8, "#A86B4A") + circle(46, 110, 1.8, "#A86B4A") + circle(104, 110, 1.8, "#A86B4A")
               + circle(110, 106, 1.8, "#A86B4A"))
    out.append(p.eye(57, 98, 10, 12))
    out.append(p.eye(93, 98, 10, 12))
    out.append(p.smile(75, 116, 30, 9))
    return out


def alien(p):
    skin = "#26C6DA"
    out = []
    for side in (-1, 1):
        out.append(path("M%g 34 Q%g 18 %g 10" % (75 + side * 22, 75 + side * 30, 75 + side * 40), "none", p.s(4)))
        out.append(p.shaded(ell_d(75 + side * 40, 10, 8, 8), "#FFD23F", 3, 3, px=3))
    head = "M75 26 C122 26 144 56 138 86 C132 118 106 140 75 140 C44 140 18 118 12 86 C6 56 28 26 75 26 Z"
    out.append(p.shaded(head, skin, hl="M26 70 A50 50 0 0 1 50 40"))
    out.append(circle(40, 56, 4, shade(skin)) + circle(110, 60, 5, shade(skin)) + circle(100, 46, 3, shade(skin)))
    out.append(p.eye(75, 66, 15, 15, (1, 2)))
    out.append(p.eye(43, 88, 12, 13))
    out.append(p.eye(107, 88, 12, 13))
    out.append(p.cheeks(36, 114, 112, 7))
    out.append(p.smile(75, 110, 30, 9))
    return out


def bunny(p):
    fur = "#FFFFFF"
    inner = "#FF7EB6"
    out = []
    for side, ang in ((-1, -12), (1, 12)):
        x = 75 + side * 24
        out.append(group(p.shaded(ell_d(x, 40, 15, 36), fur, 4, 4) + ell(x, 44, 7, 26, inner),
                         "rotate(%g %g 70)" % (ang, x)))
    out.append(p.shaded(ell_d(75, 100, 52, 42), fur, 6, 6))
    out.append(p.cheeks(42, 108, 112, 8))
    out.append(p.eye(57, 96, 10, 12))
    out.append(p.eye(93, 96, 10, 12))
    out.append(path("M70 106 Q75 103 80 106 Q78 112 75 112 Q72 112 70 106 Z", inner, p.s(2.5)))
    out.append(path("M75 112 L75 117", "none", p.s(2.5)))
    out.append(path("M61 116 Q68 122 75 117 Q82 122 89 116", "none", p.s(3)))
    out.append(path("M70 119 L70 128 Q75 131 80 128 L80 119 Z", WHITE, p.s(2.5)))
    out.append(path("M75 120 L75 129", "none", p.s(1.5)))
    out.append(path("M30 108 L10 104 M30 116 L12 120 M120 108 L140 104 M120 116 L138 120", "none", p.s(2)))
    return out


FACES = [cat, bear, frog, robot, girl, boy, alien, bunny]


# small nudges so each face's weight sits on the canvas centre
NUDGE = {2: "translate(0 -5)", 4: "translate(75 0) scale(1.1 1) translate(-75 0)"}


def face(art, index, sw=1.0):
    body = "".join(FACES[index](Pen(art, sw)))
    if index in NUDGE:
        body = group(body, NUDGE[index])
    return body


def placed_face(art, index, cx, cy, size, px=3):
    """Face index drawn size px wide (of its 150 canvas), outlines about px thick."""
    k = size / 150.0
    sw = px / (4.0 * k)
    return group(face(art, index, sw), "translate(%g %g) scale(%g) translate(-75 -75)" % (cx, cy, k))
