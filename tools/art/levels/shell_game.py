#!/usr/bin/env python3
"""Draws level 5's play art: the table, the egg, the countdown gauge and every
frame of the magician's sheets (opening, holds, looks, feints and swaps).

All magician sheets share one 400 x 600 canvas. The game shows it at scale 1.6
centred on (320, bottom + 440), so canvas x 75 / 200 / 325 land on the cup
places at screen x 120 / 320 / 520 and a resting cup's rim sits on the table
at bottom + 215, hiding the egg at bottom + 260. Each frame is one pose of the
three cups and the two floating gloves; cups travel on eased arcs (one over
the top, one in front) so that a swap reads as an exchange of places, while a
feint only leans the two cups together and back.

    python3 tools/art/levels/shell_game.py

writes plain SVG into assets/images/ and assets/sheets/level_5_*/; commit both.
"""
import math
import pathlib
import shutil

ROOT = pathlib.Path(__file__).resolve().parents[3]
IMAGES = ROOT / "assets" / "images"
SHEETS = ROOT / "assets" / "sheets"

INK = "#2B2B3A"
W, H = 400, 600
PLACE_X = (75, 200, 325)
CUP_REST_Y = 440  # rim line of a resting cup
CUP_HEIGHT = 94
LIFT = 70
REST_GLOVES = ((112, 318), (288, 318))
ARC_OVER = 62  # the cup going behind rises this much at mid-swap
ARC_FRONT = 18  # the cup coming to the front dips this much
MOVE_FRAMES = 10
TRANSFER_FRAMES = 3


def ease(t):
    return t * t * (3 - 2 * t)


def lerp(a, b, t):
    return a + (b - a) * t


class Pose:
    def __init__(self, cups=None, gloves=REST_GLOVES, look=0.0, mouth="smirk", lines=()):
        # cups: list of (x, y, tilt) in draw order (last is in front)
        self.cups = cups if cups is not None else [(x, CUP_REST_Y, 0) for x in PLACE_X]
        self.gloves = gloves
        self.look = look
        self.mouth = mouth
        self.lines = lines


def cup_svg(x, y, tilt):
    top = -CUP_HEIGHT
    body = f"M-42 0 L-31 {top} H31 L42 0 Z"
    return (
        f'<g transform="translate({x:.1f} {y:.1f}) rotate({tilt:.1f})">'
        f'<path d="{body}" fill="#FF6B6B" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M14 {top + 2} H29 L40 -2 H22 Z" fill="#E53935"/>'
        f'<path d="M-28 {top + 14} H-8" stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M-37 -30 H37" stroke="#FFFFFF" stroke-width="7"/>'
        f'<path d="M-47 0 H47" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M-33 {top} H33" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
        "</g>"
    )


def glove_svg(x, y):
    return (
        f'<g transform="translate({x:.1f} {y:.1f})" stroke="{INK}" stroke-linejoin="round">'
        '<rect x="-13" y="-36" width="26" height="14" rx="5" fill="#A55EEA" stroke-width="3"/>'
        '<path d="M-21 -22 C-25 2 -14 14 0 14 C14 14 25 2 21 -22 Z" fill="#FFFFFF" stroke-width="3"/>'
        '<path d="M-7 -20 V4 M7 -20 V4" fill="none" stroke-width="2" stroke-linecap="round"/>'
        '<path d="M10 -18 C16 -8 15 4 9 9" fill="none" stroke="#D9D9E6" stroke-width="4" stroke-linecap="round"/>'
        "</g>"
    )


MOUTHS = {
    "smirk": '<path d="M178 176 Q200 190 222 172" fill="none" stroke="{ink}" stroke-width="4" stroke-linecap="round"/>',
    "grin": '<path d="M174 170 Q200 204 226 170 Z" fill="#FFFFFF" stroke="{ink}" stroke-width="4" stroke-linejoin="round"/>',
    "oh": '<ellipse cx="200" cy="180" rx="9" ry="11" fill="#A86B4A" stroke="{ink}" stroke-width="4"/>',
}


