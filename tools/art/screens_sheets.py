"""Frame sheets of the shared screens, one SVG per frame under
assets/sheets/NAME/: the first-launch tap guides, the top-rank television
shine, the arcade roulette highlight and the coin award."""

import math

import pictograms as pg
from kit import Art, WHITE, circle, group, path, stroke
from registry import family
from scenery import sparkles
from screens_common import guide_bg
from screens_list import television_art

# ---- tap guides (640 x 1136, the guide card plus hands) ---------------------------


def hand_at(tip_x, tip_y, size=150):
    """The pointing hand placed so its fingertip is at (tip_x, tip_y)."""
    k = size / 100.0
    return pg.finger(tip_x + 2 * k, tip_y + 46 * k, size)


def tap_spot(x, y, pressed, wave=0, rays=True):
    """Where to tap: a ring that flashes and sends out ripples when pressed."""
    out = [circle(x, y, 46, WHITE, 'fill-opacity="%g" stroke="#FFFFFF" stroke-width="5" stroke-opacity="0.8"'
                  % (0.35 if pressed else 0.12))]
    if pressed:
        for i in range(1 + wave if rays else 1):
            r = 64 + 22 * i
            out.append(circle(x, y, r, "none", 'stroke="#FFD23F" stroke-width="%d" stroke-opacity="%g"' % (8 - 2 * i, 0.9 - 0.3 * i)))
        for a in range(0, 360, 45) if rays else ():
            c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
            out.append(path("M%g %g L%g %g" % (x + 100 * c, y + 100 * s, x + 124 * c, y + 124 * s), "none",
                            'stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"'))
    return "".join(out)


def tap_frame(spots, rays=True):
    """spots: (x, y, pressed, wave) for each hand."""
    art = guide_bg()
    for x, y, pressed, wave in spots:
        art.add(tap_spot(x, y, pressed, wave, rays))
    for x, y, pressed, _ in spots:
        art.add(hand_at(x, y if pressed else y - 46))
    return art


TAP_Y = 700


def lightning(cx, cy, scale):
    d = "M%g %g l-70 130 l60 0 l-30 110 l110 -150 l-64 0 l40 -90 z" % (cx + 20, cy - 120)
    return group(path(d, "#FFD23F", stroke(5)), "translate(%g %g) scale(%g) translate(%g %g)" % (cx, cy, scale, -cx, -cy))


BUTTON_Y = 790  # the bottom buttons, drawn near the foot of the guide card


def bottom_buttons(xs, lit):
    """A row of the mini-game's bottom buttons; the one at index `lit` glows."""
    out = []
    for k, x in enumerate(xs):
        glow = k == lit
        out.append(rect_button(x, BUTTON_Y, glow))
    return "".join(out)


def rect_button(cx, cy, glow):
    fill = "#FFD23F" if glow else "#FFF4E0"
    return ('<rect x="%g" y="%g" width="150" height="96" rx="22" fill="#000000" fill-opacity="0.3"/>' % (cx - 75, cy - 42)
            + '<rect x="%g" y="%g" width="150" height="96" rx="22" fill="%s" fill-opacity="0.9" %s/>'
            % (cx - 75, cy - 48, fill, stroke(4)))


def mole(cx, cy, s):
    """A mole popping out of its hole: where to hit."""
    k = s / 100.0
    return group([
        '<ellipse cx="50" cy="86" rx="44" ry="12" fill="#3A2A20" %s/>' % stroke(4 / k),
        path("M18 86 C18 40 30 20 50 20 C70 20 82 40 82 86 Z", "#A86B4A", stroke(4 / k)),
        path("M66 30 C76 44 80 64 80 84 L70 84 C70 62 66 44 58 26 Z", "#86553A"),
        circle(38, 44, 7, WHITE, stroke(2.5 / k)), circle(62, 44, 7, WHITE, stroke(2.5 / k)),
        circle(39, 45, 3.5, "#2B2B3A"), circle(63, 45, 3.5, "#2B2B3A"),
        '<ellipse cx="50" cy="58" rx="9" ry="6" fill="#FF7EB6" %s/>' % stroke(2.5 / k),
    ], "translate(%g %g) scale(%g) translate(-50 -50)" % (cx, cy, k))


HOLES_X = (130, 320, 510)


