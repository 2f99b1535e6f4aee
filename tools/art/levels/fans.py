#!/usr/bin/env python3
"""Draws level 18's play art: the star on the right (standing, posing for a
photo, signing, shaking hands, hit) and the fan who walks in from the left
wanting one of three things, each told by a big prop: a camera (photo), a
notebook and pen (autograph) or an open hand held out (handshake).

The star's poses share one 240 x 960 canvas centred on (527, bottom + 700),
the figure standing in its lowest 400 rows; the fan's share one 140 x 490
canvas shown at scale 1.8 centred on (370, bottom + 670) while it waits, the
figure in its lowest 170 rows. So both stand on the carpet about 225 above
the bottom, clear of the heads-up display on a short 3:4 screen. The camera's
flash is a child of the fan at (130, 138) from the canvas's bottom left, so
the camera is held up at the right of the figure there. The fan faces right,
towards the star; walking off, the game mirrors it.

    python3 tools/art/levels/fans.py

writes plain SVG into assets/images/ and assets/sheets/level_18_*/; commit both.
"""
import math

from svgfiles import HIGHLIGHT, INK, svg, write_image, write_sheet

SKIN, SKIN_SHADE = "#F8C9A0", "#E0A877"


def limb(points, colour, width):
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width + 6}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')


def hand(x, y, r=7):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{SKIN}" stroke="{INK}" stroke-width="3"/>'


def eyes(cx, cy, look=(2, 0), closed=False, gap=12, size=6):
    if closed:
        return "".join(f'<path d="M{cx + s * gap - size:.1f} {cy:.1f} Q {cx + s * gap:.1f} {cy + 5:.1f} {cx + s * gap + size:.1f} {cy:.1f}" '
                       f'fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>' for s in (-1, 1))
    out = []
    for s in (-1, 1):
        ex = cx + s * gap
        out.append(f'<ellipse cx="{ex:.1f}" cy="{cy:.1f}" rx="{size}" ry="{size + 1}" fill="#FFFFFF" stroke="{INK}" stroke-width="2.5"/>')
        out.append(f'<circle cx="{ex + look[0]:.1f}" cy="{cy + look[1]:.1f}" r="{size * 0.5:.1f}" fill="{INK}"/>')
        out.append(f'<circle cx="{ex + look[0] - 1:.1f}" cy="{cy + look[1] - 1.5:.1f}" r="1.2" fill="#FFFFFF"/>')
    return "".join(out)


def mouth(cx, cy, kind, width=12):
    if kind == "smile":
        return f'<path d="M{cx - width:.1f} {cy:.1f} Q {cx:.1f} {cy + width * 0.9:.1f} {cx + width:.1f} {cy:.1f} Z" fill="#C0392B" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
    if kind == "grin":
        return f'<path d="M{cx - width:.1f} {cy:.1f} Q {cx:.1f} {cy + width:.1f} {cx + width:.1f} {cy:.1f}" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
    if kind == "o":
        return f'<ellipse cx="{cx:.1f}" cy="{cy + 3:.1f}" rx="{width * 0.4:.1f}" ry="{width * 0.55:.1f}" fill="#C0392B" stroke="{INK}" stroke-width="3"/>'
    if kind == "angry":
        return f'<path d="M{cx - width:.1f} {cy + 6:.1f} Q {cx:.1f} {cy - 4:.1f} {cx + width:.1f} {cy + 6:.1f}" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
    return ""


# --- the fan ---

FAN_W, FAN_H = 140, 170  # the figure; the canvas is taller
FAN_CANVAS_H = 490
CAMERA = (124, 40)  # its top edge is the flash point (130, 138 from the bottom)
SHIRT, SHIRT_DARK = "#26C6DA", "#1A9AAB"
PANTS = "#3F5A8C"


