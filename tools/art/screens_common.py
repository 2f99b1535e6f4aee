"""What every mini-game shows: the HUD, the ready/go banners, the pause panel,
the alert dialog, the instruction card, the guide stills and the plain
full-screen backgrounds."""

import pictograms as pg
from kit import (Art, INK, WHITE, PAPER_SHADE, PAPER_LINE, GRADES, RAMPS, button_canvas, button_body,
                 round_body, panel, ribbon, lettering, fit_size, rect, circle, path, stroke, shade, tint, group)
from registry import picture
from badges import grade_badge
from scenery import backdrop, cloud, hills, rays, sparkles, dots, scatter


# ---- shared button makers (also used by the other screens) -------------------

def round_button(radius, ramp, icon, pressed=False, icon_scale=1.0, top_room=0):
    """A round button with a pictogram: icon(cx, cy, size) -> svg. top_room leaves
    empty canvas above the button, which sits that much lower (half) on its anchor."""
    side = 2 * radius + 8
    art = Art(side, side + 6 + top_room)
    c = radius + 4
    dy = round_body(art, c, c + top_room, radius, ramp, pressed)
    art.add(icon(c, c + top_room + dy, radius * 1.25 * icon_scale))
    return art


def plate_button(w, h, ramp, content, pressed=False, radius=24):
    """A rounded-rectangle button; content(cx, cy) -> svg drawn on the plate."""
    cw, ch = button_canvas(w, h)
    art = Art(cw, ch)
    dy = button_body(art, 4, 4, w, h, ramp, pressed, radius)
    art.add(content(4 + w / 2, 4 + h / 2 + dy))
    return art


# ---- HUD -------------------------------------------------------------------

@picture("bg_score")
def bg_score():
    """Score board. Levels slide it left and move the labels right, so the score
    window runs to x 334 and the small unit pill covers x 350..494 (labels at y 45)."""
    art = Art(500, 140)
    art.add(rect(-30, 14, 500, 120, 30, "#000000", 'fill-opacity="0.25"'))
    art.add(rect(-30, 8, 526, 118, 30, art.vgrad(["#6EC6F5", "#3FA7E0"]), stroke(4)))
    art.add(rect(-20, 16, 460, 10, 5, WHITE, 'fill-opacity="0.3"'))
    art.add(path("M-30 112 L496 112 L496 96 A30 30 0 0 1 466 126 L-30 126 Z", shade("#3FA7E0"), 'fill-opacity="0.7"'))
    # the score window (default label centre 160, 80 from the top)
    art.add(rect(20, 34, 314, 84, 20, "#1F3F66", stroke(4)))
    art.add(rect(30, 42, 294, 10, 5, WHITE, 'fill-opacity="0.15"'))
    # the unit pill (default label centre 405, 45)
    art.add(rect(350, 20, 144, 52, 26, art.vgrad(["#FFD23F", "#F5A623"]), stroke(4)))
    art.add(rect(358, 27, 128, 38, 19, "#1F3F66", stroke(3)))
    art.add(rect(352, 84, 140, 18, 9, "#1F3F66", 'fill-opacity="0.35"'))
    return art


def hud_button(ramp, icon, pressed):
    return round_button(42, ramp, icon, pressed, 1.0)


@picture("chongxin")
def chongxin():
    return hud_button("orange", pg.restart, False)


@picture("chongxin_hit")
def chongxin_hit():
    return hud_button("orange", pg.restart, True)


@picture("zhanting")
def zhanting():
    return hud_button("blue", pg.pause, False)


@picture("zhanting_hit")
def zhanting_hit():
    return hud_button("blue", pg.pause, True)


def burst(art, cx, cy, r_out, r_in, points, ramp):
    top, bottom = RAMPS[ramp]
    art.add(pg.star_path(cx, cy + 6, r_out, r_in, "#000000", 'fill-opacity="0.25"', points))
    art.add(pg.star_path(cx, cy, r_out, r_in, art.vgrad([top, bottom]), stroke(4), points))


