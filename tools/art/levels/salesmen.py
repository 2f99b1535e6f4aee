#!/usr/bin/env python3
"""Draws level 20's play art: the homeowner in boxing gloves who pops out of
the front door and punches to the left or right, and the grinning salesman
with his briefcase who walks up the pavement, is punched away in a puff or
walks off pleased when he gets through.

The homeowner's sheets share one 280 x 300 canvas centred on (320, bottom +
400), the feet on the doorstep (bottom + 336, canvas row 214). The salesman's
share one 400 x 240 canvas centred on his x and bottom + 370, the feet on the
pavement (bottom + 312, row 178), his body in the middle columns; he faces
right, and the game mirrors the one coming from the right. Knocked back, he
flies to the left inside his canvas, so the punch reads as a throw.

    python3 tools/art/levels/salesmen.py

writes plain SVG into assets/sheets/level_20_*/; commit both.
"""
import math

from svgfiles import HIGHLIGHT, INK, svg, write_sheet

SKIN, SKIN_SHADE = "#F8C9A0", "#E0A877"
GLOVE, GLOVE_DARK = "#E53935", "#B52A27"
ROBE, ROBE_DARK = "#7ED957", "#4CAF50"
SUIT, SUIT_DARK = "#5A6A8C", "#44506B"
TIE = "#FF9F43"

P_W, P_H, P_FEET = 280, 300, 214
S_W, S_H, S_FEET = 400, 240, 178


def stroke_path(d, colour, width):
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + 7}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')


def eyes(cx, cy, look=(0, 0), kind="open", gap=13, size=7):
    out = []
    for s in (-1, 1):
        ex = cx + s * gap
        if kind == "dizzy":
            out.append(f'<path d="M{ex - 6} {cy - 6} L{ex + 6} {cy + 6} M{ex + 6} {cy - 6} L{ex - 6} {cy + 6}" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>')
        elif kind == "shut":
            out.append(f'<path d="M{ex - 7} {cy + 1} Q {ex} {cy - 7} {ex + 7} {cy + 1}" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>')
        else:
            out.append(f'<ellipse cx="{ex}" cy="{cy}" rx="{size}" ry="{size + 1}" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/>')
            out.append(f'<circle cx="{ex + look[0]:.1f}" cy="{cy + look[1]:.1f}" r="{size * 0.5:.1f}" fill="{INK}"/>')
            out.append(f'<circle cx="{ex + look[0] - 1:.1f}" cy="{cy + look[1] - 1.5:.1f}" r="1.3" fill="#FFFFFF"/>')
    return "".join(out)


def glove(x, y, r=19, angle=0):
    return (f'<g transform="rotate({angle} {x:.1f} {y:.1f})">'
            f'<rect x="{x - 11:.1f}" y="{y + r - 8:.1f}" width="22" height="14" rx="4" fill="#FFF4E0" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{GLOVE}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M{x + r * 0.7:.1f} {y + r * 0.1:.1f} A {r} {r} 0 0 1 {x - r * 0.2:.1f} {y + r * 0.95:.1f} A {r * 0.8} {r * 0.8} 0 0 0 {x + r * 0.7:.1f} {y + r * 0.1:.1f} Z" fill="{GLOVE_DARK}"/>'
            f'<ellipse cx="{x - r * 0.35:.1f}" cy="{y - r * 0.4:.1f}" rx="{r * 0.35:.1f}" ry="{r * 0.22:.1f}" {HIGHLIGHT}/></g>')


def smear(x0, y, x1):
    return "".join(f'<path d="M{x0:.1f} {y + dy} L{x1:.1f} {y + dy}" stroke="#FFFFFF" stroke-width="{w}" stroke-opacity="0.8" stroke-linecap="round"/>'
                   for dy, w in ((-14, 4), (0, 6), (14, 4)))