def magician_svg(look, mouth):
    px = 9 * look
    parts = [
        # tail coat and shirt, ending at the table's back edge
        f'<path d="M118 369 Q120 240 200 226 Q280 240 282 369 Z" fill="#3D3D5C" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
        '<path d="M244 250 Q272 280 274 366 H256 Q254 300 236 262 Z" fill="#2F2F48"/>',
        f'<path d="M176 232 L200 300 L224 232 Q200 226 176 232 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
        f'<path d="M200 244 L182 232 V256 Z M200 244 L218 232 V256 Z" fill="#E53935" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
        f'<circle cx="200" cy="244" r="5" fill="#E53935" stroke="{INK}" stroke-width="3"/>',
        # head
        f'<circle cx="200" cy="150" r="62" fill="#F8C9A0" stroke="{INK}" stroke-width="4"/>',
        '<path d="M246 118 A62 62 0 0 1 214 210 A70 70 0 0 0 246 118 Z" fill="#E0A877"/>',
        '<ellipse cx="168" cy="120" rx="14" ry="9" fill="#FFFFFF" fill-opacity="0.3"/>',
        f'<ellipse cx="176" cy="146" rx="13" ry="15" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>',
        f'<ellipse cx="224" cy="146" rx="13" ry="15" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>',
        f'<circle cx="{176 + px:.1f}" cy="149" r="6" fill="{INK}"/>',
        f'<circle cx="{224 + px:.1f}" cy="149" r="6" fill="{INK}"/>',
        f'<circle cx="{178 + px:.1f}" cy="146" r="2" fill="#FFFFFF"/>',
        f'<circle cx="{226 + px:.1f}" cy="146" r="2" fill="#FFFFFF"/>',
        f'<path d="M184 164 Q170 158 160 166 M216 164 Q230 158 240 166" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>',
        '<circle cx="150" cy="172" r="9" fill="#FF7EB6" fill-opacity="0.5"/>',
        '<circle cx="250" cy="172" r="9" fill="#FF7EB6" fill-opacity="0.5"/>',
        MOUTHS[mouth].format(ink=INK),
        # top hat
        f'<path d="M128 98 Q200 76 272 98 L268 110 Q200 90 132 110 Z" fill="#2B2B3A" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
        f'<path d="M154 94 L160 24 H240 L246 94 Q200 84 154 94 Z" fill="#3D3D5C" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>',
        '<path d="M157 76 Q200 68 243 76 L245 90 Q200 80 155 90 Z" fill="#A55EEA"/>',
        '<path d="M168 36 V70" stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="6" stroke-linecap="round"/>',
    ]
    return "".join(parts)


def frame_svg(pose):
    body = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">']
    body.append(magician_svg(pose.look, pose.mouth))
    for x, y, tilt in pose.cups:
        body.append(cup_svg(x, y, tilt))
    for x1, y1, x2, y2 in pose.lines:
        body.append(
            f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="{INK}" stroke-opacity="0.55" stroke-width="3" stroke-linecap="round"/>'
        )
    for x, y in pose.gloves:
        body.append(glove_svg(x, y))
    body.append("</svg>\n")
    return "".join(body)


def glove_on(place, lifted=0.0, x=None):
    gx = PLACE_X[place] if x is None else x
    return (gx, CUP_REST_Y - CUP_HEIGHT - lifted + 6)


def rest_cups():
    return [(x, CUP_REST_Y, 0) for x in PLACE_X]


def write_sheet(name, poses):
    folder = SHEETS / name
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    for index, pose in enumerate(poses):
        (folder / f"{index}.svg").write_text(frame_svg(pose))


def held(a, b):
    return (glove_on(a), glove_on(b))


def hold_poses(a, b):
    poses = []
    for i in range(1, 6):
        t = ease(i / 5)
        gloves = tuple(
            (lerp(rest[0], target[0], t), lerp(rest[1], target[1], t) - 30 * math.sin(math.pi * t))
            for rest, target in zip(REST_GLOVES, held(a, b))
        )
        poses.append(Pose(gloves=gloves, look=(a + b) / 2 - 1))
    return poses


