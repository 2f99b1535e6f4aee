"""Home screen, splash and mode select: the title scene with the mascot, the
home buttons and the two big mode buttons."""

import pictograms as pg
from kit import (Art, INK, WHITE, RAMPS, button_canvas, button_body, lettering, rect, circle, path, stroke,
                 group)
from registry import picture
from scenery import backdrop, cloud, hills, rays, sparkles, scatter, dots
from screens_common import round_button, plate_button, sound_button
from badges import grade_badge


def mascot(cx, cy, s):
    """Quillop himself: a round blue bird with a quill on his head, waving."""
    body = [
        path("M50 6 C58 -14 78 -20 86 -30 C84 -12 70 0 56 10 Z", "#FF7EB6", stroke(3)),
        path("M58 4 C66 -8 76 -14 82 -22", "none", stroke(2)),
        path("M88 70 C104 60 112 44 108 34 C100 38 92 52 84 60 Z", "#3FA7E0", stroke(4)),
        circle(50, 56, 44, "#6EC6F5", stroke(4)),
        path("M94 56 A44 44 0 0 1 50 100 A48 48 0 0 0 90 40 Z", "#3FA7E0"),
        path("M20 36 A34 34 0 0 1 40 18", "none", 'stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="8" stroke-linecap="round"'),
        circle(50, 70, 24, "#BDE8FF"),
        # eyes with pupils and a highlight dot
        circle(36, 46, 12, WHITE, stroke(3)), circle(64, 46, 12, WHITE, stroke(3)),
        circle(38, 48, 6, INK), circle(62, 48, 6, INK),
        circle(40, 45, 2.2, WHITE), circle(64, 45, 2.2, WHITE),
        path("M42 60 L58 60 L50 72 Z", "#FF9F43", stroke(3)),
        path("M40 78 Q50 88 60 78", "none", stroke(3)),
        circle(24, 62, 5, "#FF7EB6", 'fill-opacity="0.6"'), circle(76, 62, 5, "#FF7EB6", 'fill-opacity="0.6"'),
        path("M40 98 L38 112 L30 114 M38 112 L42 116 M60 98 L62 112 L70 114 M62 112 L58 116", "none", stroke(4, "#F5A623")),
    ]
    k = s / 100.0
    return group(body, "translate(%g %g) scale(%g) translate(-50 -50)" % (cx, cy, k))


def title_logo(art, cx, cy):
    art.add(path("M%g %g l560 0 l-26 54 l26 54 l-560 0 l26 -54 z" % (cx - 280, cy - 64), "#000000",
                 'fill-opacity="0.2" transform="translate(0 8)"'))
    art.add(path("M%g %g l560 0 l-26 54 l26 54 l-560 0 l26 -54 z" % (cx - 280, cy - 64), "#FF7EB6", stroke(4)))
    art.add(path("M%g %g l500 0 l0 10 l-500 0 z" % (cx - 250, cy - 54), WHITE, 'fill-opacity="0.3"'))
    art.add(lettering(cx, cy + 28, "QUILLOP", 104, "#FFD23F", spacing=1, outline=12))
    art.add(pg.star(cx - 250, cy - 80, 60), pg.star(cx + 256, cy + 54, 44))


def home_scene(height, splash=False):
    art = backdrop(["#BDE8FF", "#6EC6F5", "#3FA7E0"], height=height)
    art.add(rays(320, height * 0.3, 18, 1400, WHITE, 0.08))
    art.add(cloud(110, height * 0.12, 90), cloud(540, height * 0.2, 70, opacity=0.3), cloud(480, height * 0.55, 60, opacity=0.25))
    ground = height - 230
    art.add(hills(ground - 60, 30, "#BDE8FF", height=height, opacity=0.5, phase=0.8, waves=1.2))
    art.add(hills(ground, 22, "#7ED957", height=height, phase=2.2, waves=1.6))
    art.add(hills(ground + 40, 12, "#4CAF50", height=height, phase=0.5, waves=2.2))
    art.add(dots(scatter(11, 14, 10, ground + 60, 630, height - 10, 3, 6), WHITE, 0.25))
    top = 190 if height > 1000 else 150
    title_logo(art, 320, top + 50)
    s = min(300, (ground - top - 200) * 0.9)
    art.add('<ellipse cx="320" cy="%g" rx="%g" ry="%g" fill="#000000" fill-opacity="0.15"/>' % (ground + 6, s * 0.4, s * 0.06))
    art.add(mascot(320, ground - s * 0.62, s))
    if splash:
        art.add(sparkles([(120, 430, 20), (520, 520, 16), (160, 700, 12)], WHITE, 0.8))
    else:
        art.add(sparkles([(110, 420, 16), (540, 560, 14)], WHITE, 0.7))
    return art


