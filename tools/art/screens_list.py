"""The level list: the television frame, number plates, grade badges, the
four page pictures with their head and foot strips, page dots and the
unlock banners."""

import pictograms as pg
from badges import grade_badge
from kit import Art, WHITE, PAPER, PAPER_LINE, RAMPS, lettering, rect, circle, path, stroke, shade
from registry import family, picture
from scenery import backdrop, cloud, hills, rays, sparkles, scatter

TV_W, TV_H = 260, 240
# transparent screen: the level icon beneath shows through
SCREEN_W, SCREEN_H, SCREEN_CX, SCREEN_CY = 184, 140, 130, 116


@picture("television")
def television():
    return television_art()


def television_art(colours=("#FFB866", "#FF9F43"), glow=None):
    """The television set; glow, if given, is a colour ringing the case (a lit set)."""
    art = Art(TV_W, TV_H)
    x0, y0 = SCREEN_CX - SCREEN_W / 2, SCREEN_CY - SCREEN_H / 2
    # antennas and feet behind the case
    art.add(path("M112 34 L82 6 M148 34 L182 8", "none", stroke(6)))
    art.add(circle(82, 6, 5, "#FF6B6B", stroke(3)), circle(182, 8, 5, "#FF6B6B", stroke(3)))
    art.add(rect(40, 214, 34, 22, 6, "#A86B4A", stroke(4)), rect(186, 214, 34, 22, 6, "#A86B4A", stroke(4)))
    shape = ("M36 28 H224 A26 26 0 0 1 250 54 V196 A26 26 0 0 1 224 222 H36 A26 26 0 0 1 10 196 V54 A26 26 0 0 1 36 28 Z "
            "M%g %g h%g a14 14 0 0 1 14 14 v%g a14 14 0 0 1 -14 14 h-%g a14 14 0 0 1 -14 -14 v-%g a14 14 0 0 1 14 -14 Z"
            % (x0 + 14, y0, SCREEN_W - 28, SCREEN_H - 28, SCREEN_W - 28, SCREEN_H - 28))
    art.add(path(shape, "#000000", 'fill-rule="evenodd" fill-opacity="0.25" transform="translate(0 6)"'))
    if glow:
        art.add(rect(6, 24, 248, 202, 32, "none", 'stroke="%s" stroke-width="10" stroke-opacity="0.8"' % glow))
    art.add(path(shape, art.vgrad(list(colours)), 'fill-rule="evenodd" ' + stroke(4)))
    art.add(path("M224 222 H36 A26 26 0 0 1 14 208 H246 A26 26 0 0 1 224 222 Z", shade(colours[1])))
    art.add(rect(30, 34, 120, 8, 4, WHITE, 'fill-opacity="0.35"'))
    # bezel ring and a faint glare over the glass
    art.add(rect(x0 - 4, y0 - 4, SCREEN_W + 8, SCREEN_H + 8, 18, "none", stroke(5)))
    art.add(path("M%g %g l40 0 l-52 %g l-20 0 z" % (x0 + 30, y0 + 4, SCREEN_H - 8), WHITE, 'fill-opacity="0.14"'))
    # knobs and speaker slots in the lower strip
    art.add(circle(40, 204, 7, "#FFD23F", stroke(3)), circle(62, 204, 7, "#7ED957", stroke(3)))
    for i in range(5):
        art.add(rect(150 + 16 * i, 198, 8, 14, 4, shade(colours[1], 0.7)))
    return art


@family()({"level_%d" % n: n for n in range(1, 25)})
def level_number(n):
    art = Art(84, 88)
    art.add(circle(42, 46, 36, "#000000", 'fill-opacity="0.25"'))
    art.add(circle(42, 42, 36, art.vgrad(["#6EC6F5", "#3FA7E0"]), stroke(4)))
    art.add(path("M72 52 A32 32 0 0 1 20 68 A36 36 0 0 0 72 52 Z", shade("#3FA7E0")))
    art.add(path("M20 30 A26 26 0 0 1 34 14", "none", 'stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="6" stroke-linecap="round"'))
    art.add(lettering(42, 58, str(n), 44 if n < 10 else 40, WHITE))
    return art