@picture("ready")
def ready():
    art = Art(480, 190)
    ribbon(art, 240, 92, 400, 110, "blue")
    art.add(lettering(240, 132, "READY", 104, "#FFD23F", spacing=4))
    art.add(sparkles([(30, 36, 16), (452, 150, 14), (440, 30, 10)], WHITE, 0.9))
    return art


def burst_word(w, h, r_out, r_in, points, ramp, text, size):
    """A word stamped on a spiky burst, the burst centred a little above the middle."""
    art = Art(w, h)
    cy = h / 2 - 4
    burst(art, w / 2, cy, r_out, r_in, points, ramp)
    art.add(lettering(w / 2 + 4, cy + size * 0.34, text, size, WHITE))
    return art


@picture("go")
def go():
    return burst_word(360, 300, 142, 104, 14, "green", "GO!", 150)


@picture("instant_out")
def instant_out():
    art = Art(380, 340)
    cy = 340 / 2 - 4
    burst(art, 190, cy, 164, 118, 12, "red")
    art.add(pg.cross(190, cy, 150))
    return art


@picture("miss")
def miss():
    art = Art(240, 120)
    art.add(motion_lines(["M58 22 L72 36", "M182 22 L168 36", "M58 98 L72 84", "M182 98 L168 84"]))
    art.add(pg.cross(120, 60, 92, "#FF6B6B"))
    return art


@picture("minus_coin")
def minus_coin():
    art = Art(190, 110)
    art.add(lettering(58, 80, "-1", 70, WHITE))
    art.add(pg.coin(140, 54, 88))
    return art


# ---- pause -----------------------------------------------------------------

@picture("pause_mask")
def pause_mask():
    art = Art(640, 1136)
    art.add(rect(0, 0, 640, 1136, 0, INK, 'fill-opacity="0.6"'))
    return art


@picture("pause_bg")
def pause_bg():
    art = Art(600, 704)
    panel(art, 10, 10, 580, 680)
    # ribbon with the pause mark, then a soft well behind the continue button
    ribbon(art, 300, 70, 260, 84, "blue")
    art.add(pg.pause(300, 70, 54))
    art.add(circle(300, 350, 120, PAPER_SHADE))
    art.add(rect(40, 476, 520, 196, 36, PAPER_SHADE))
    for x in (140, 300, 460):
        art.add(circle(x, 552, 66, shade(PAPER_SHADE, 0.94)))
    art.add(circle(300, 352, 104, shade(PAPER_SHADE, 0.94)))
    return art


@picture("button_play")
def button_play():
    return round_button(88, "green", lambda x, y, s: pg.play(x + s * 0.06, y, s * 0.9), False)


@picture("button_home")
def button_home():
    return round_button(58, "blue", pg.home)


@picture("button_list")
def button_list():
    return round_button(58, "purple", lambda x, y, s: pg.list_lines(x, y, s * 0.95))


@picture("button_resume")
def button_resume():
    art = round_button(58, "orange", pg.restart)
    art.add(pg.coin(104, 98, 38, 3))
    return art


def sound_button(radius, muted):
    """The sound switch: a speaker with waves, or struck out."""
    return round_button(radius, "cyan", lambda x, y, s: pg.speaker(x, y, s * 0.95, waves=not muted, muted=muted))


@picture("button_sound")
def button_sound():
    return sound_button(58, False)


@picture("button_mute")
def button_mute():
    return sound_button(58, True)


@picture("button_back")
def button_back():
    return plate_button(120, 96, "blue", lambda x, y: pg.arrow(x - 2, y, 66))


@picture("label_resume")
def label_resume():
    art = Art(150, 50)
    art.add(lettering(56, 40, "-1", 40, WHITE))
    art.add(pg.coin(104, 25, 42, 3))
    return art


# ---- alert dialog ----------------------------------------------------------