def look_poses(place):
    """A glove fetches the cup at `place`, lifts it to show what is under it,
    holds it up and puts it back."""
    side = 0 if place < 2 else 1
    rest = REST_GLOVES[side]
    other = REST_GLOVES[1 - side]
    on_cup = glove_on(place)
    timeline = []
    for i in range(1, 5):  # reach
        t = ease(i / 4)
        timeline.append((0.0, (lerp(rest[0], on_cup[0], t), lerp(rest[1], on_cup[1], t) - 24 * math.sin(math.pi * t))))
    for i in range(1, 4):  # lift, overshooting a little
        t = ease(i / 3)
        timeline.append((LIFT * t, None))
    timeline += [(LIFT + 6, None), (LIFT, None)] + [(LIFT, None)] * 5
    for i in range(1, 4):  # put down
        t = ease(i / 3)
        timeline.append((LIFT * (1 - t), None))
    for i in range(1, 4):  # glove goes home
        t = ease(i / 3)
        timeline.append((0.0, (lerp(on_cup[0], rest[0], t), lerp(on_cup[1], rest[1], t) - 24 * math.sin(math.pi * t))))
    poses = []
    for lifted, glove in timeline:
        if glove is None:
            glove = glove_on(place, lifted)
        cups = rest_cups()
        cups[place] = (PLACE_X[place], CUP_REST_Y - lifted, -8 * (lifted / LIFT) * (1 if place < 2 else -1))
        cups.append(cups.pop(place))
        gloves = (glove, other) if side == 0 else (other, glove)
        mouth = "grin" if lifted > LIFT / 2 else "smirk"
        poses.append(Pose(cups=cups, gloves=gloves, look=place - 1, mouth=mouth))
    return poses


def swap_pose(a, b, t, smear):
    """Cups at places a and b exchange places at progress t: the one from a
    arcs over the top, the one from b comes round in front."""
    e = ease(t)
    over = (lerp(PLACE_X[a], PLACE_X[b], e), CUP_REST_Y - ARC_OVER * math.sin(math.pi * e), 10 * math.sin(math.pi * e))
    front = (lerp(PLACE_X[b], PLACE_X[a], e), CUP_REST_Y + ARC_FRONT * math.sin(math.pi * e), -6 * math.sin(math.pi * e))
    still = [p for p in range(3) if p not in (a, b)][0]
    cups = [(PLACE_X[still], CUP_REST_Y, 0), over, front]
    gloves = ((over[0], over[1] - CUP_HEIGHT + 6), (front[0], front[1] - CUP_HEIGHT + 6))
    lines = ()
    if smear:
        d = 1 if PLACE_X[b] > PLACE_X[a] else -1
        lines = (
            (over[0] - d * 52, over[1] - 60, over[0] - d * 92, over[1] - 56),
            (over[0] - d * 50, over[1] - 30, over[0] - d * 80, over[1] - 28),
            (front[0] + d * 52, front[1] - 56, front[0] + d * 92, front[1] - 52),
            (front[0] + d * 50, front[1] - 26, front[0] + d * 80, front[1] - 24),
        )
    return Pose(cups=cups, gloves=gloves, look=(PLACE_X[b] - PLACE_X[a]) / 250 * (1 - 2 * abs(e - 0.5)), mouth="oh" if smear else "smirk", lines=lines)


def swap_poses(a, b, transfer=None):
    frames = MOVE_FRAMES - (TRANSFER_FRAMES if transfer else 0)
    poses = [swap_pose(a, b, i / frames, smear=0.3 < i / frames < 0.7) for i in range(1, frames + 1)]
    if transfer:
        start, end = transfer
        keep = b if start == a else a
        for i in range(1, TRANSFER_FRAMES + 1):
            t = ease(i / TRANSFER_FRAMES)
            moving = glove_on(start)
            target = glove_on(end)
            glove = (lerp(moving[0], target[0], t), moving[1] - 40 * math.sin(math.pi * t))
            poses.append(Pose(gloves=(glove, glove_on(keep)), look=(end - start) / 2))
    return poses


