"""Shared drawing pieces for the interface art: palette, the button shape,
panels, lettering and pictograms, so that every generated SVG uses the same
outline weights, gradients and shadows."""

INK = "#2B2B3A"
WHITE = "#FFFFFF"
PAPER, PAPER_SHADE, PAPER_LINE = "#FFF4E0", "#F3DFC1", "#8B5E3C"
DROP = "#000000"

# Two-stop button ramps (top, bottom) taken from the palette pairs.
RAMPS = {
    "blue": ("#6EC6F5", "#3FA7E0"),
    "green": ("#7ED957", "#4CAF50"),
    "yellow": ("#FFD23F", "#F5A623"),
    "red": ("#FF6B6B", "#E53935"),
    "orange": ("#FF9F43", "#E8822A"),
    "pink": ("#FF7EB6", "#E85D98"),
    "purple": ("#A55EEA", "#8443C9"),
    "cyan": ("#26C6DA", "#1A9FB0"),
    "paper": ("#FFF4E0", "#F3DFC1"),
}

GRADES = ["#FFD23F", "#FF9F43", "#7ED957", "#26C6DA", "#6EC6F5", "#A55EEA", "#9E9E9E"]
GRADE_LETTERS = "SABCDEF"

TITLE_FONT = "League Spartan"
ROUND_FONT = "Comfortaa"


def shade(color, factor=0.8):
    """The colour darkened by (1 - factor): the one shadow tone of a fill."""
    c = color.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    return "#%02X%02X%02X" % (int(r * factor), int(g * factor), int(b * factor))


def tint(color, amount=0.5):
    """The colour mixed towards white."""
    c = color.lstrip("#")
    r, g, b = (int(c[i:i + 2], 16) for i in (0, 2, 4))
    mix = lambda v: int(v + (255 - v) * amount)
    return "#%02X%02X%02X" % (mix(r), mix(g), mix(b))


