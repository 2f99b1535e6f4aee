"""Tally, win, fail and arcade pictures: their backgrounds, the record banner,
the rating words, the score panels, the fallen kid and the wall."""

import math

import pictograms as pg
from kit import (Art, INK, WHITE, PAPER, PAPER_LINE, RAMPS, lettering, rect, circle, path, stroke,
                 shade, tint, panel, ribbon, group, fit_size)
from registry import family, picture
from scenery import backdrop, cloud, hills, rays, sparkles, scatter
from screens_common import round_button, plate_button, pointer

# ---- tally ---------------------------------------------------------------------


def tally_scene(stops, ray_fill, ray_opacity):
    art = backdrop(stops)
    art.add(rays(320, 768, 24, 1400, ray_fill, ray_opacity))
    # a tilted band behind the grade bar and the score (both turned 15 degrees)
    art.add(group(rect(-200, 380, 1040, 200, 0, WHITE, 'fill-opacity="0.16"'), "rotate(15 320 470)"))
    art.add(group(rect(-200, 368, 1040, 12, 0, WHITE, 'fill-opacity="0.25"'), "rotate(15 320 470)"))
    # a round stage under the grade
    art.add('<ellipse cx="320" cy="860" rx="230" ry="56" fill="%s" fill-opacity="0.45"/>' % shade(stops[-1], 0.8))
    art.add('<ellipse cx="320" cy="850" rx="200" ry="42" fill="%s" fill-opacity="0.5"/>' % tint(stops[-1], 0.4))
    return art


@picture("bg_calc")
def bg_calc():
    art = tally_scene(["#BDE8FF", "#6EC6F5", "#3FA7E0"], WHITE, 0.08)
    art.add(cloud(110, 140, 80, opacity=0.25), cloud(540, 1010, 90, opacity=0.2))
    return art


@picture("bg_new")
def bg_new():
    art = tally_scene(["#FFF0B8", "#FFD23F", "#F5A623"], WHITE, 0.16)
    confetti = scatter(5, 40, 10, 20, 630, 1100, 5, 10)
    colours = ["#FF7EB6", "#26C6DA", "#A55EEA", "#7ED957", WHITE]
    for i, (x, y, r) in enumerate(confetti):
        art.add(rect(x, y, r * 1.6, r * 0.8, 2, colours[i % 5], 'fill-opacity="0.6" transform="rotate(%d %g %g)"' % (i * 37 % 180, x, y)))
    return art


@picture("new_record")
def new_record():
    art = Art(460, 190)
    ribbon(art, 230, 96, 360, 104, "red")
    # a trophy climbing: better than ever before
    art.add(pg.trophy(206, 92, 92))
    art.add(pg.arrow(290, 92, 64, "#7ED957", "up"), pg.arrow(124, 96, 44, "#7ED957", "up"))
    art.add(pg.star(54, 40, 64), pg.star(410, 44, 52), pg.star(408, 160, 34))
    return art


@picture("move2")
def move2():
    art = Art(64, 84)
    pointer(art, "M32 78 C20 60 8 48 8 32 A24 24 0 0 1 56 32 C56 48 44 60 32 78 Z", "#FFD23F")
    art.add(path("M56 32 C56 48 44 60 32 78 C40 60 48 48 50 30 Z", "#F5A623"))
    art.add(circle(32, 32, 10, WHITE, stroke(3)))
    art.add(path("M16 22 A18 18 0 0 1 26 12", "none", 'stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"'))
    return art


@picture("add_coin")
def add_coin():
    art = Art(190, 110)
    art.add(lettering(58, 80, "+2", 70, "#FFD23F"))
    art.add(pg.coin(140, 54, 88))
    return art


@picture("circle")
def rating_circle():
    art = Art(420, 420)
    art.add(rays(210, 210, 16, 210, "#FFD23F", 0.5))
    art.add(circle(210, 210, 150, art.rgrad("#FFFFFF", "#FFF4C0"), stroke(4) + ' fill-opacity="0.9"'))
    art.add(circle(210, 210, 126, "none", 'stroke="#FFD23F" stroke-width="6" stroke-dasharray="4 14" stroke-linecap="round"'))
    art.add(sparkles([(88, 96, 18), (334, 330, 14), (340, 100, 10)], "#FFD23F", 0.9))
    return art