def feint_poses(a, b):
    """Both cups hop and lean towards each other a third of the way, then go
    back to their own places: nothing changes place."""
    poses = []
    for i in range(1, MOVE_FRAMES + 1):
        s = math.sin(math.pi * i / MOVE_FRAMES)
        reach = (PLACE_X[b] - PLACE_X[a]) * 0.22 * s
        ca = (PLACE_X[a] + reach, CUP_REST_Y - 26 * s, 9 * s)
        cb = (PLACE_X[b] - reach, CUP_REST_Y - 26 * s, -9 * s)
        still = [p for p in range(3) if p not in (a, b)][0]
        cups = [(PLACE_X[still], CUP_REST_Y, 0), ca, cb]
        gloves = ((ca[0], ca[1] - CUP_HEIGHT + 6), (cb[0], cb[1] - CUP_HEIGHT + 6))
        poses.append(Pose(cups=cups, gloves=gloves, look=0, mouth="grin" if s > 0.6 else "smirk"))
    return poses


def start_poses():
    """The opening: a bow with both gloves sweeping up in a flourish, then back
    to the resting pose (frame 0 and the last frame are the rest pose)."""
    poses = [Pose()]
    for i in range(1, 19):
        s = math.sin(math.pi * i / 19)
        left = (REST_GLOVES[0][0] - 60 * s, REST_GLOVES[0][1] - 150 * s)
        right = (REST_GLOVES[1][0] + 60 * s, REST_GLOVES[1][1] - 150 * s)
        poses.append(Pose(gloves=(left, right), look=math.sin(2 * math.pi * i / 19), mouth="grin" if s > 0.4 else "smirk"))
    poses.append(Pose())
    return poses


def countdown_svg(left):
    """A round stopwatch whose coloured wedge empties clockwise; left in 0..1.
    The watch sits at the left end of a wide canvas: the game centres the
    canvas over the magician, so the watch hangs over the curtain beside his
    hat instead of over it. Shown at twice its size and parked 100 points
    above the top edge between rounds, it keeps within 48 rows below the
    canvas's middle so no part of it peeks in."""
    cx, cy, r = 60, 58, 40
    colour = "#7ED957" if left > 0.5 else ("#FFD23F" if left > 0.2 else "#FF6B6B")
    shade = "#4CAF50" if left > 0.5 else ("#F5A623" if left > 0.2 else "#E53935")
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="320" height="120" viewBox="0 0 320 120">',
        f'<rect x="{cx - 10}" y="{cy - r - 18}" width="20" height="12" rx="4" fill="#F3DFC1" stroke="{INK}" stroke-width="3"/>',
        f'<path d="M{cx + 30} {cy - 38} l10 -8 6 7 -9 9 Z" fill="#F3DFC1" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{r + 8}" fill="#FFF4E0" stroke="{INK}" stroke-width="4"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#F3DFC1"/>',
    ]
    if left >= 0.999:
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}"/>')
    elif left > 0.001:
        angle = 2 * math.pi * (1 - left)
        x = cx + r * math.sin(angle)
        y = cy - r * math.cos(angle)
        large = 1 if left > 0.5 else 0
        parts.append(f'<path d="M{cx} {cy} L{x:.2f} {y:.2f} A{r} {r} 0 {large} 1 {cx} {cy - r} Z" fill="{colour}"/>')
    if left > 0.001:
        parts.append(
            f'<path d="M{cx + 10} {cy + r - 6} A{r - 4} {r - 4} 0 0 0 {cx + r - 6} {cy + 10}" fill="none" stroke="{shade}" stroke-opacity="0.6" stroke-width="5"/>'
        )
    parts += [
        f'<path d="M{cx - 30} {cy - 22} A36 36 0 0 1 {cx - 12} {cy - 36}" fill="none" stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="6" stroke-linecap="round"/>',
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{INK}" stroke-width="2"/>',
        f'<circle cx="{cx}" cy="{cy}" r="6" fill="{INK}"/>',
        "</svg>\n",
    ]
    return "".join(parts)