class Art:
    """One SVG document: collects gradient definitions and body elements."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.defs, self.body = [], []

    def add(self, *elements):
        self.body.extend(elements)
        return self

    def vgrad(self, stops, y1=0, y2=1):
        """A vertical gradient; stops are colours spread evenly or (offset, colour)."""
        gid = "g%d" % len(self.defs)
        parts = []
        for i, s in enumerate(stops):
            off, col = s if isinstance(s, tuple) else (i / max(1, len(stops) - 1), s)
            parts.append('<stop offset="%g" stop-color="%s"/>' % (off, col))
        self.defs.append('<linearGradient id="%s" x1="0" y1="%g" x2="0" y2="%g">%s</linearGradient>'
                         % (gid, y1, y2, "".join(parts)))
        return "url(#%s)" % gid

    def rgrad(self, inner, outer, cx=0.5, cy=0.5, r=0.5):
        gid = "g%d" % len(self.defs)
        self.defs.append('<radialGradient id="%s" cx="%g" cy="%g" r="%g"><stop offset="0" stop-color="%s"/>'
                         '<stop offset="1" stop-color="%s"/></radialGradient>' % (gid, cx, cy, r, inner, outer))
        return "url(#%s)" % gid

    def clip(self, shape):
        cid = "c%d" % len(self.defs)
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, shape))
        return "url(#%s)" % cid

    def svg(self):
        defs = "<defs>\n  %s\n</defs>\n" % "\n  ".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s\n</svg>\n'
                % (self.width, self.height, self.width, self.height, defs, "\n".join(self.body)))


def stroke(width=4, color=INK):
    return 'stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (color, width)


def rect(x, y, w, h, r, fill, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>' % (x, y, w, h, r, fill, extra)


def circle(cx, cy, r, fill, extra=""):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (cx, cy, r, fill, extra)


def path(d, fill, extra=""):
    return '<path d="%s" fill="%s" %s/>' % (d, fill, extra)


def group(content, transform="", extra=""):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s %s>%s</g>" % (t, extra, "".join(content) if isinstance(content, list) else content)


# ---- buttons ---------------------------------------------------------------

SHADOW_DY = 6
PRESS_DY = 4


def button_canvas(w, h, pad=4):
    """Canvas that fits a w x h button, its outline and its drop shadow."""
    return w + 2 * pad, h + 2 * pad + SHADOW_DY


def button_body(art, x, y, w, h, ramp, pressed=False, radius=24, outline=4):
    """The rounded button plate at (x, y); returns the y shift applied (0 or 4)."""
    top, bottom = RAMPS[ramp]
    dy = PRESS_DY if pressed else 0
    r = min(radius, h / 2, w / 2)
    if not pressed:
        art.add(rect(x, y + SHADOW_DY, w, h, r, DROP, 'fill-opacity="0.25"'))
    art.add(rect(x, y + dy, w, h, r, art.vgrad([top, bottom]), stroke(outline)))
    # lower-right shade crescent and upper-left highlight
    art.add(path("M%g %g h%g a%g %g 0 0 0 %g %g v-%g a%g %g 0 0 1 -%g %g z" % (
        x + r, y + dy + h - 2, w - 2 * r, r - 2, r - 2, r - 2, -(r - 2), h * 0.18,
        r - 2, r - 2, r - 2, r - 2), shade(bottom, 0.88), 'fill-opacity="0.6"'))
    hw = max(8.0, w - 2 * r - 8)
    art.add(rect(x + r * 0.6, y + dy + 7, hw, min(12, h * 0.16), min(6, h * 0.08), WHITE, 'fill-opacity="0.3"'))
    return dy


def round_body(art, cx, cy, rad, ramp, pressed=False, outline=4):
    top, bottom = RAMPS[ramp]
    dy = PRESS_DY if pressed else 0
    if not pressed:
        art.add(circle(cx, cy + SHADOW_DY, rad, DROP, 'fill-opacity="0.25"'))
    art.add(circle(cx, cy + dy, rad, art.vgrad([top, bottom]), stroke(outline)))
    art.add(path("M%g %g A%g %g 0 0 1 %g %g A%g %g 0 0 0 %g %g z" % (
        cx + rad * 0.92, cy + dy + rad * 0.35, rad - 2, rad - 2, cx - rad * 0.35, cy + dy + rad * 0.92,
        rad * 0.9, rad * 0.9, cx + rad * 0.92, cy + dy + rad * 0.35), shade(bottom, 0.88), 'fill-opacity="0.6"'))
    art.add(path("M%g %g A%g %g 0 0 1 %g %g" % (cx - rad * 0.62, cy + dy - rad * 0.3, rad * 0.68, rad * 0.68,
                                                  cx - rad * 0.2, cy + dy - rad * 0.66),
                 "none", 'stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="%g" stroke-linecap="round"' % (rad * 0.16)))
    return dy


# ---- panels ----------------------------------------------------------------

def panel(art, x, y, w, h, radius=28, fill=PAPER, line=PAPER_LINE, outline=5, shadow=True):
    if shadow:
        art.add(rect(x, y + 8, w, h, radius, DROP, 'fill-opacity="0.25"'))
    art.add(rect(x, y, w, h, radius, fill, stroke(outline, line)))
    art.add(rect(x + 14, y + h - 30, w - 28, 16, 8, PAPER_SHADE))
    art.add(rect(x + 16, y + 12, w * 0.45, 10, 5, WHITE, 'fill-opacity="0.5"'))


def ribbon(art, cx, cy, w, h, ramp="red"):
    """Title ribbon: a band with folded tails behind each end."""
    top, bottom = RAMPS[ramp]
    tail = shade(bottom, 0.8)
    x0, x1, y0 = cx - w / 2, cx + w / 2, cy - h / 2
    for side in (-1, 1):
        ex = x0 if side < 0 else x1
        d = ("M%g %g L%g %g L%g %g L%g %g L%g %g z" % (
            ex - side * 30, y0 + 18, ex + side * 46, y0 + 18, ex + side * 26, cy + 10 + h / 4,
            ex + side * 46, y0 + h + 16, ex - side * 30, y0 + h + 16))
        art.add(path(d, tail, stroke(4)))
    art.add(rect(x0, y0, w, h, 14, art.vgrad([top, bottom]), stroke(4)))
    art.add(rect(x0 + 14, y0 + 7, w - 28, 10, 5, WHITE, 'fill-opacity="0.3"'))


# ---- lettering -------------------------------------------------------------

def fit_size(text, size, max_width, em=0.62):
    """Font size so that text of this many glyphs stays within max_width."""
    return min(size, max_width / max(1, em * len(text)))


def lettering(x, y, text, size, fill=WHITE, font=TITLE_FONT, outline=None, anchor="middle",
              shadow=True, spacing=0, extra=""):
    """Bold word with an ink outline and a small straight-down shadow; y is the baseline."""
    ow = outline if outline is not None else max(3, size * 0.12)
    common = ('font-family="%s" font-weight="bold" font-size="%g" text-anchor="%s" letter-spacing="%g" %s'
              % (font, size, anchor, spacing, extra))
    out = []
    if shadow:
        out.append('<text x="%g" y="%g" %s fill="%s" fill-opacity="0.45" %s>%s</text>' % (
            x, y + max(3, size * 0.07), common, INK, stroke(ow, INK) + ' stroke-opacity="0.45"', text))
    out.append('<text x="%g" y="%g" %s fill="%s" %s paint-order="stroke">%s</text>' % (
        x, y, common, fill, stroke(ow, INK), text))
    return "".join(out)