def homeowner(left=(-34, -4), right=(34, -4), lean=0.0, squash=1.0, lift=0.0, face="grit", brows=True, extra=""):
    """The homeowner centred on column 140, feet at row P_FEET; gloves at
    offsets from the chest; lean tilts the body (degrees), squash scales it
    up and down from the feet."""
    cx, chest = 140, P_FEET - 78
    legs = (f'<rect x="{cx - 30}" y="{P_FEET - 40}" width="22" height="40" rx="8" fill="#3F5A8C" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="{cx + 8}" y="{P_FEET - 40}" width="22" height="40" rx="8" fill="#3F5A8C" stroke="{INK}" stroke-width="4"/>'
            f'<ellipse cx="{cx - 22}" cy="{P_FEET - 2}" rx="17" ry="8" fill="#FF7EB6" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="{cx + 22}" cy="{P_FEET - 2}" rx="17" ry="8" fill="#FF7EB6" stroke="{INK}" stroke-width="3"/>')
    body = (f'<path d="M{cx - 42} {P_FEET - 30} C {cx - 46} {chest - 10}, {cx - 30} {chest - 28}, {cx} {chest - 30} '
            f'C {cx + 30} {chest - 28}, {cx + 46} {chest - 10}, {cx + 42} {P_FEET - 30} Z" fill="{ROBE}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M{cx + 20} {chest - 24} C {cx + 40} {chest - 4}, {cx + 42} {P_FEET - 50}, {cx + 40} {P_FEET - 32} L{cx + 22} {P_FEET - 32} Z" fill="{ROBE_DARK}"/>'
            f'<path d="M{cx - 14} {chest - 28} L{cx} {chest - 4} L{cx + 14} {chest - 28}" fill="#FFF4E0" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<rect x="{cx - 42}" y="{P_FEET - 58}" width="84" height="10" fill="{ROBE_DARK}" stroke="{INK}" stroke-width="3"/>')
    hy = chest - 72
    mouths = {
        "grit": f'<path d="M{cx - 12} {hy + 22} H{cx + 12} V{hy + 30} H{cx - 12} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
        "shout": f'<ellipse cx="{cx}" cy="{hy + 26}" rx="11" ry="9" fill="#C0392B" stroke="{INK}" stroke-width="3"/>',
        "smile": f'<path d="M{cx - 13} {hy + 20} Q {cx} {hy + 34} {cx + 13} {hy + 20} Z" fill="#C0392B" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
        "ow": f'<path d="M{cx - 12} {hy + 28} Q {cx - 6} {hy + 20} {cx} {hy + 28} Q {cx + 6} {hy + 20} {cx + 12} {hy + 28}" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>',
    }
    eye_kind = {"ow": "dizzy", "smile": "shut"}.get(face, "open")
    head = (f'<circle cx="{cx}" cy="{hy}" r="44" fill="{SKIN}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M{cx + 30} {hy + 26} A 44 44 0 0 1 {cx - 18} {hy + 40} A 40 40 0 0 0 {cx + 30} {hy + 26} Z" fill="{SKIN_SHADE}" fill-opacity="0.8"/>'
            f'<path d="M{cx - 44} {hy - 8} C {cx - 46} {hy - 56}, {cx + 46} {hy - 56}, {cx + 44} {hy - 8} C {cx + 30} {hy - 26}, {cx - 30} {hy - 26}, {cx - 44} {hy - 8} Z" fill="{INK}"/>'
            f'<rect x="{cx - 46}" y="{hy - 24}" width="92" height="12" rx="6" fill="#FFD23F" stroke="{INK}" stroke-width="3"/>'
            f'<ellipse cx="{cx - 20}" cy="{hy - 6}" rx="9" ry="5" {HIGHLIGHT}/>'
            + eyes(cx, hy + 4, kind=eye_kind)
            + (f'<path d="M{cx - 24} {hy - 10} L{cx - 6} {hy - 4} M{cx + 24} {hy - 10} L{cx + 6} {hy - 4}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>' if brows and face in ("grit", "shout") else "")
            + mouths[face])
    arms = ""
    for side, (gx, gy) in ((-1, left), (1, right)):
        shoulder = (cx + side * 34, chest - 12)
        target = (cx + gx, chest + gy)
        elbow = ((shoulder[0] + target[0]) / 2 + side * 6, max(shoulder[1], target[1]) + 10)
        arms += stroke_path(f"M{shoulder[0]:.1f} {shoulder[1]:.1f} Q {elbow[0]:.1f} {elbow[1]:.1f} {target[0]:.1f} {target[1]:.1f}", SKIN, 10)
        arms += glove(*target)
    figure = legs + body + head + arms + extra
    return (f'<g transform="translate(0 {-lift:.1f}) rotate({lean} {cx} {P_FEET}) translate({cx} {P_FEET}) scale({2 - squash:.3f} {squash:.3f}) translate({-cx} {-P_FEET})">'
            f'{figure}</g>')