@family("sheets/guide_tap_rapidly")({str(i): i for i in range(4)})
def guide_tap_rapidly(i):
    """Tap the button under the mole that is up: the mole moves, the finger follows."""
    pressed = i % 2 == 1
    up = 1 if i < 2 else 2
    art = guide_bg()
    for k, x in enumerate(HOLES_X):
        art.add('<ellipse cx="%g" cy="560" rx="70" ry="20" fill="#3A2A20" fill-opacity="0.8"/>' % x)
    art.add(mole(HOLES_X[up], 520, 120))
    art.add(bottom_buttons(HOLES_X, up if pressed else -1))
    x = HOLES_X[up]
    art.add(path("M%g 600 L%g 700" % (x, x), "none",
                 'stroke="#FFD23F" stroke-width="8" stroke-linecap="round" stroke-dasharray="2 18"'))
    if pressed:
        art.add(tap_spot(x, BUTTON_Y, True, 0, rays=False))
        art.add(sparkles([(x - 80, 440, 18), (x + 80, 450, 14)], "#FFD23F", 0.95))
    art.add(hand_at(x + 20, BUTTON_Y if pressed else BUTTON_Y - 46))
    return art


@family("sheets/guide_multi_fingers")({str(i): i for i in range(4)})
def guide_multi_fingers(i):
    """Two fingers on two buttons, taking turns as fast as they can."""
    left = i % 2 == 0
    xs = (200, 440)
    art = guide_bg()
    art.add(bottom_buttons(xs, 0 if left else 1))
    for k, x in enumerate(xs):
        pressed = (k == 0) == left
        if pressed:
            art.add(tap_spot(x, BUTTON_Y, True, i // 2, rays=False))
        art.add(hand_at(x + 20, BUTTON_Y if pressed else BUTTON_Y - 46))
    art.add(pg.arrow(320, 560, 80, "#FFD23F", "left" if not left else "right"))
    art.add(sparkles([(200, 430, 20), (440, 440, 24), (320, 380, 14)], "#FFD23F", 0.9 if left else 0.5))
    return art


@family("sheets/guide_tap_alter")({str(i): i for i in range(4)})
def guide_tap_alter(i):
    left = i % 2 == 0
    art = tap_frame([(170, TAP_Y, left, i // 2), (470, TAP_Y, not left, i // 2)])
    art.add(pg.arrow(320, TAP_Y - 150, 70, "#FFD23F", "left" if left else "right"))
    return art


# ---- television effects (same canvas as television.png) ------------------------------

SHINE_POINTS = [(20, 40), (240, 30), (250, 200), (14, 190), (130, 12), (130, 236)]


@family("sheets/stelevision")({str(i): i for i in range(6)})
def stelevision(i):
    """A golden set with stars twinkling around it, one step per frame."""
    art = television_art(("#FFE27A", "#FFD23F"), glow="#FFF4C0" if i % 2 == 0 else "#FFD23F")
    stars = []
    for k, (x, y) in enumerate(SHINE_POINTS):
        phase = (i + k) % 6
        r = [6, 12, 18, 14, 8, 0][phase]
        if r:
            stars.append((x, y, r))
    art.add(sparkles(stars, WHITE, 0.95))
    art.add(pg.star(236, 206, 40 + 6 * (i % 3)))
    return art


@family("sheets/arcade_select")({str(i): i for i in range(6)})
def arcade_select(i):
    """Frame 0 lit, frame 1 unlit; the rest flash and end lit with a burst."""
    lit = i % 2 == 0 or i == 5
    if not lit:
        return television_art()
    art = television_art(("#FFF0A8", "#FFD23F"), glow="#FFFFFF")
    if i >= 4:
        art.add(sparkles([(18, 30, 16), (244, 24, 18), (248, 196, 14), (12, 200, 12)], WHITE, 1.0))
    return art


# ---- coin award (rises, flips, bursts) -------------------------------------------------

@family("sheets/record_coin")({str(i): i for i in range(8)})
def record_coin(i):
    art = Art(200, 220)
    t = i / 7.0
    ease = 1 - (1 - t) ** 3
    y = 170 - 110 * ease
    flip = abs(math.cos(t * math.pi * 2))
    art.add(group(pg.coin(0, 0, 96), "translate(100 %g) scale(%g 1)" % (y, max(0.12, flip))))
    if i >= 5:
        burst = (i - 4) * 14
        art.add(sparkles([(100 - 50 - burst / 2, y - 30, 10 + burst / 3), (100 + 52 + burst / 2, y - 10, 8 + burst / 3),
                          (100, y - 60 - burst / 2, 8 + burst / 4)], "#FFD23F", 1.0))
    return art