def fan_figure(leg_phase=0.0, bob=0.0, arms="", face="smile", brows=None, look=(2, 0), closed=False, props_front=""):
    # Body parts in the canvas's own coordinates (y down); the head is about
    # 40 % of the figure.
    y0 = bob
    legs = []
    for side, phase in ((-1, leg_phase), (1, -leg_phase)):
        hip = (56 + side * 9, 120 + y0)
        foot = (56 + side * 9 + 14 * phase, 162 + y0 - max(0.0, -phase) * 6)
        legs.append(limb([hip, foot], PANTS, 12))
        legs.append(f'<ellipse cx="{foot[0] + 5:.1f}" cy="{foot[1] + 2:.1f}" rx="11" ry="6" fill="#FF7EB6" stroke="{INK}" stroke-width="3"/>')
    body = (f'<path d="M34 {122 + y0} C 32 96, 38 80, 56 78 C 74 80, 80 96, 78 {122 + y0} Z" fill="{SHIRT}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M66 84 C 76 90, 78 106, 76 {120 + y0} L66 {120 + y0} Z" fill="{SHIRT_DARK}"/>'
            f'<path d="M56 {92 + y0 * 0.5} l4 8 9 1 -7 6 2 9 -8 -5 -8 5 2 -9 -7 -6 9 -1 z" fill="#FFD23F" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>')
    hy = 46 + y0
    head = (f'<circle cx="58" cy="{hy:.1f}" r="34" fill="{SKIN}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M84 {hy + 10:.1f} A 34 34 0 0 1 40 {hy + 28:.1f} A 30 30 0 0 0 84 {hy + 10:.1f} Z" fill="{SKIN_SHADE}" fill-opacity="0.7"/>'
            f'<path d="M26 {hy - 6:.1f} C 24 {hy - 40:.1f}, 88 {hy - 46:.1f}, 92 {hy - 10:.1f} C 80 {hy - 22:.1f}, 60 {hy - 20:.1f}, 50 {hy - 28:.1f} C 44 {hy - 18:.1f}, 34 {hy - 14:.1f}, 26 {hy - 6:.1f} Z" fill="#8B5E3C" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
            f'<ellipse cx="44" cy="{hy - 14:.1f}" rx="8" ry="5" {HIGHLIGHT}/>'
            + eyes(66, hy + 2, look, closed, gap=11, size=6)
            + f'<circle cx="50" cy="{hy + 16:.1f}" r="5" fill="#FF7EB6" fill-opacity="0.5"/><circle cx="84" cy="{hy + 14:.1f}" r="4" fill="#FF7EB6" fill-opacity="0.5"/>'
            + mouth(68, hy + 16, face, 9))
    if brows == "angry":
        head += (f'<path d="M52 {hy - 10:.1f} L62 {hy - 5:.1f}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
                 f'<path d="M82 {hy - 10:.1f} L72 {hy - 5:.1f}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    return "".join(legs) + body + head + arms + props_front


def camera(x, y, flash=False):
    glow = f'<circle cx="{x + 6}" cy="{y - 12}" r="6" fill="#FFFFFF" stroke="{INK}" stroke-width="2"/>' if flash else ""
    return (f'<rect x="{x - 18}" y="{y - 4}" width="34" height="24" rx="5" fill="#4A5068" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="{x + 2}" y="{y - 9}" width="10" height="6" rx="2" fill="#4A5068" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="{x + 4}" cy="{y + 8}" r="7" fill="#26C6DA" stroke="{INK}" stroke-width="2.5"/>'
            f'<circle cx="{x + 2}" cy="{y + 6}" r="2" fill="#FFFFFF"/>' + glow)


def notebook(x, y, signed=False):
    scribble = (f'<path d="M{x - 8} {y + 4} q 4 -8 8 0 t 8 0" fill="none" stroke="#3FA7E0" stroke-width="2.5" stroke-linecap="round"/>'
                if signed else "")
    return (f'<rect x="{x - 16}" y="{y - 12}" width="32" height="26" rx="3" transform="rotate(-10 {x} {y})" fill="#FFF4E0" stroke="{INK}" stroke-width="3"/>'
            f'<path d="M{x - 10} {y - 4} H{x + 8}" stroke="#F3DFC1" stroke-width="2"/>' + scribble)


def pen(x, y, angle=-40):
    return (f'<g transform="rotate({angle} {x} {y})"><rect x="{x - 3}" y="{y - 22}" width="6" height="22" rx="2" fill="#FF6B6B" stroke="{INK}" stroke-width="2.5"/>'
            f'<path d="M{x - 3} {y} L{x} {y + 6} L{x + 3} {y} Z" fill="{INK}"/></g>')


def arm_pair(left_hand, right_hand):
    # Shoulders at (42, 86) and (72, 86); elbows bent a little outward.
    out = []
    for shoulder, target in (((42, 88), left_hand), ((72, 88), right_hand)):
        elbow = ((shoulder[0] + target[0]) / 2 + (-6 if shoulder[0] < 56 else 6), (shoulder[1] + target[1]) / 2 + 8)
        out.append(limb([shoulder, elbow, target], SHIRT, 9))
        out.append(hand(*target))
    return "".join(out)


def fan_svg(body, note):
    return svg(FAN_W, FAN_CANVAS_H, f'<g transform="translate(0 {FAN_CANVAS_H - FAN_H})">{body}</g>', note)


def photo_fan(leg_phase=0.0, bob=0.0, raised=True, flash=False, closed=False):
    cx, cy = CAMERA if raised else (92, 96)
    arms = arm_pair((cx - 16, cy + 14), (cx + 2, cy + 18)) + camera(cx, cy, flash)
    return fan_figure(leg_phase, bob, arms, "grin" if closed else "smile", closed=closed)


def sign_fan(leg_phase=0.0, bob=0.0, held_out=True, signed=False):
    nx, ny = (112, 86) if held_out else (84, 100)
    arms = arm_pair((nx - 18, ny + 6), (nx + 10, ny + 10)) + notebook(nx, ny, signed) + pen(nx + 18, ny - 6)
    return fan_figure(leg_phase, bob, arms, "smile" if not signed else "grin", look=(3, -1))


def hands_fan(leg_phase=0.0, bob=0.0, hand_y=88, reach=126, face="smile"):
    arms = arm_pair((40, 112), (reach, hand_y))
    return fan_figure(leg_phase, bob, arms, face, look=(3, 0))


WALK_FRAMES = 10


def walk_cycle(pose):
    frames = []
    for i in range(WALK_FRAMES):
        t = i / WALK_FRAMES * math.pi * 2
        frames.append(fan_svg(pose(math.sin(t), -abs(math.sin(t)) * 3), f"Walking, frame {i}."))
    return frames


def fan_hit_frames():
    # Wind-up, a smeared swing at the star, follow-through, an angry stamp.
    arms_for = [
        ((30, 60), (46, 110)),
        ((40, 40), (50, 108)),
        ((130, 70), (50, 108)),
        ((136, 92), (52, 110)),
        ((120, 110), (48, 112)),
    ]
    frames = []
    for i, (swing, other) in enumerate(arms_for):
        smear = (f'<path d="M60 30 Q 120 20 136 80" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-opacity="0.7" stroke-linecap="round"/>'
                 if i == 2 else "")
        arms = limb([(72, 88), swing], SHIRT, 9) + hand(*swing, r=9) + limb([(42, 88), other], SHIRT, 9) + hand(*other)
        frames.append(fan_svg(smear + fan_figure(0.3 if i == 4 else 0, 0, arms, "angry", brows="angry"),
                              f"The fan hits the star, frame {i}."))
    return frames


def ray_frames():
    frames = []
    for i, (r, alpha) in enumerate(((10, 1.0), (16, 0.8), (20, 0.4))):
        points = []
        for k in range(16):
            a = math.radians(k * 22.5)
            rr = r if k % 2 == 0 else r * 0.45
            points.append(f"{24 + rr * math.cos(a):.1f},{24 + rr * math.sin(a):.1f}")
        body = (f'<g opacity="{alpha}"><polygon points="{" ".join(points)}" fill="#FFFFFF" stroke="#FFD23F" stroke-width="2" stroke-linejoin="round"/>'
                f'<circle cx="24" cy="24" r="{r * 0.35:.1f}" fill="#FFF4E0"/></g>')
        frames.append(svg(48, 48, body, f"The camera's flash, frame {i}."))
    return frames


# --- the star ---

STAR_W, STAR_H = 240, 400  # the figure; the canvas is taller
STAR_CANVAS_H = 960
STAR_SHIRT, STAR_SHIRT_DARK = "#A55EEA", "#7E3FC0"


def star_figure(arms="", face="smile", glasses=True, tilt=0.0, extra="", dizzy=False):
    legs = (limb([(104, 300), (98, 384)], "#2B2B3A", 20) + limb([(136, 300), (144, 384)], "#2B2B3A", 20)
            + f'<ellipse cx="92" cy="388" rx="20" ry="9" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>'
            + f'<ellipse cx="150" cy="388" rx="20" ry="9" fill="#FFFFFF" stroke="{INK}" stroke-width="3"/>')
    body = (f'<path d="M78 306 C 72 240, 84 196, 120 190 C 156 196, 168 240, 162 306 Z" fill="{STAR_SHIRT}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M140 200 C 160 216, 166 260, 160 304 L140 304 Z" fill="{STAR_SHIRT_DARK}"/>'
            f'<path d="M104 194 L120 222 L136 194" fill="#FFFFFF" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    hx, hy = 120, 120
    head = (f'<circle cx="{hx}" cy="{hy}" r="64" fill="{SKIN}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M170 140 A 64 64 0 0 1 90 178 A 58 58 0 0 0 170 140 Z" fill="{SKIN_SHADE}" fill-opacity="0.7"/>'
            f'<path d="M56 110 C 48 40, 180 30, 186 104 C 170 80, 140 70, 120 62 C 104 78, 76 84, 56 110 Z" fill="#FFD23F" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M80 72 C 100 56, 130 54, 150 60" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="6" stroke-linecap="round"/>')
    if dizzy:
        head += (f'<path d="M86 118 l16 12 M102 118 l-16 12 M138 118 l16 12 M154 118 l-16 12" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
                 f'<ellipse cx="120" cy="56" rx="16" ry="12" fill="{SKIN}" stroke="{INK}" stroke-width="3"/>'
                 + "".join(f'<path d="M{x} {y} l4 9 10 1 -8 6 3 10 -9 -5 -9 5 3 -10 -8 -6 10 -1 z" fill="#FFD23F" stroke="{INK}" stroke-width="2"/>'
                           for x, y in ((70, 30), (160, 24), (116, 8))))
    elif glasses:
        head += (f'<rect x="80" y="106" width="36" height="24" rx="8" fill="{INK}"/><rect x="124" y="106" width="36" height="24" rx="8" fill="{INK}"/>'
                 f'<path d="M116 114 H124" stroke="{INK}" stroke-width="4"/><rect x="86" y="110" width="10" height="6" rx="3" fill="#FFFFFF" fill-opacity="0.5"/>'
                 f'<rect x="130" y="110" width="10" height="6" rx="3" fill="#FFFFFF" fill-opacity="0.5"/>')
    head += mouth(120, 150, face, 16)
    figure = legs + body + head + arms + extra
    return f'<g transform="rotate({tilt} 120 390)">{figure}</g>'


def star_arms(left, right, colour=STAR_SHIRT):
    out = []
    for shoulder, target in (((88, 210), left), ((152, 210), right)):
        elbow = ((shoulder[0] + target[0]) / 2 + (-10 if shoulder[0] < 120 else 10), (shoulder[1] + target[1]) / 2 + 10)
        out.append(limb([shoulder, elbow, target], colour, 14))
        out.append(hand(*target, r=11))
    return "".join(out)


def star_svg(body, note):
    return svg(STAR_W, STAR_CANVAS_H, f'<g transform="translate(0 {STAR_CANVAS_H - STAR_H})">{body}</g>', note)


def peace(x, y):
    return (f'<path d="M{x - 4} {y} L{x - 10} {y - 22} M{x + 4} {y} L{x + 8} {y - 22}" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
            f'<path d="M{x - 4} {y} L{x - 10} {y - 22} M{x + 4} {y} L{x + 8} {y - 22}" stroke="{SKIN}" stroke-width="4" stroke-linecap="round"/>')


def sparkle(x, y, r):
    return (f'<path d="M{x} {y - r} Q {x + r * 0.2} {y - r * 0.2} {x + r} {y} Q {x + r * 0.2} {y + r * 0.2} {x} {y + r} '
            f'Q {x - r * 0.2} {y + r * 0.2} {x - r} {y} Q {x - r * 0.2} {y - r * 0.2} {x} {y - r} Z" fill="#FFFFFF" stroke="#FFD23F" stroke-width="2"/>')


def star_frames():
    normal = star_svg(star_figure(star_arms((70, 290), (196, 150))), "The star, waving.")
    photo = [
        star_svg(star_figure(star_arms((70, 290), (176, 170)) + peace(176, 160)), "Posing for a photo, frame 0."),
        star_svg(star_figure(star_arms((70, 290), (180, 164)) + peace(180, 154), face="grin", tilt=-3,
                             extra=sparkle(60, 60, 16)), "Posing for a photo, frame 1."),
        star_svg(star_figure(star_arms((66, 280), (182, 160)) + peace(182, 150), face="grin", tilt=-5,
                             extra=sparkle(60, 60, 20) + sparkle(190, 40, 12)), "Posing for a photo, frame 2."),
    ]
    sign = []
    for i in range(5):
        tip = (40 + i * 6, 232 + (6 if i % 2 else 0))
        book = notebook(40, 240, signed=i >= 2)
        sign.append(star_svg(star_figure(star_arms(tip, (110, 260)) + book + pen(tip[0] + 4, tip[1] - 2, -30), face="grin"),
                             f"Signing an autograph, frame {i}."))
    hands = []
    for i, dy in enumerate((0, -10, 8, -10, 0)):
        hands.append(star_svg(star_figure(star_arms((24, 240 + dy), (150, 290))), f"Shaking hands, frame {i}."))
    hit = star_svg(star_figure(star_arms((60, 300), (180, 300)), face="o", dizzy=True, tilt=6), "The star, hit and dizzy.")
    return normal, photo, sign, hands, hit


def main():
    normal, photo, sign, hands, hit = star_frames()
    write_image("level_18_normal", normal)
    write_image("level_18_hit", hit)
    write_sheet("level_18_photo", photo)
    write_sheet("level_18_sign", sign)
    write_sheet("level_18_hands", hands)

    write_image("level_18_photo_wait", fan_svg(photo_fan(), "The fan holds a camera up: they want a photo."))
    write_image("level_18_photo_start", fan_svg(photo_fan(flash=True, closed=True), "The fan takes the photo."))
    write_sheet("level_18_photo_move", walk_cycle(lambda leg, bob: photo_fan(leg, bob)))
    write_sheet("level_18_ray", ray_frames())
    write_image("level_18_sign_give", fan_svg(sign_fan(), "The fan holds out a notebook and pen: they want an autograph."))
    write_image("level_18_sign_ing", fan_svg(sign_fan(signed=True), "The fan's notebook, signed."))
    write_sheet("level_18_sign_move", walk_cycle(lambda leg, bob: sign_fan(leg, bob)))
    write_sheet("level_18_hands_move", walk_cycle(lambda leg, bob: hands_fan(leg, bob)))
    shake = [hands_fan(hand_y=y, face=f) for y, f in ((92, "smile"), (88, "smile"), (78, "grin"), (96, "grin"), (80, "grin"), (88, "grin"))]
    write_sheet("level_18_fans_hands", [fan_svg(body, f"The handshake, frame {i}; frame 1 is the fan waiting with an open hand.")
                                         for i, body in enumerate(shake)])
    write_sheet("level_18_hit", fan_hit_frames())


if __name__ == "__main__":
    main()
