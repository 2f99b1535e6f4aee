"""The store and coin shop pictures."""

import pictograms as pg
from kit import (Art, WHITE, PAPER_LINE, lettering, rect, circle, path, stroke, shade, ribbon, fit_size)
from registry import picture
from scenery import backdrop, rays, dots, scatter, sparkles
from screens_common import plate_button


@picture("store_bg")
def store_bg():
    art = backdrop(["#FFE6B8", "#FFB866", "#FF9F43"])
    art.add(rays(320, 200, 16, 1400, WHITE, 0.07))
    # two quiet shelves along the walls
    for y in (420, 760):
        art.add(rect(-10, y, 660, 24, 6, shade("#FF9F43", 0.85), 'fill-opacity="0.45"'))
        art.add(rect(-10, y + 24, 660, 10, 0, shade("#FF9F43", 0.7), 'fill-opacity="0.35"'))
    for x, y in ((60, 388), (120, 380), (540, 384), (100, 728), (500, 720), (560, 732)):
        art.add(circle(x, y, 30, WHITE, 'fill-opacity="0.12"'))
    art.add(dots(scatter(9, 24, 10, 20, 630, 1110, 4, 9), WHITE, 0.2))
    return art


@picture("store_head")
def store_head():
    art = Art(300, 140)
    # narrow enough that its tails stay clear of the balance pills on its right
    ribbon(art, 150, 66, 170, 96, "orange")
    art.add(pg.bag(150, 62, 84), pg.coin(86, 68, 50), pg.key(216, 68, 52))
    return art


def balance_panel(icon):
    """Pill with an icon on the left; the balance is written right of centre."""
    art = Art(190, 76)
    art.add(rect(6, 14, 178, 56, 28, "#000000", 'fill-opacity="0.25"'))
    art.add(rect(6, 10, 178, 56, 28, "#8B5E3C", stroke(4)))
    art.add(rect(54, 18, 120, 40, 20, "#6B4428"))
    art.add(icon(34, 38))
    return art


@picture("store_key_bg")
def store_key_bg():
    return balance_panel(lambda x, y: pg.key(x, y, 60, px=3))


@picture("store_coin_bg")
def store_coin_bg():
    return balance_panel(lambda x, y: pg.coin(x, y, 58, 3))


def swap_arrows(cx, cy):
    a = "M%g %g a34 34 0 0 1 56 -10" % (cx - 30, cy - 4)
    b = "M%g %g a34 34 0 0 1 -56 10" % (cx + 30, cy + 4)
    out = path(a, "none", stroke(16)) + path(a, "none", stroke(8, WHITE))
    out += path(b, "none", stroke(16)) + path(b, "none", stroke(8, WHITE))
    out += path("M%g %g l-4 -22 l22 10 z" % (cx + 30, cy - 10), WHITE, stroke(4))
    out += path("M%g %g l4 22 l-22 -10 z" % (cx - 30, cy + 10), WHITE, stroke(4))
    return out


@picture("store_exchange_button")
def store_exchange_button():
    return plate_button(200, 92, "green", swap_arrows)


def exchange_row(left, right):
    art = Art(320, 180)
    art.add(rect(8, 14, 304, 156, 28, "#FFFFFF", 'fill-opacity="0.35"'))
    art.add(left(82, 92))
    art.add(pg.arrow(164, 94, 56, "#7ED957", "right"))
    art.add(right(246, 92))
    return art


def coin_pile(cx, cy):
    return pg.coin(cx - 22, cy + 18, 56, 3) + pg.coin(cx + 22, cy + 18, 56, 3) + pg.coin(cx, cy - 16, 60, 3)


def coin_stacks(cx, cy):
    """Two stacks of coins seen from the side: a lot of coins."""
    out = []
    for sx, n in ((cx - 22, 5), (cx + 26, 3)):
        for i in range(n):
            y = cy + 40 - 13 * i
            out.append('<ellipse cx="%g" cy="%g" rx="26" ry="10" fill="%s" %s/>' % (sx, y + 5, "#F5A623", stroke(3)))
            out.append('<ellipse cx="%g" cy="%g" rx="26" ry="10" fill="%s" %s/>' % (sx, y, "#FFD23F", stroke(3)))
    out.append(pg.coin(cx + 30, cy - 34, 44, 3))
    return "".join(out)


@picture("store_coin_key")
def store_coin_key():
    return exchange_row(coin_pile, lambda x, y: pg.key(x, y, 96))


@picture("store_exchange")
def store_exchange():
    return exchange_row(lambda x, y: pg.key(x, y, 96), coin_stacks)