def shadow(width=120):
    return f'<ellipse cx="140" cy="{P_FEET + 2}" rx="{width / 2}" ry="9" fill="#000000" fill-opacity="0.18"/>'


def player_svg(body, note):
    return svg(P_W, P_H, shadow() + body, note)


def dizzy_stars(cx, cy, turn):
    out = []
    for k in range(3):
        a = math.radians(turn + k * 120)
        out.append(star(cx + 40 * math.cos(a), cy + 12 * math.sin(a), 9))
    return "".join(out)


def star(x, y, r, fill="#FFD23F"):
    points = " ".join(f"{x + (r if k % 2 == 0 else r * 0.45) * math.cos(math.radians(k * 36 - 90)):.1f},"
                      f"{y + (r if k % 2 == 0 else r * 0.45) * math.sin(math.radians(k * 36 - 90)):.1f}" for k in range(10))
    return f'<polygon points="{points}" fill="{fill}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'


def player_frames():
    frames = []
    # Coming on: pops up out of the doorway with a squash, then the gloves bump.
    pops = [(0.35, 60), (0.7, 40), (1.15, 18), (1.25, 6), (0.8, 0), (1.1, 0), (0.95, 0), (1.0, 0)]
    for i, (squash, lift) in enumerate(pops):
        frames.append(player_svg(homeowner(squash=squash, lift=lift, face="shout"), f"Coming on, frame {i}."))
    bump = [(-16, -10), (-8, -14), (-30, -4)]
    for i, gx in enumerate(bump):
        spark = star(140, 136 - 16, 14, "#FFFFFF") if i == 1 else ""
        frames.append(player_svg(homeowner(left=(gx[0], gx[1]), right=(-gx[0], gx[1]), face="grit", extra=spark),
                                 f"Coming on: the gloves bump, frame {8 + i}."))
    # Waiting: a small breath with the guard up.
    frames.append(player_svg(homeowner(face="grit"), "Waiting, frame 11."))
    frames.append(player_svg(homeowner(left=(-34, -8), right=(34, -8), squash=0.98, face="grit"), "Waiting, frame 12."))
    # Strikes: the punch at full stretch with a smear, then the settle.
    for side in (-1, 1):
        reach = (side * 128, -6)
        guard = (-side * 30, -10)
        arms = dict(left=reach if side < 0 else guard, right=reach if side > 0 else guard)
        frames.append(player_svg(smear(140 + side * 40, 130, 140 + side * 100) + homeowner(lean=side * 6, face="shout", **arms),
                                 f"Punch {'left' if side < 0 else 'right'}."))
        settle = dict(left=(side * 60 if side < 0 else -32, -6), right=(side * 60 if side > 0 else 32, -6))
        frames.append(player_svg(homeowner(lean=side * 2, face="grit", **settle), "The punch pulls back."))
    return frames


def miss_frames(side):
    # Reached from `side` (-1 left): pushed off balance away from it, dizzy.
    frames = []
    for i, lean in enumerate((-side * 8, -side * 12)):
        extra = dizzy_stars(140, 20, i * 60)
        frames.append(player_svg(homeowner(left=(-22, 10), right=(22, 10), lean=lean, face="ow", extra=extra),
                                 f"Reached from the {'left' if side < 0 else 'right'}, frame {i}."))
    return frames