def write_countdown(frames=60):
    folder = SHEETS / "level_5_countdown"
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    for i in range(frames):
        (folder / f"{i}.svg").write_text(countdown_svg(1 - i / (frames - 1)))


BOARD = f"""<svg xmlns="http://www.w3.org/2000/svg" width="640" height="190" viewBox="0 0 640 190">
  <!-- The magician's table: back edge at row 10, front edge at row 145. -->
  <path d="M40 10 H600 L636 145 H4 Z" fill="#C0392B" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M520 10 H600 L636 145 H560 Z" fill="#992D22"/>
  <path d="M60 22 H300" stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="6" stroke-linecap="round"/>
  <path d="M40 10 H600 L636 145 H4 Z" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M4 145 H636 V176 Q320 194 4 176 Z" fill="#FFD23F" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M480 147 H634 V176 Q560 186 480 184 Z" fill="#F5A623"/>
  <path d="M4 145 H636 V176 Q320 194 4 176 Z" fill="none" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <g fill="#FFF4E0" stroke="{INK}" stroke-width="2" stroke-linejoin="round">
    <path d="M110 160 l4 7 8 1 -6 5 2 8 -8 -4 -8 4 2 -8 -6 -5 8 -1 z"/>
    <path d="M320 162 l4 7 8 1 -6 5 2 8 -8 -4 -8 4 2 -8 -6 -5 8 -1 z"/>
    <path d="M530 160 l4 7 8 1 -6 5 2 8 -8 -4 -8 4 2 -8 -6 -5 8 -1 z"/>
  </g>
</svg>
"""

EGG = f"""<svg xmlns="http://www.w3.org/2000/svg" width="56" height="70" viewBox="0 0 56 70">
  <path d="M28 3 C48 3 54 34 52 46 C50 60 40 67 28 67 C16 67 6 60 4 46 C2 34 8 3 28 3 Z" fill="#FFF4E0" stroke="{INK}" stroke-width="3"/>
  <path d="M40 18 C50 34 50 54 34 63 C44 62 50 54 50 44 C50 34 46 24 40 18 Z" fill="#F3DFC1"/>
  <ellipse cx="19" cy="22" rx="6" ry="9" fill="#FFFFFF" fill-opacity="0.7" transform="rotate(20 19 22)"/>
</svg>
"""

TRANSFERS = {
    "0_1_0-2": (0, 1, (0, 2)),
    "0_1_1-2": (0, 1, (1, 2)),
    "0_1": (0, 1, None),
    "0_2_0-1": (0, 2, (0, 1)),
    "0_2_2-1": (0, 2, (2, 1)),
    "0_2": (0, 2, None),
    "1_2_1-0": (1, 2, (1, 0)),
    "1_2_2-0": (1, 2, (2, 0)),
    "1_2": (1, 2, None),
}


def main():
    (IMAGES / "level_5_board.svg").write_text(BOARD)
    (IMAGES / "level_5_egg.svg").write_text(EGG)
    write_sheet("level_5_start", start_poses())
    for a, b in ((0, 1), (0, 2), (1, 2)):
        write_sheet(f"level_5_hold_{a}_{b}", hold_poses(a, b))
        write_sheet(f"level_5_noswap_{a}_{b}", feint_poses(a, b))
    for place, word in enumerate(("left", "middle", "right")):
        write_sheet(f"level_5_look_{word}", look_poses(place))
    for suffix, (a, b, transfer) in TRANSFERS.items():
        write_sheet(f"level_5_swap_{suffix}", swap_poses(a, b, transfer))
    write_countdown()


if __name__ == "__main__":
    main()