@picture("home_bg_iphone5")
def home_bg_iphone5():
    return home_scene(1136)


@picture("home_bg")
def home_bg():
    return home_scene(1000)


@picture("home_bg_ipad")
def home_bg_ipad():
    return home_scene(900)


@picture("Default-568h@2x")
def splash():
    return home_scene(1136, splash=True)


@picture("home_play")
def home_play():
    return plate_button(250, 124, "green", lambda x, y: pg.play(x + 6, y, 84))


@picture("home_share")
def home_share():
    return round_button(52, "pink", lambda x, y, s: pg.share(x - 2, y, s * 0.9), top_room=20)


@picture("home_store")
def home_store():
    # sits a little low so the coin counter above it stays clear
    return round_button(52, "orange", lambda x, y, s: pg.bag(x, y - 2, s * 0.95), top_room=20)


@picture("home_sound")
def home_sound():
    return sound_button(50, False)


@picture("home_mute")
def home_mute():
    return sound_button(50, True)


@picture("home_coin")
def home_coin():
    """Counter pill: the coin count is written over its middle."""
    art = Art(124, 66)
    art.add(rect(6, 18, 112, 46, 23, "#000000", 'fill-opacity="0.25"'))
    art.add(rect(6, 14, 112, 46, 23, "#1F3F66", stroke(4) + ' fill-opacity="0.85"'))
    art.add(pg.coin(20, 18, 36, 3))
    return art


@picture("mode_head")
def mode_head():
    """The two ways to play side by side: the level list's television and the arcade stick."""
    from kit import ribbon
    art = Art(480, 160)
    ribbon(art, 240, 70, 340, 104, "yellow")
    art.add(pg.television(176, 68, 92), pg.joystick(304, 66, 92))
    art.add(pg.star(56, 40, 44), pg.star(430, 128, 34), pg.star(240, 72, 30))
    return art


def mode_button(w, h, ramp):
    art = Art(*button_canvas(w, h))
    button_body(art, 4, 4, w, h, ramp)
    return art


def level_tile(cx, cy, n, ramp):
    """A small numbered tile, the level list in miniature."""
    return (rect(cx - 34, cy - 30, 68, 64, 14, "#000000", 'fill-opacity="0.25"')
            + rect(cx - 34, cy - 34, 68, 64, 14, RAMPS[ramp][0], stroke(4))
            + rect(cx - 26, cy - 28, 30, 7, 3.5, WHITE, 'fill-opacity="0.4"')
            + lettering(cx, cy + 13, str(n), 38, WHITE))


@picture("stage_button")
def stage_button():
    """Stage mode: six levels in a row of pages, and the television they play on."""
    art = mode_button(520, 300, "blue")
    for i, ramp in enumerate(("green", "yellow", "orange", "pink", "purple", "cyan")):
        art.add(level_tile(68 + 84 * (i % 3), 66 + 80 * (i // 3), i + 1, ramp))
    art.add(pg.television(426, 118, 150))
    # top-rank count: a seal, then the count label is written to its right
    art.add(rect(40, 196, 220, 72, 36, "#1F3F66", stroke(4) + ' fill-opacity="0.85"'))
    art.add(grade_badge(84, 231, 42, 0))
    art.add(lettering(144, 246, "×", 44, WHITE, shadow=False, outline=4))
    return art


@picture("arcade_button")
def arcade_button():
    """Arcade mode: the stick, and a run of unknown levels one after another."""
    art = mode_button(540, 266, "orange")
    art.add(pg.joystick(100, 96, 130))
    for i in range(3):
        x = 238 + 112 * i
        art.add(rect(x - 36, 44, 72, 80, 14, "#000000", 'fill-opacity="0.25"'))
        art.add(rect(x - 36, 38, 72, 80, 14, "#FFF4E0", stroke(4)))
        art.add(lettering(x, 96, "?", 50, "#FF9F43"))
        if i < 2:
            art.add(pg.arrow(x + 56, 78, 34, WHITE, "right"))
    # best-stage label strip, the label is centred at 350, 190
    art.add(rect(186, 160, 328, 62, 31, "#1F3F66", stroke(4) + ' fill-opacity="0.85"'))
    art.add(pg.trophy(64, 206, 72))
    return art
