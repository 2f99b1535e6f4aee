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


@family("sheets/guide_tap_rapidly")({str(i): i for i in range(4)})
def guide_tap_rapidly(i):
    pressed = i % 2 == 1
    art = tap_frame([(320, TAP_Y, pressed, i // 2)])
    art.add(lightning(320, 430, 1.0 if pressed else 0.85))
    # speed marks beside the hand say "again and again"
    for side in (-1, 1):
        art.add(path("M%g %g l%g -22 M%g %g l%g 0 M%g %g l%g 22" % (
            320 + side * 150, TAP_Y - 60, side * 30, 320 + side * 156, TAP_Y - 20, side * 34,
            320 + side * 150, TAP_Y + 20, side * 30), "none",
            'stroke="#FFD23F" stroke-width="7" stroke-linecap="round" stroke-opacity="%g"' % (1.0 if pressed else 0.5)))
    return art


@family("sheets/guide_multi_fingers")({str(i): i for i in range(4)})
def guide_multi_fingers(i):
    pressed = i % 2 == 1
    art = tap_frame([(x, TAP_Y, pressed, i // 2) for x in (150, 320, 490)], rays=False)
    if pressed:
        art.add(sparkles([(150, TAP_Y - 150, 22), (320, TAP_Y - 160, 26), (490, TAP_Y - 150, 22)], "#FFD23F", 0.95))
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