@picture("tips_bg")
def tips_bg():
    art = Art(580, 666)
    panel(art, 10, 10, 560, 640)
    # message screen: the alert text is written on it in white (500 x 333 from 40, 197)
    art.add(rect(28, 184, 524, 330, 24, "#1F3F66", stroke(4)))
    art.add(rect(42, 194, 300, 10, 5, WHITE, 'fill-opacity="0.15"'))
    # a faint speech bubble in the lower right: the window is a message
    # screen, written from its top left, not an empty box
    art.add(group(path("M392 392 H524 A18 18 0 0 1 542 410 V470 A18 18 0 0 1 524 488 H470 L446 506 L448 488 "
                       "H410 A18 18 0 0 1 392 470 V410 A18 18 0 0 1 410 392 Z", WHITE)
                  + circle(432, 440, 9, "#1F3F66") + circle(467, 440, 9, "#1F3F66") + circle(502, 440, 9, "#1F3F66"),
                  extra='opacity="0.14"'))
    return art


def tips_title(*icons):
    """The dialog's title ribbon; its pictograms say what the dialog is about:
    icons are (dx, size, draw(cx, cy, size)) around the ribbon's middle."""
    art = Art(500, 150)
    ribbon(art, 250, 66, 360, 96, "red")
    for dx, size, draw in icons:
        art.add(draw(250 + dx, 64, size))
    return art


@picture("tips_title_tips")
def tips_title_tips():
    art = tips_title((0, 84, pg.notice))
    art.add(sparkles([(170, 46, 14), (330, 84, 12), (314, 40, 8), (186, 88, 8)], WHITE, 0.9))
    return art


@picture("tips_title_unlock")
def tips_title_unlock():
    return tips_title((-50, 84, lambda x, y, s: pg.key(x, y, s)),
                      (44, 84, lambda x, y, s: pg.lock(x, y, s, opened=True)))


@picture("tips_title_welcome")
def tips_title_welcome():
    return tips_title((-96, 56, lambda x, y, s: pg.coin(x, y + 4, s)),
                      (0, 88, pg.gift),
                      (92, 62, lambda x, y, s: pg.key(x, y + 4, s)))


@picture("tips_ok")
def tips_ok():
    return plate_button(200, 92, "green", lambda x, y: pg.check(x, y, 64))


@picture("tips_yes")
def tips_yes():
    return plate_button(190, 92, "green", lambda x, y: pg.check(x, y, 60))


@picture("tips_no")
def tips_no():
    return plate_button(190, 92, "red", lambda x, y: pg.cross(x, y, 52))


# ---- instruction card --------------------------------------------------------

@picture("instruction_bg")
def instruction_bg():
    art = Art(620, 860)
    panel(art, 6, 6, 608, 846, radius=32)
    # title plate (the stage title is centred at 470, 158)
    art.add(rect(318, 112, 282, 80, 20, "#FFD23F", stroke(4, PAPER_LINE)))
    art.add(rect(330, 120, 160, 10, 5, WHITE, 'fill-opacity="0.4"'))
    # lined text area, ruled at the detail text's line pitch (40 points a line
    # from 233 down, whatever the language's face)
    art.add(rect(78, 218, 470, 290, 20, "#FFFFFF", stroke(3, PAPER_LINE)))
    for i in range(1, 7):
        y = 233 + 40 * i + 1
        art.add(path("M100 %d L526 %d" % (y, y), "none", 'stroke="%s" stroke-width="2" stroke-opacity="0.4" stroke-dasharray="2 8" stroke-linecap="round"' % PAPER_LINE))
    # one column per grade: its seal on top, its threshold in the window below
    # (numbers centred at 45 + 100 i, 62 points above the card's foot; the
    # marker stands between the two over the grade reached)
    for i in range(6):
        cx = 45 + 100 * i
        art.add(rect(cx - 40, 672, 80, 164, 18, tint(GRADES[i], 0.7), stroke(3, PAPER_LINE)))
        art.add(rect(cx - 36, 772, 72, 52, 12, "#FFFFFF", stroke(2, PAPER_LINE)))
        art.add(grade_badge(cx, 702, 24, i, px=3))
    return art


def pointer(art, d, fill):
    """A marker outline with its drop shadow and a small highlight stroke."""
    art.add(path(d, "#000000", 'fill-opacity="0.25" transform="translate(0 4)"'))
    art.add(path(d, fill, stroke(4)))


@picture("score02")
def score02():
    art = Art(64, 60)
    pointer(art, "M8 8 L56 8 L32 52 Z", "#FF6B6B")
    art.add(path("M18 14 L30 14", "none", 'stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="4" stroke-linecap="round"'))
    return art