@family()({"score_%d" % g: g for g in range(7)})
def score_badge(grade):
    art = Art(100, 104)
    art.add(grade_badge(50, 50, 46, grade))
    return art


@picture("new")
def new_badge():
    art = Art(130, 80)
    art.add(pg.star_path(65, 44, 62, 46, "#000000", 'fill-opacity="0.25" transform="scale(1 0.58) translate(0 32)"', 14))
    art.add(pg.star_path(65, 40, 62, 46, art.vgrad(["#FF7EB6", "#E85D98"]), stroke(4) + ' transform="translate(0 16) scale(1 0.58)"', 14))
    art.add(pg.sparkle(65, 40, 46), pg.sparkle(96, 26, 18), pg.sparkle(36, 56, 14))
    return art


# ---- pages -------------------------------------------------------------------

PAGE_THEMES = {
    1: dict(sky=["#BDE8FF", "#6EC6F5", "#3FA7E0"], ramp="blue", accent="#7ED957"),
    2: dict(sky=["#FFE6B8", "#FFB866", "#FF9F43"], ramp="orange", accent="#FF7EB6"),
    3: dict(sky=["#E4CCFA", "#B98AEE", "#A55EEA"], ramp="purple", accent="#FFD23F"),
    4: dict(sky=["#C4F1F6", "#5FD5E3", "#26C6DA"], ramp="cyan", accent="#FF9F43"),
}


@family()({"rank_bd_%d" % p: p for p in PAGE_THEMES})
def rank_bd(page):
    t = PAGE_THEMES[page]
    art = backdrop(t["sky"])
    # soft stripes, then one quiet motif per page: day, sunset, night, sea
    for i in range(9):
        art.add(rect(i * 80 - 20, 0, 40, 1136, 0, WHITE, 'fill-opacity="0.07"'))
    art.add(PAGE_MOTIFS[page]())
    art.add(hills(1040, 18, shade(t["sky"][2], 0.9), opacity=0.35, phase=page, waves=2))
    return art


def day_motif():
    return (rays(320, 568, 20, 1400, WHITE, 0.05) + cloud(170, 190, 80, opacity=0.22)
            + cloud(480, 980, 70, opacity=0.18) + cloud(560, 560, 50, opacity=0.12))


def sunset_motif():
    return (circle(470, 250, 120, "#FFF4C0", 'fill-opacity="0.25"') + circle(470, 250, 84, "#FFF4C0", 'fill-opacity="0.3"')
            + cloud(160, 320, 90, opacity=0.2) + cloud(420, 930, 70, opacity=0.16))


def night_motif():
    moon = path("M520 220 A80 80 0 1 0 600 320 A64 64 0 1 1 520 220 Z", "#FFF4C0", 'fill-opacity="0.35"')
    stars = sparkles(scatter(31, 18, 20, 60, 620, 1000, 6, 14), WHITE, 0.35)
    return moon + stars


def sea_motif():
    bubbles = "".join(circle(x, y, r, "none", 'stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="3"')
                      for x, y, r in scatter(43, 24, 20, 80, 620, 1000, 6, 20))
    waves = "".join(path("M0 %d q40 -14 80 0 t80 0 t80 0 t80 0 t80 0 t80 0 t80 0 t80 0" % y, "none",
                         'stroke="#FFFFFF" stroke-opacity="0.12" stroke-width="6"') for y in (140, 560, 900))
    return bubbles + waves


PAGE_MOTIFS = {1: day_motif, 2: sunset_motif, 3: night_motif, 4: sea_motif}