@picture("store_share")
def store_share():
    """A gift box with coins spilling out: the one-time reward."""
    art = Art(320, 180)
    art.add(rect(8, 14, 304, 156, 28, "#FFFFFF", 'fill-opacity="0.35"'))
    art.add(rays(160, 80, 12, 150, "#FFD23F", 0.35))
    art.add(rect(100, 80, 120, 84, 10, "#FF7EB6", stroke(4)))
    art.add(rect(188, 84, 28, 76, 6, shade("#FF7EB6")))
    art.add(rect(90, 60, 140, 32, 8, "#FF7EB6", stroke(4)))
    art.add(rect(148, 60, 24, 104, 2, "#FFD23F", stroke(3)))
    art.add(path("M160 60 C140 30 110 36 120 56 Z M160 60 C180 30 210 36 200 56 Z", "#FFD23F", stroke(3)))
    art.add(pg.coin(64, 140, 54, 3), pg.coin(256, 136, 50, 3), pg.coin(252, 52, 40, 3))
    art.add(sparkles([(60, 50, 14), (290, 96, 10)], WHITE, 0.9))
    return art


@picture("store_five_star")
def store_five_star():
    def stars(cx, cy):
        return "".join(pg.star(cx - 72 + 36 * i, cy + (4 if i % 2 else 0), 38, px=3) for i in range(5))
    return plate_button(220, 92, "pink", stars)


@picture("store_line")
def store_line():
    art = Art(600, 16)
    art.add(path("M14 8 H586", "none", 'stroke="%s" stroke-width="4" stroke-dasharray="2 14" stroke-linecap="round" stroke-opacity="0.6"' % PAPER_LINE))
    art.add(circle(8, 8, 5, PAPER_LINE, 'fill-opacity="0.6"'), circle(592, 8, 5, PAPER_LINE, 'fill-opacity="0.6"'))
    return art


def stage_screen(cx, cy, mark):
    """A small level-list television showing a mark: what happens to a stage."""
    return (rect(cx - 70, cy - 50, 140, 110, 18, "#000000", 'fill-opacity="0.25"')
            + rect(cx - 70, cy - 56, 140, 110, 18, "#FFD23F", stroke(4))
            + rect(cx - 56, cy - 44, 112, 80, 10, "#1F3F66", stroke(3))
            + path("M%g %g L%g %g M%g %g L%g %g" % (cx - 20, cy - 56, cx - 8, cy - 74, cx + 20, cy - 56, cx + 8, cy - 74),
                   "none", stroke(5))
            + mark(cx, cy - 4))


@picture("shop_key_use")
def shop_key_use():
    """What a key is for: a failed stage, a key, and the next stage open."""
    art = Art(560, 300)
    art.add(rect(8, 22, 544, 270, 40, "#000000", 'fill-opacity="0.18"'))
    art.add(rect(8, 14, 544, 270, 40, WHITE, 'fill-opacity="0.35" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="4"'))
    art.add(stage_screen(110, 150, lambda x, y: pg.cross(x, y, 52, "#FF6B6B")))
    art.add(pg.key(280, 118, 92))
    art.add(pg.arrow(280, 190, 70, "#7ED957", "right"))
    art.add(stage_screen(450, 150, lambda x, y: pg.play(x + 3, y, 46)))
    art.add(pg.lock(492, 86, 52, opened=True))
    art.add(sparkles([(36, 50, 12), (520, 250, 14), (250, 60, 9)], WHITE, 0.9))
    return art


@picture("store_coin_use")
def store_coin_use():
    """What coins are for: one restarts a paused round, ten carry an arcade run on."""
    art = Art(560, 300)
    art.add(rect(8, 22, 544, 270, 40, "#000000", 'fill-opacity="0.18"'))
    art.add(rect(8, 14, 544, 270, 40, WHITE, 'fill-opacity="0.35" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="4"'))
    art.add(rect(276, 44, 8, 210, 4, WHITE, 'fill-opacity="0.5"'))
    # one coin, a restart
    art.add(pg.coin(76, 150, 70), pg.arrow(150, 150, 50, "#7ED957", "right"))
    art.add(circle(214, 150, 46, "#FF9F43", stroke(4)), pg.restart(214, 150, 58))
    # a stack of coins, the arcade run goes on
    art.add(coin_stacks(360, 140), pg.arrow(430, 150, 50, "#7ED957", "right"))
    art.add(pg.joystick(496, 146, 84))
    art.add(sparkles([(36, 50, 12), (520, 256, 14), (300, 262, 9)], WHITE, 0.9))
    return art