def start_frames():
    # The front door bursts: a ring of dust puffs swells and fades with stars.
    frames = []
    for i in range(17):
        t = i / 16
        out = []
        ring = 30 + 120 * (1 - (1 - t) ** 2)
        alpha = max(0.0, 1 - t ** 1.5)
        for k in range(9):
            a = math.radians(k * 40 + 10)
            r = 26 * (1 - 0.6 * t) + 6
            out.append(f'<circle cx="{160 + ring * math.cos(a):.1f}" cy="{110 + ring * 0.45 * math.sin(a):.1f}" r="{r:.1f}" fill="#FFF4E0" stroke="#C9B79F" stroke-width="3"/>')
        if i < 12:
            for k in range(5):
                a = math.radians(k * 72 + i * 25)
                out.append(star(160 + ring * 0.8 * math.cos(a), 110 + ring * 0.5 * math.sin(a) - 20 * t, 10 * (1 - t) + 4))
        frames.append(svg(320, 220, f'<g opacity="{alpha:.2f}">{"".join(out)}</g>', f"Opening puff, frame {i}."))
    return frames


def salesman(step=0.0, cx=200, angle=0.0, scale=1.0, face="grin", case="side", facing=1, alpha=1.0, extra=""):
    """The salesman facing right (facing -1: left), centred on column cx with
    his feet on row S_FEET; step swings the legs (-1..1)."""
    f = facing
    legs = ""
    for s, phase in ((-1, step), (1, -step)):
        hip = (cx + s * 8, S_FEET - 50)
        foot = (cx + s * 8 + 18 * phase * f, S_FEET - 6 - max(0.0, phase) * 8)
        legs += stroke_path(f"M{hip[0]:.1f} {hip[1]:.1f} L{foot[0]:.1f} {foot[1]:.1f}", SUIT_DARK, 13)
        legs += f'<ellipse cx="{foot[0] + 6 * f:.1f}" cy="{foot[1] + 3:.1f}" rx="13" ry="6" fill="{INK}"/>'
    body = (f'<path d="M{cx - 30} {S_FEET - 46} C {cx - 34} {S_FEET - 100}, {cx - 20} {S_FEET - 112}, {cx} {S_FEET - 112} '
            f'C {cx + 20} {S_FEET - 112}, {cx + 34} {S_FEET - 100}, {cx + 30} {S_FEET - 46} Z" fill="{SUIT}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M{cx - 10} {S_FEET - 110} L{cx} {S_FEET - 92} L{cx + 10} {S_FEET - 110} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/>'
            f'<path d="M{cx} {S_FEET - 98} L{cx - 6} {S_FEET - 70} L{cx} {S_FEET - 62} L{cx + 6} {S_FEET - 70} Z" fill="{TIE}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>')
    hx, hy = cx + 4 * f, S_FEET - 146
    mouths = {
        "grin": f'<path d="M{hx - 4 * f - 12} {hy + 12} Q {hx + 6 * f} {hy + 30} {hx + 16 * f} {hy + 8} Z" fill="#FFFFFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
        "ouch": f'<ellipse cx="{hx + 6 * f}" cy="{hy + 18}" rx="8" ry="10" fill="#C0392B" stroke="{INK}" stroke-width="3"/>',
    }
    head = (f'<circle cx="{hx}" cy="{hy}" r="38" fill="{SKIN}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M{hx + 26} {hy + 22} A 38 38 0 0 1 {hx - 16} {hy + 34} A 34 34 0 0 0 {hx + 26} {hy + 22} Z" fill="{SKIN_SHADE}" fill-opacity="0.8"/>'
            f'<path d="M{hx - 40} {hy - 18} H{hx + 40} L{hx + 30} {hy - 26} H{hx - 30} Z" fill="{INK}"/>'
            f'<rect x="{hx - 26}" y="{hy - 56}" width="52" height="34" rx="6" fill="{SUIT_DARK}" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="{hx - 26}" y="{hy - 32}" width="52" height="8" fill="#FF6B6B"/>'
            f'<path d="M{hx + 6 * f - 14} {hy + 2} q 14 -8 28 0" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
            + eyes(hx + 8 * f, hy - 4, (3 * f, 0), "dizzy" if face == "ouch" else "open", gap=11, size=6)
            + mouths[face])
    if case == "side":
        hand = (cx - 14 * f, S_FEET - 62)
        briefcase = (f'<rect x="{hand[0] - 20:.1f}" y="{hand[1]:.1f}" width="40" height="30" rx="5" fill="#8B5E3C" stroke="{INK}" stroke-width="3.5"/>'
                     f'<path d="M{hand[0] - 8:.1f} {hand[1]:.1f} v-6 h16 v6" fill="none" stroke="{INK}" stroke-width="3"/>')
        arm = stroke_path(f"M{cx - 20 * f} {S_FEET - 102} L{hand[0]:.1f} {hand[1]:.1f}", SUIT, 10)
        front = stroke_path(f"M{cx + 20 * f} {S_FEET - 102} Q {cx + 30 * f} {S_FEET - 80} {cx + 16 * f} {S_FEET - 66}", SUIT, 10)
        arms = arm + briefcase + front
    else:
        # Holding a brochure out at the door.
        px = cx + 64 * f
        arms = (stroke_path(f"M{cx + 20 * f} {S_FEET - 100} L{px:.1f} {S_FEET - 104}", SUIT, 10)
                + f'<rect x="{px - 16:.1f}" y="{S_FEET - 128}" width="32" height="40" rx="3" transform="rotate({-10 * f} {px} {S_FEET - 108})" fill="#FFF4E0" stroke="{INK}" stroke-width="3"/>'
                + f'<rect x="{px - 10:.1f}" y="{S_FEET - 120}" width="20" height="12" fill="#FF9F43"/>'
                + stroke_path(f"M{cx - 20 * f} {S_FEET - 100} L{cx - 16 * f} {S_FEET - 66}", SUIT, 10))
    figure = legs + body + arms + head + extra
    return (f'<g opacity="{alpha:.2f}" transform="translate({cx} {S_FEET}) rotate({angle}) scale({scale}) translate({-cx} {-S_FEET})">'
            f'{figure}</g>')