RATINGS = {
    "okay": ("OK", WHITE, "#26C6DA", 0),
    "good": ("GOOD", WHITE, "#7ED957", 1),
    "great": ("GREAT", "#FFD23F", "#FF9F43", 2),
    "perfect": ("PERFECT", "#FFD23F", "#FF7EB6", 3),
}


@family()(RATINGS)
def rating_word(word):
    text, fill, swash, stars = word
    art = Art(420, 160)
    art.add(path("M40 118 Q210 150 380 118 L372 140 Q210 172 48 140 Z", swash, stroke(4)))
    size = fit_size(text, 104, 340, 0.66)
    art.add(lettering(210, 104, text, size, fill, spacing=2))
    for i in range(stars):
        art.add(pg.star(24 + 372 * (i % 2), 30 + 44 * (i // 2), 40 - 8 * (i // 2)))
    return art


@picture("bad")
def bad():
    """A wrong answer: the rating swash in grey under a red cross."""
    art = Art(420, 160)
    art.add(path("M40 118 Q210 150 380 118 L372 140 Q210 172 48 140 Z", "#9E9E9E", stroke(4)))
    art.add(pg.cross(210, 70, 110, "#FF6B6B"))
    return art


# ---- win screen -------------------------------------------------------------------

@picture("win_level_bg")
def win_level_bg():
    art = Art(460, 160)
    panel(art, 10, 10, 440, 136, radius=30)
    # the icon's television covers the middle; small stars sit between it and the arrows
    art.add(sparkles([(128, 52, 14), (120, 104, 9), (334, 56, 10), (340, 104, 14)], "#FFD23F", 0.9))
    return art


@picture("win_tap_button")
def win_tap_button():
    return round_button(44, "yellow", lambda x, y, s: pg.arrow(x - 3, y, s * 0.8, WHITE, "left"))


@picture("win_tap_button1")
def win_tap_button1():
    return round_button(44, "yellow", lambda x, y, s: pg.arrow(x + 3, y, s * 0.8, WHITE, "right"))


@picture("share_hg")
def share_hg():
    def content(x, y):
        return pg.share(x, y, 70)
    return plate_button(280, 100, "pink", content)


def score_panel(tab_ramp, icon):
    """A paper panel with a coloured tab on the left holding a pictogram."""
    art = Art(600, 150)
    art.add(rect(4, 12, 592, 130, 28, "#000000", 'fill-opacity="0.25"'))
    art.add(rect(4, 6, 592, 130, 28, PAPER, stroke(4, PAPER_LINE)))
    top, bottom = RAMPS[tab_ramp]
    art.add(path("M32 6 H170 V136 H32 A28 28 0 0 1 4 108 V34 A28 28 0 0 1 32 6 Z", art.vgrad([top, bottom]), stroke(4)))
    art.add(rect(18, 14, 130, 8, 4, WHITE, 'fill-opacity="0.35"'))
    # dark display: the score and unit are written on it in white
    art.add(rect(186, 18, 396, 106, 20, "#1F3F66", stroke(3)))
    art.add(rect(198, 26, 220, 8, 4, WHITE, 'fill-opacity="0.15"'))
    art.add(icon(88, 71))
    return art


@picture("win_world_bg")
def win_world_bg():
    return score_panel("blue", lambda x, y: pg.globe(x, y + 4, 86) + pg.star(x + 40, y - 40, 36))


@picture("win_me_bg")
def win_me_bg():
    return score_panel("orange", lambda x, y: pg.person(x, y + 2, 92))


@picture("win_friend_bg")
def win_friend_bg():
    art = score_panel("green", lambda x, y: pg.person(x + 20, y + 8, 74) + pg.person(x - 22, y, 74))
    for i in range(3):
        cx = 264 + 120 * i
        art.add(circle(cx, 70, 34, "#3A5A82", stroke(3)))
        art.add(lettering(cx, 86, "?", 44, WHITE, shadow=False, outline=4))
    return art


# ---- fail screens -----------------------------------------------------------------

def loss_ribbon(art, cx, cy, w):
    """The headline of a loss: a red ribbon with the cross on a white disc."""
    ribbon(art, cx, cy, w, 84, "red")
    art.add(circle(cx, cy + 2, 34, "#000000", 'fill-opacity="0.2"'))
    art.add(circle(cx, cy - 2, 34, WHITE, stroke(4)))
    art.add(pg.cross(cx, cy - 2, 50, "#FF6B6B"))
    art.add(sparkles([(cx - w / 2 + 40, cy - 16, 10), (cx + w / 2 - 44, cy + 12, 12)], WHITE, 0.9))


# The instant-out explanation is written in white, 45 points, left and top in a
# 500 x 350 box centred on the screen, at this many points a line.
LOSS_TEXT_PITCH = 56


@picture("fall_bg")
def fall_bg():
    art = backdrop(["#FF9F9F", "#FF6B6B", "#B8383F"])
    art.add(rays(320, 568, 14, 1300, WHITE, 0.06))
    art.add(hills(1060, 16, "#B8383F", opacity=0.6, phase=1.0, waves=2))
    # a dark slate under the text box (x 70..570, y 393..743), ruled at its pitch
    art.add(rect(44, 344, 552, 430, 36, "#000000", 'fill-opacity="0.2" transform="translate(0 8)"'))
    art.add(rect(44, 344, 552, 430, 36, INK, 'fill-opacity="0.55" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="4"'))
    art.add(rect(64, 372, 300, 10, 5, WHITE, 'fill-opacity="0.12"'))
    for k in range(1, 7):
        y = 393 + LOSS_TEXT_PITCH * k + 2
        art.add(path("M70 %d L570 %d" % (y, y), "none", 'stroke="#FFFFFF" stroke-opacity="0.22" stroke-width="2" stroke-dasharray="2 10" stroke-linecap="round"'))
    loss_ribbon(art, 320, 336, 300)
    return art


@picture("fall_wall")
def fall_wall():
    """A brick wall with a chalkboard for the score lines (written white at 172
    and 242 from the top), tall enough below the board for the two buttons to
    stand on it; it hangs from the same top edge as before, 22 points down its canvas."""
    top, height = 22, 422
    art = Art(640, top + height)
    art.add(rect(0, top + 8, 640, height - 16, 0, "#A86B4A", stroke(4)))
    for row in range((height - 16) // 32 + 1):
        y = top + 8 + row * 32
        off = 0 if row % 2 == 0 else -40
        for col in range(9):
            x = off + col * 80
            art.add(rect(x + 3, y + 3, 74, min(26, top + height - 12 - y), 5,
                         "#C8875A" if (row + col) % 3 else "#B97A50", stroke(2, "#7A4E32")))
    art.add(rect(0, top, 640, 20, 0, "#8B5E3C", stroke(4)))
    art.add(rect(46, top + 96, 548, 180, 22, "#7A4E32", stroke(4)))
    art.add(rect(60, top + 108, 520, 156, 14, "#2E4A3A", stroke(3)))
    art.add(path("M84 %d L200 %d" % (top + 248, top + 248), "none", 'stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="5" stroke-linecap="round"'))
    art.add(rect(480, top + 250, 40, 10, 3, "#FFF4E0"))
    art.add(rect(0, top + height - 24, 640, 20, 0, shade("#A86B4A", 0.8)))
    loss_ribbon(art, 320, top + 58, 260)
    return art


@picture("fall_kid")
def fall_kid():
    """The player's kid sitting flat on the ground, dizzy, stars circling."""
    art = Art(320, 280)
    skin, skin_shade = "#F8C9A0", "#E0A877"
    art.add('<ellipse cx="160" cy="262" rx="130" ry="16" fill="#000000" fill-opacity="0.25"/>')
    # legs stretched out, shoes up
    art.add(path("M120 232 L60 250", "none", stroke(30)), path("M120 232 L60 250", "none", stroke(22, "#3FA7E0")))
    art.add(path("M200 232 L262 248", "none", stroke(30)), path("M200 232 L262 248", "none", stroke(22, "#3FA7E0")))
    art.add('<ellipse cx="50" cy="244" rx="22" ry="16" fill="#FF6B6B" %s/>' % stroke(4))
    art.add('<ellipse cx="272" cy="242" rx="22" ry="16" fill="#FF6B6B" %s/>' % stroke(4))
    # body
    art.add(path("M112 240 C104 196 118 168 160 168 C202 168 216 196 208 240 Z", "#FF9F43", stroke(4)))
    art.add(path("M208 240 C212 206 200 184 186 176 C204 196 202 222 192 240 Z", shade("#FF9F43")))
    # arms thrown up
    art.add(path("M122 190 L80 150", "none", stroke(22)), path("M122 190 L80 150", "none", stroke(14, "#FF9F43")))
    art.add(path("M198 190 L242 152", "none", stroke(22)), path("M198 190 L242 152", "none", stroke(14, "#FF9F43")))
    art.add(circle(76, 146, 12, skin, stroke(4)), circle(246, 148, 12, skin, stroke(4)))
    # big head
    art.add(circle(160, 104, 66, skin, stroke(4)))
    art.add(path("M222 112 A64 64 0 0 1 120 160 A70 70 0 0 0 214 84 Z", skin_shade))
    art.add(path("M96 92 C96 44 140 30 170 36 C204 40 228 66 224 96 C210 74 186 66 160 70 C130 74 112 80 96 92 Z", "#A86B4A", stroke(4)))
    art.add(path("M110 70 C120 56 134 48 150 46", "none", 'stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="6" stroke-linecap="round"'))
    # dizzy spiral eyes, wobbly mouth
    for ex in (134, 186):
        art.add(circle(ex, 108, 15, WHITE, stroke(3)))
        art.add(path("M%g 108 a5 5 0 1 1 5 5 a9 9 0 1 1 9 -9" % (ex - 1), "none", stroke(3)))
    art.add(path("M138 142 q7 -8 14 0 t14 0 t14 0", "none", stroke(4)))
    art.add(circle(116, 130, 8, "#FF7EB6", 'fill-opacity="0.5"'), circle(204, 130, 8, "#FF7EB6", 'fill-opacity="0.5"'))
    # stars circling the head
    art.add('<ellipse cx="160" cy="40" rx="90" ry="18" fill="none" stroke="#FFD23F" stroke-width="3" stroke-dasharray="6 10" stroke-linecap="round"/>')
    art.add(pg.star(76, 40, 34, px=3), pg.star(160, 22, 30, px=3), pg.star(246, 44, 34, px=3))
    return art


@picture("replay_button")
def replay_button():
    return plate_button(200, 110, "orange", lambda x, y: pg.restart(x, y, 80))


@picture("skip_button")
def skip_button():
    def content(x, y):
        return (pg.key(x - 36, y, 84) + pg.play(x + 42, y, 40) + pg.play(x + 66, y, 40))
    return plate_button(200, 110, "yellow", content)


@picture("heart1")
def heart1():
    art = Art(92, 86)
    art.add(pg.heart(46, 44, 84, empty=True))
    return art


@picture("heart2")
def heart2():
    art = Art(92, 86)
    art.add(pg.heart(46, 44, 84))
    return art


# ---- arcade -----------------------------------------------------------------------

@picture("arcade_border")
def arcade_border():
    art = Art(614, 800)
    panel(art, 14, 40, 586, 744, radius=40)
    art.add(rect(44, 110, 526, 640, 28, "none", 'stroke="%s" stroke-width="4" stroke-dasharray="4 14" stroke-linecap="round"' % PAPER_LINE))
    art.add(circle(307, 400, 210, art.rgrad("#FFF9D6", PAPER), ""))
    art.add(rays(307, 400, 18, 240, "#FFD23F", 0.25))
    ribbon(art, 307, 64, 330, 96, "orange")
    art.add(pg.flag(307, 60, 84))
    for x, y in ((70, 690), (544, 690), (70, 160), (544, 160)):
        art.add(pg.star(x, y, 54))
    return art


@picture("loading")
def loading():
    art = Art(128, 128)
    for i in range(8):
        a = math.pi * 2 * i / 8 - math.pi / 2
        x, y = 64 + 44 * math.cos(a), 64 + 44 * math.sin(a)
        r = 8 + i * 0.9
        art.add(circle(x, y, r, "#FFD23F" if i == 7 else WHITE, stroke(3) + ' fill-opacity="%g"' % (0.35 + 0.09 * i)))
    return art