@family()({"rank_head_%d" % p: p for p in PAGE_THEMES})
def rank_head(page):
    """Awning along the top edge, scalloped in the page colour."""
    t = PAGE_THEMES[page]
    top, bottom = RAMPS[t["ramp"]]
    art = Art(640, 150)
    d = "M0 0 H640 V104 " + "".join("a32 32 0 0 1 -64 0 " for _ in range(10)) + "Z"
    art.add(path(d, "#000000", 'fill-opacity="0.2" transform="translate(0 8)"'))
    art.add(path(d, top, stroke(4)))
    for i in range(0, 10, 2):
        art.add(path("M%d 0 h64 v104 a32 32 0 0 1 -64 0 Z" % (i * 64), bottom, stroke(3)))
    art.add(rect(0, 0, 640, 40, 0, shade(bottom, 0.85)))
    art.add(path("M0 40 H640", "none", stroke(4)))
    art.add(rect(20, 50, 600, 8, 4, WHITE, 'fill-opacity="0.3"'))
    return art


@family()({"rank_foot_%d" % p: p for p in PAGE_THEMES})
def rank_foot(page):
    """Stage floor along the bottom edge: boards with a lip."""
    t = PAGE_THEMES[page]
    art = Art(640, 110)
    art.add(rect(-10, 24, 660, 100, 0, "#C8875A", stroke(4)))
    art.add(rect(-10, 24, 660, 20, 0, "#E0A877", stroke(4)))
    for i in range(9):
        x = 40 + 76 * i + (page * 13) % 30
        art.add(path("M%d 52 L%d 110" % (x, x - 8), "none", stroke(3, "#A86B4A")))
    art.add(rect(-10, 96, 660, 20, 0, "#A86B4A"))
    art.add(rect(0, 28, 640, 5, 2, WHITE, 'fill-opacity="0.35"'))
    art.add(path("M0 6 Q160 18 320 6 Q480 18 640 6", "none", stroke(3)))
    for i in range(8):
        art.add(circle(40 + 80 * i, 14, 9, t["accent"], stroke(3)))
    return art


@family()({"rank_page_%d" % p: p for p in PAGE_THEMES})
def rank_page(page):
    art = Art(200, 50)
    for i in range(4):
        x = 40 + 40 * i
        if i + 1 == page:
            art.add(circle(x, 27, 16, "#000000", 'fill-opacity="0.25"'))
            art.add(circle(x, 24, 16, "#FFD23F", stroke(4)))
            art.add(circle(x - 5, 19, 4, WHITE, 'fill-opacity="0.6"'))
        else:
            art.add(circle(x, 24, 9, WHITE, stroke(3) + ' fill-opacity="0.85"'))
    return art


# ---- unlock banners ------------------------------------------------------------

def banner_strip(art):
    art.add(rect(10, 14, 620, 96, 26, "#000000", 'fill-opacity="0.25"'))
    art.add(rect(10, 8, 620, 96, 26, PAPER, stroke(4, PAPER_LINE)))
    art.add(rect(26, 16, 300, 8, 4, WHITE, 'fill-opacity="0.6"'))


def grade_count(art, x, count):
    art.add(grade_badge(x, 56, 36, 0))
    art.add(lettering(x + 48, 78, "×%d" % count, 58, "#FFD23F", anchor="start"))


@family()({"get_%d_bottom" % n: n for n in (4, 10, 16, 24)})
def get_bottom(count):
    """Collect this many S grades and the next page opens (the last: the trophy)."""
    art = Art(640, 120)
    banner_strip(art)
    grade_count(art, 150, count)
    art.add(pg.arrow(384, 56, 64, "#7ED957", "right"))
    if count == 24:
        art.add(pg.trophy(500, 54, 84))
    else:
        art.add(pg.lock(500, 54, 80, opened=True))
    return art


@family()({"need_%d_bottom" % n: n for n in (4, 10, 16)})
def need_bottom(count):
    """This page stays locked until this many S grades."""
    art = Art(640, 120)
    banner_strip(art)
    art.add(pg.lock(130, 54, 80))
    art.add(pg.arrow(236, 56, 54, "#FF6B6B", "left"))
    grade_count(art, 330, count)
    return art