def saler_svg(body, note, ground=True, cx=200):
    ground_shadow = f'<ellipse cx="{cx}" cy="{S_FEET + 2}" rx="46" ry="8" fill="#000000" fill-opacity="0.18"/>' if ground else ""
    return svg(S_W, S_H, ground_shadow + body, note)


def puff(cx, cy, size, alpha):
    return "".join(f'<circle cx="{cx + dx * size:.1f}" cy="{cy + dy * size:.1f}" r="{r * size:.1f}" fill="#FFF4E0" fill-opacity="{alpha}" stroke="#C9B79F" stroke-width="3"/>'
                   for dx, dy, r in ((0, 0, 22), (-22, 6, 16), (22, 8, 17), (-8, -16, 15), (14, -14, 13)))


def saler_frames():
    frames = [saler_svg(salesman(step=s), f"Walking in, frame {i}.") for i, s in enumerate((-1.0, 0.0, 1.0))]
    frames.append(saler_svg(salesman(case="brochure"), "At the door with a brochure."))
    # Punched: recoils with stars, flies off to the left, gone in a puff.
    frames.append(saler_svg(salesman(cx=170, angle=-18, face="ouch", case="side", extra=star(250, 40, 14) + star(210, 20, 10)),
                            "Punched, frame 0.", cx=170))
    frames.append(saler_svg(salesman(cx=110, angle=-55, scale=0.8, face="ouch", alpha=0.85,
                                     extra=smear(130, 100, 230)), "Punched, frame 1.", ground=False))
    frames.append(saler_svg(puff(70, 130, 1.0, 0.9) + star(40, 90, 9) + star(110, 96, 8), "Punched, frame 2.", ground=False))
    # Walking off pleased, facing left.
    for i in range(6):
        step = math.sin(i / 6 * math.pi * 2)
        frames.append(saler_svg(salesman(step=step, facing=-1, case="side"), f"Walking off, frame {i}."))
    return frames


def main():
    write_sheet("level_20_start", start_frames())
    write_sheet("level_20_player", player_frames())
    write_sheet("level_20_left_miss", miss_frames(-1))
    write_sheet("level_20_right_miss", miss_frames(1))
    write_sheet("level_20_saler", saler_frames())


if __name__ == "__main__":
    main()