@picture("play_button")
def play_button():
    return plate_button(200, 110, "green", lambda x, y: pg.play(x + 4, y, 66))


# ---- plain backgrounds -------------------------------------------------------

@picture("blue_bg")
def blue_bg():
    art = backdrop(["#BDE8FF", "#6EC6F5", "#3FA7E0"])
    art.add(rays(320, 300, 16, 1300, WHITE, 0.07))
    art.add(cloud(120, 210, 110), cloud(520, 330, 80, opacity=0.3), cloud(420, 860, 90, opacity=0.2))
    art.add(hills(1000, 26, "#BDE8FF", opacity=0.35, phase=0.6))
    art.add(hills(1060, 20, "#BDE8FF", opacity=0.35, phase=2.0, waves=2))
    return art


@picture("green_bg")
def green_bg():
    art = backdrop(["#C8F0A8", "#7ED957", "#4CAF50"])
    art.add(rays(320, 240, 18, 1300, WHITE, 0.08))
    art.add(hills(880, 40, "#4CAF50", opacity=0.35, phase=0.3))
    art.add(hills(990, 30, "#3E9444", opacity=0.35, phase=1.8, waves=2))
    art.add(dots(scatter(7, 18, 20, 140, 620, 760, 4, 10), WHITE, 0.25))
    return art


@picture("black_bg")
def black_bg():
    art = backdrop(["#3A3A4E", "#2B2B3A", "#1C1C26"])
    art.add(circle(320, 480, 360, art.rgrad("#4A4A62", "#2B2B3A"), 'fill-opacity="0.6"'))
    art.add(dots(scatter(3, 40, 0, 0, 640, 1136, 1.5, 3.5), WHITE, 0.25))
    return art


# ---- guides ----------------------------------------------------------------

@picture("guide_bg")
def guide_bg():
    art = Art(640, 1136)
    art.add(rect(0, 0, 640, 1136, 0, INK, 'fill-opacity="0.72"'))
    art.add(rect(40, 230, 560, 676, 40, WHITE, 'fill-opacity="0.08" stroke="#FFFFFF" stroke-opacity="0.5" '
                 'stroke-width="4" stroke-dasharray="16 14" stroke-linecap="round"'))
    art.add(sparkles([(80, 270, 18), (560, 870, 16), (566, 280, 10), (74, 860, 10)], "#FFD23F", 0.8))
    return art


def motion_lines(lines):
    return "".join(path(d, "none", 'stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-opacity="0.85"')
                   for d in lines)


@picture("guide_arrow_left")
def guide_arrow_left():
    art = Art(320, 130)
    art.add(pg.long_arrow(160, 64, 290, 110, "#FFD23F"))
    return art


@picture("guide_arrow_up")
def guide_arrow_up():
    art = Art(130, 320)
    art.add(group(pg.long_arrow(0, 0, 290, 110, "#FFD23F"), "translate(65 156) rotate(90)"))
    return art


@picture("guide_finger_left")
def guide_finger_left():
    art = Art(150, 160)
    art.add(motion_lines(["M16 40 L40 40", "M10 62 L34 62"]))
    art.add(pg.finger(86, 84, 140))
    return art


@picture("guide_finger_up")
def guide_finger_up():
    art = Art(150, 170)
    art.add(pg.finger(75, 76, 140))
    art.add(motion_lines(["M30 150 L30 168", "M120 150 L120 168"]))
    return art


@picture("guide_shake")
def guide_shake():
    art = Art(220, 240)
    art.add(path("M40 60 A120 120 0 0 0 40 190", "none", 'stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" stroke-dasharray="2 16"'))
    art.add(path("M190 60 A120 120 0 0 1 190 190", "none", 'stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" stroke-dasharray="2 16"'))
    art.add(path("M24 76 L40 56 L58 70", "none", stroke(7, WHITE)))
    art.add(path("M206 76 L190 56 L172 70", "none", stroke(7, WHITE)))
    art.add(pg.phone(115, 110, 170))
    art.add(pg.finger(150, 186, 90))
    return art
