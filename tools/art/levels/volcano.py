#!/usr/bin/env python3
"""Draws level 16's play art: the lava tube the arrow column stands in, the
three arrows, the pressure meter, the sun, land, palm tree and cloud, and the
frames of the volcano, its side fire and the blast under a matched arrow.

Where things stand (design points above the visible bottom, from the level):
the arrow column at x 138, its lowest slot at 340 and slots 110 apart up off
the top; the tube's frame is centred on (143, 676) and covers the column
below the lowest slot, so spent arrows slide away out of sight; the meter
stands at (260, 500) with its fill growing up from 320; the volcano's frames
are centred on (450, 480) with the crater at frame y 96 (screen 664), under
the sun at (500, 700); the land ridge at (500, 270) hides the volcano's foot.

    python3 tools/art/levels/volcano.py

writes plain SVG into assets/images/ and assets/sheets/level_16_*/; commit both.
"""
import math

from svgfiles import HIGHLIGHT, INK, svg, write_image, write_sheet


def scaled_svg(width, height, scale, body, note):
    # Drawn at width x height, written at `scale` so that many frames pack
    # into one texture.
    w, h = round(width * scale), round(height * scale)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {note} -->\n{body}\n</svg>\n')


def ease(t):
    return t * t * (3 - 2 * t)


# --- arrows: a round badge of the button's colour with its arrow ---

ARROWS = (
    # kind 0: red, left; kind 1: green, up; kind 2: blue, right (the buttons' colours)
    ("#FF6B6B", "#E53935", 180),
    ("#7ED957", "#4CAF50", 270),
    ("#6EC6F5", "#3FA7E0", 0),
)


def arrow_svg(light, dark, angle):
    body = f'''  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
    <stop offset="0" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient></defs>
  <circle cx="52" cy="54" r="44" fill="#00000040"/>
  <circle cx="50" cy="50" r="44" fill="url(#g)" stroke="{INK}" stroke-width="4"/>
  <path d="M84 62 A 44 44 0 0 1 38 92 A 38 38 0 0 0 84 62 Z" fill="{dark}" fill-opacity="0.8"/>
  <ellipse cx="34" cy="28" rx="16" ry="9" transform="rotate(-30 34 28)" {HIGHLIGHT}/>
  <g transform="rotate({angle} 50 50)">
    <path d="M20 42 H52 V26 L80 50 L52 74 V58 H20 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  </g>'''
    return svg(100, 100, body, "An arrow badge; its colour and direction match its bottom button.")


# --- the lava tube ---

TUBE_W, TUBE_H = 170, 1052  # centred on (143, 676): spans 150 .. 1202 above the bottom
WINDOW_BOTTOM = 1202 - 290  # the glass window starts 290 above the bottom (frame y)


def wall_svg():
    # A stone tower with a tall glass window down to just under the lowest
    # slot; below it a solid base that the spent arrows slide behind.
    left, right = 28, TUBE_W - 28
    stones = []
    for row in range(0, 12):
        y = WINDOW_BOTTOM + 10 + row * 26
        if y > TUBE_H - 20:
            break
        offset = 0 if row % 2 == 0 else 22
        for x in range(6 + offset - 44, TUBE_W, 44):
            stones.append(f'<rect x="{x}" y="{y}" width="40" height="22" rx="6"/>')
    body = f'''  <defs><linearGradient id="stone" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="#8E7D9E"/><stop offset="1" stop-color="#6A5B7B"/></linearGradient>
    <clipPath id="base"><rect x="6" y="{WINDOW_BOTTOM}" width="{TUBE_W - 12}" height="{TUBE_H - WINDOW_BOTTOM - 6}" rx="18"/></clipPath></defs>
  <!-- side posts of the tower, the whole height -->
  <rect x="6" y="0" width="{left - 4}" height="{TUBE_H - 6}" fill="url(#stone)" stroke="{INK}" stroke-width="4"/>
  <rect x="{right - 2}" y="0" width="{TUBE_W - 6 - right + 2}" height="{TUBE_H - 6}" fill="url(#stone)" stroke="{INK}" stroke-width="4"/>
  <!-- glass: a faint sheen and two streaks over the column -->
  <rect x="{left + 2}" y="0" width="{right - left - 4}" height="{WINDOW_BOTTOM}" fill="#FFFFFF" fill-opacity="0.08"/>
  <rect x="{left + 10}" y="0" width="8" height="{WINDOW_BOTTOM - 20}" {HIGHLIGHT}/>
  <rect x="{left + 24}" y="0" width="4" height="{WINDOW_BOTTOM - 40}" fill="#FFFFFF" fill-opacity="0.18"/>
  <!-- rivet bands every 220 -->
  {''.join(f'<rect x="2" y="{y}" width="{TUBE_W - 4}" height="14" rx="7" fill="#5E4E6E" stroke="{INK}" stroke-width="3"/>' for y in range(WINDOW_BOTTOM - 880, WINDOW_BOTTOM, 220))}
  <!-- the solid base -->
  <rect x="6" y="{WINDOW_BOTTOM}" width="{TUBE_W - 12}" height="{TUBE_H - WINDOW_BOTTOM - 6}" rx="18" fill="#7A6A8C"/>
  <g clip-path="url(#base)" fill="#8E7D9E" stroke="#5E4E6E" stroke-width="2">{''.join(stones)}</g>
  <rect x="6" y="{WINDOW_BOTTOM}" width="{TUBE_W - 12}" height="{TUBE_H - WINDOW_BOTTOM - 6}" rx="18" fill="none" stroke="{INK}" stroke-width="4"/>
  <!-- the sill the lowest arrow rests on, glowing -->
  <rect x="0" y="{WINDOW_BOTTOM - 8}" width="{TUBE_W}" height="20" rx="10" fill="#FF9F43" stroke="{INK}" stroke-width="4"/>
  <rect x="12" y="{WINDOW_BOTTOM - 4}" width="{TUBE_W - 24}" height="5" rx="2.5" fill="#FFD23F"/>'''
    return svg(TUBE_W, TUBE_H, body, "The tower the arrow column stands in: a glass window above, a stone base below the lowest slot.")


def lava_svg(width, height, wave_phase, dark, light, note, bubbles=True):
    # A tall lava column: vertical bands of two reds with a wavy highlight
    # and bubbles, tall enough to fill the window while it bobs.
    waves = []
    for i in range(0, height, 60):
        x = width / 2 + 14 * math.sin(i / 90 + wave_phase)
        waves.append(f"{x:.1f},{i}")
    wave_path = "M" + " L".join(waves)
    bubble_svg = ""
    if bubbles:
        spots = [(0.3, 0.12, 7), (0.7, 0.27, 5), (0.45, 0.41, 9), (0.25, 0.58, 6), (0.68, 0.71, 8), (0.4, 0.86, 5)]
        bubble_svg = "".join(
            f'<circle cx="{width * fx:.0f}" cy="{height * fy:.0f}" r="{r}" fill="{light}" stroke="{INK}" stroke-width="2"/>'
            for fx, fy, r in spots)
    body = f'''  <defs><linearGradient id="lava" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="{dark}"/><stop offset="0.5" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient></defs>
  <rect x="0" y="0" width="{width}" height="{height}" fill="url(#lava)"/>
  <path d="{wave_path}" fill="none" stroke="#FFD23F" stroke-width="10" stroke-opacity="0.7" stroke-linecap="round"/>
  {bubble_svg}'''
    return svg(width, height, body, note)


def magma_burst_svg():
    # The lava that shoots up the tube at the eruption: a rounded plume with
    # drops flying off its head.
    body = f'''  <path d="M20 400 C 10 300, 40 200, 30 120 C 24 70, 50 30, 80 26 C 110 30, 136 70, 130 120 C 120 200, 150 300, 140 400 Z"
        fill="#FF6B6B" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M48 400 C 44 300, 60 210, 56 140 C 54 100, 68 70, 80 68 C 94 70, 106 100, 104 140 C 100 210, 116 300, 112 400 Z" fill="#FF9F43"/>
  <path d="M66 400 C 66 320, 74 240, 72 170 C 72 140, 78 120, 82 120 C 88 122, 90 140, 90 170 C 88 240, 96 320, 96 400 Z" fill="#FFD23F"/>
  <circle cx="30" cy="40" r="10" fill="#FF9F43" stroke="{INK}" stroke-width="3"/>
  <circle cx="130" cy="24" r="8" fill="#FF9F43" stroke="{INK}" stroke-width="3"/>
  <circle cx="80" cy="8" r="6" fill="#FFD23F" stroke="{INK}" stroke-width="2"/>
  <ellipse cx="62" cy="60" rx="10" ry="6" transform="rotate(-30 62 60)" {HIGHLIGHT}/>'''
    return svg(160, 400, body, "Lava shooting up the tower when the volcano erupts.")


# --- the meter ---

METER_W, METER_H = 70, 380  # frame centred at (260, 500): 310 .. 690; fill grows from 320
FILL_H = 360


def meter_frame_svg():
    ticks = "".join(
        f'<rect x="{METER_W - 22}" y="{18 + i * 36}" width="12" height="4" rx="2" fill="{INK}"/>' for i in range(10))
    body = f'''  <rect x="4" y="4" width="{METER_W - 8}" height="{METER_H - 8}" rx="30" fill="none" stroke="{INK}" stroke-width="8"/>
  <rect x="4" y="4" width="{METER_W - 8}" height="{METER_H - 8}" rx="30" fill="none" stroke="#D9DDE8" stroke-width="4"/>
  <rect x="14" y="22" width="8" height="{METER_H - 60}" rx="4" {HIGHLIGHT}/>
  {ticks}
  <!-- the danger line near the top -->
  <rect x="8" y="{18 + 36 * 2 - 2}" width="{METER_W - 16}" height="4" fill="#E53935"/>'''
    return svg(METER_W, METER_H, body, "The pressure meter's glass frame with its scale; the fill shows through.")


def meter_fill_svg(light, dark, note):
    body = f'''  <defs><linearGradient id="f" x1="0" y1="0" x2="1" y2="0">
    <stop offset="0" stop-color="{dark}"/><stop offset="0.45" stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient></defs>
  <rect x="0" y="0" width="{METER_W - 24}" height="{FILL_H}" rx="20" fill="url(#f)"/>
  <rect x="8" y="10" width="8" height="{FILL_H - 20}" rx="4" {HIGHLIGHT}/>'''
    return svg(METER_W - 24, FILL_H, body, note)


# --- scenery ---

def sun_rays_svg():
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        a1, a2 = a - math.radians(7), a + math.radians(7)
        r0, r1 = 62, 100
        pts = [(100 + r0 * math.cos(a1), 100 + r0 * math.sin(a1)), (100 + r1 * math.cos(a), 100 + r1 * math.sin(a)),
               (100 + r0 * math.cos(a2), 100 + r0 * math.sin(a2))]
        rays.append("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z")
    body = f'  <path d="{" ".join(rays)}" fill="#FFD23F" fill-opacity="0.8" stroke="#F5A623" stroke-width="3" stroke-linejoin="round"/>'
    return svg(200, 200, body, "The sun's rays, turning behind the volcano.")


def sun_svg():
    body = f'''  <circle cx="60" cy="60" r="54" fill="#FFD23F" stroke="#F5A623" stroke-width="4"/>
  <path d="M100 80 A 54 54 0 0 1 40 112 A 48 48 0 0 0 100 80 Z" fill="#F5A623" fill-opacity="0.6"/>
  <ellipse cx="40" cy="36" rx="16" ry="10" transform="rotate(-30 40 36)" {HIGHLIGHT}/>'''
    return svg(120, 120, body, "The sun, pulsing.")


def land_svg():
    body = f'''  <path d="M0 160 L0 70 C 50 40, 110 52, 160 40 C 220 26, 280 30, 330 48 C 350 55, 360 60, 360 64 L360 160 Z"
        fill="#C98A5A" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M200 160 C 250 110, 320 96, 360 100 L360 160 Z" fill="#A86B4A" fill-opacity="0.6"/>
  <path d="M20 74 C 60 54, 110 62, 150 52" fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="6" stroke-linecap="round"/>
  <g fill="#A86B4A" stroke="{INK}" stroke-width="3"><ellipse cx="70" cy="110" rx="20" ry="12"/><ellipse cx="280" cy="124" rx="14" ry="9"/></g>'''
    # Drawn 360 wide and narrowed to 280, so that centred on x 500 it ends at
    # the screen's right edge.
    return svg(280, 160, f'<g transform="scale({280 / 360:.4f} 1)">{body}</g>', "The ridge in front of the volcano's foot.")


def tree_svg():
    leaves = []
    for angle, length in ((-150, 70), (-115, 78), (-70, 78), (-35, 70), (-92, 60)):
        a = math.radians(angle)
        tip = (60 + length * math.cos(a), 40 + length * math.sin(a) + 30)
        ctrl = (60 + length * 0.5 * math.cos(a) - 10 * math.sin(a), 40 + length * 0.5 * math.sin(a) - 20)
        leaves.append(f'<path d="M60 40 Q {ctrl[0]:.1f} {ctrl[1]:.1f} {tip[0]:.1f} {tip[1]:.1f} '
                      f'Q {ctrl[0] + 8:.1f} {ctrl[1] + 14:.1f} 60 46 Z"/>')
    body = f'''  <path d="M54 200 C 56 150, 50 100, 58 44 L66 44 C 62 100, 70 150, 70 200 Z" fill="#A86B4A" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  {''.join(f'<rect x="{55 + (i % 2)}" y="{70 + i * 24}" width="12" height="4" rx="2" fill="{INK}" fill-opacity="0.5"/>' for i in range(5))}
  <g fill="#7ED957" stroke="{INK}" stroke-width="4" stroke-linejoin="round">{''.join(leaves)}</g>
  <circle cx="54" cy="52" r="7" fill="#8B5E3C" stroke="{INK}" stroke-width="3"/>
  <circle cx="68" cy="54" r="7" fill="#8B5E3C" stroke="{INK}" stroke-width="3"/>'''
    return svg(120, 200, body, "A palm tree, swaying from its foot.")


def cloud_svg():
    body = f'''  <path d="M30 78 C 6 78, 4 48, 28 44 C 30 20, 64 12, 80 30 C 92 8, 134 10, 138 40 C 160 40, 164 78, 138 78 Z"
        fill="#FFFFFF" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M40 70 C 70 74, 110 74, 136 68" fill="none" stroke="#BDE8FF" stroke-width="6" stroke-linecap="round"/>'''
    return svg(170, 90, body, "A cloud, drifting to and fro.")


# --- the volcano frames ---

V_W, V_H = 360, 420  # drawn in this box, then shrunk to fit one texture
V_SCALE = 0.62
CRATER = (180, 96)


def volcano_body(shake, glow, lava_flows):
    cx, cy = CRATER
    dx = shake
    flows = ""
    if lava_flows > 0:
        # Streams running down the flanks after the eruption, growing with lava_flows (0..1).
        reach = 60 + 240 * lava_flows
        flows = (f'<path d="M{cx - 30 + dx} {cy + 6} C {cx - 50 + dx} {cy + reach * 0.4}, {cx - 80 + dx} {cy + reach * 0.7}, '
                 f'{cx - 90 + dx} {cy + reach}" fill="none" stroke="#FF6B6B" stroke-width="16" stroke-linecap="round"/>'
                 f'<path d="M{cx + 24 + dx} {cy + 6} C {cx + 40 + dx} {cy + reach * 0.5}, {cx + 70 + dx} {cy + reach * 0.6}, '
                 f'{cx + 76 + dx} {cy + reach * 0.9}" fill="none" stroke="#FF6B6B" stroke-width="14" stroke-linecap="round"/>'
                 f'<path d="M{cx - 30 + dx} {cy + 6} C {cx - 50 + dx} {cy + reach * 0.4}, {cx - 80 + dx} {cy + reach * 0.7}, '
                 f'{cx - 90 + dx} {cy + reach}" fill="none" stroke="#FFD23F" stroke-width="6" stroke-linecap="round"/>')
    return f'''  <g transform="translate({dx} 0)">
    <path d="M10 {V_H - 10} L{cx - 52} {cy + 8} C {cx - 40} {cy - 6}, {cx + 40} {cy - 6}, {cx + 52} {cy + 8} L{V_W - 10} {V_H - 10} Z"
          fill="#A86B4A" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
    <path d="M{cx + 20} {cy + 10} C {cx + 60} {cy + 120}, {cx + 110} {cy + 220}, {V_W - 10} {V_H - 10} L{V_W - 90} {V_H - 10} C {cx + 70} {cy + 200}, {cx + 40} {cy + 110}, {cx + 20} {cy + 10} Z" fill="#7E4F37" fill-opacity="0.7"/>
    <path d="M{cx - 40} {cy + 30} C {cx - 70} {cy + 100}, {cx - 100} {cy + 160}, {cx - 120} {cy + 200}" fill="none" stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="10" stroke-linecap="round"/>
    <ellipse cx="{cx}" cy="{cy + 6}" rx="50" ry="12" fill="#FF6B6B" stroke="{INK}" stroke-width="4"/>
    <ellipse cx="{cx}" cy="{cy + 4}" rx="{30 + 14 * glow:.1f}" ry="6" fill="#FFD23F" fill-opacity="{0.5 + 0.5 * glow:.2f}"/>
  </g>
  {flows}'''


def smoke_puff(x, y, r, opacity):
    return (f'<g opacity="{opacity:.2f}"><circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="#E8E4EE" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="{x - r * 0.3:.1f}" cy="{y - r * 0.3:.1f}" r="{r * 0.35:.1f}" fill="#FFFFFF" fill-opacity="0.6"/></g>')


SMOKE_PERIOD = 18


def smoke_puffs(frame):
    # Three puffs a period, staggered: each rises from the crater, swells and
    # fades, so the loop reads as steady smoke at any speed.
    cx, cy = CRATER
    puffs = []
    for k in range(3):
        t = ((frame + k * SMOKE_PERIOD / 3) % SMOKE_PERIOD) / SMOKE_PERIOD
        y = cy - 10 - 80 * t
        x = cx + 14 * math.sin(t * math.pi * 2 + k) + 20 * t
        r = 12 + 22 * t
        opacity = min(1.0, t * 5) * (1 - t * 0.8)
        puffs.append(smoke_puff(x, y, r, opacity))
    return "".join(puffs)


def rumble_frame(frame):
    # Frames 0..5 are the ones only the stirred-up loops reach: the mountain
    # shakes and its crater glows.
    shake = (3 if frame % 2 == 0 else -3) if frame < 6 else 0
    glow = 1.0 if frame < 6 else 0.35
    body = smoke_puffs(frame) + "\n" + volcano_body(shake, glow, 0)
    return scaled_svg(V_W, V_H, V_SCALE, body, f"Volcano frame {frame}: smoke rising from the crater.")


def eruption_frame(step, count):
    # 0 .. 1 over the eruption: a fountain of lava and rocks rises, a dark
    # cloud rolls out, and the lava runs down the flanks.
    t = step / (count - 1)
    cx, cy = CRATER
    rise = ease(min(1.0, t * 2.2))
    fall = max(0.0, (t - 0.55) / 0.45)
    height = 90 * rise * (1 - 0.4 * fall)
    spread = 30 + 40 * rise
    fountain = (f'<path d="M{cx - 24} {cy + 6} C {cx - spread} {cy - height * 0.6:.1f}, {cx - spread * 0.6:.1f} {cy - height:.1f}, {cx} {cy - height - 10:.1f} '
                f'C {cx + spread * 0.6:.1f} {cy - height:.1f}, {cx + spread} {cy - height * 0.6:.1f}, {cx + 24} {cy + 6} Z" '
                f'fill="#FF6B6B" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                f'<path d="M{cx - 12} {cy + 4} C {cx - spread * 0.4:.1f} {cy - height * 0.5:.1f}, {cx - 6} {cy - height * 0.8:.1f}, {cx} {cy - height * 0.85:.1f} '
                f'C {cx + 6} {cy - height * 0.8:.1f}, {cx + spread * 0.4:.1f} {cy - height * 0.5:.1f}, {cx + 12} {cy + 4} Z" fill="#FFD23F"/>') if height > 4 else ""
    rocks = []
    for k, (vx, vy) in enumerate(((-120, -95), (-60, -110), (70, -105), (130, -90), (10, -120))):
        s = min(1.0, t * 1.6)
        x = cx + vx * s
        y = cy - vy * -1 * s + 160 * s * s - 40
        if s > 0.05:
            rocks.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{8 - k % 3}" fill="#6A5B7B" stroke="{INK}" stroke-width="3"/>'
                         f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3" fill="#FF9F43"/>')
    cloud = []
    grow = ease(min(1.0, t * 1.5))
    for k, (ox, oy, r) in enumerate(((-60, -30, 36), (0, -50, 44), (60, -30, 36), (-30, -80, 34), (34, -84, 32))):
        cloud.append(
            f'<circle cx="{cx + ox * grow:.1f}" cy="{cy - 40 * grow + oy * grow:.1f}" r="{r * (0.3 + 0.7 * grow):.1f}" fill="#6A6478" stroke="{INK}" stroke-width="3"/>')
    cloud_svg_text = f'<g opacity="{0.9 * grow:.2f}">{"".join(cloud)}</g>' if grow > 0.05 else ""
    shake = (4 if step % 2 == 0 else -4) if t < 0.5 else 0
    body = cloud_svg_text + "\n" + volcano_body(shake, 1.0, fall) + "\n" + fountain + "".join(rocks)
    return scaled_svg(V_W, V_H, V_SCALE, body, f"Eruption frame {step + 1} of {count}.")


def volcano_frames():
    frames = [rumble_frame(i) for i in range(24)]
    # 24..30 are never shown: quiet frames keep the numbering continuous.
    frames += [rumble_frame(6 + i) for i in range(7)]
    frames += [eruption_frame(i, 29) for i in range(29)]
    return frames


# --- the side fire and the blast ---

def fire_frame(i, count):
    t = i / count
    sx = 1 + 0.08 * math.sin(t * math.pi * 2)
    sy = 1 + 0.12 * math.sin(t * math.pi * 2 + 1.3)
    lean = 6 * math.sin(t * math.pi * 2 + 0.6)
    body = f'''  <g transform="translate(60 96) scale({sx:.3f} {sy:.3f}) rotate({lean:.1f})">
    <path d="M0 0 C -40 -4, -44 -40, -20 -60 C -18 -40, -6 -40, -4 -80 C 18 -60, 40 -40, 32 -14 C 28 -4, 14 0, 0 0 Z" fill="#FF9F43" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
    <path d="M0 -4 C -20 -6, -22 -24, -10 -36 C -6 -26, 2 -26, 4 -46 C 16 -34, 24 -22, 18 -10 C 14 -4, 8 -4, 0 -4 Z" fill="#FFD23F"/>
    <ellipse cx="-12" cy="-30" rx="4" ry="8" fill="#FFFFFF" fill-opacity="0.5"/>
  </g>
  <ellipse cx="60" cy="100" rx="34" ry="8" fill="#FF6B6B" stroke="{INK}" stroke-width="3"/>'''
    return svg(120, 110, body, f"Fire breaking out of the volcano's side, frame {i}.")


def blast_frame(i, count):
    t = (i + 1) / count
    r = 20 + 40 * t
    points = []
    for k in range(16):
        a = math.radians(k * 22.5)
        rr = r if k % 2 == 0 else r * 0.55
        points.append(f"{60 + rr * math.cos(a):.1f},{60 + rr * math.sin(a):.1f}")
    opacity = 1.0 if t < 0.6 else 1 - (t - 0.6) / 0.45
    sparks = "".join(
        f'<circle cx="{60 + (r + 8) * math.cos(math.radians(k * 60 + 20)):.1f}" cy="{60 + (r + 8) * math.sin(math.radians(k * 60 + 20)):.1f}" r="4" fill="#FFD23F" stroke="{INK}" stroke-width="2"/>'
        for k in range(6)) if t > 0.3 else ""
    body = f'''  <g opacity="{max(0.0, opacity):.2f}">
    <polygon points="{' '.join(points)}" fill="#FF9F43" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
    <circle cx="60" cy="60" r="{r * 0.4:.1f}" fill="#FFD23F"/>
    <circle cx="60" cy="60" r="{r * 0.18:.1f}" fill="#FFFFFF"/>
    {sparks}
  </g>'''
    return svg(120, 120, body, f"The blast that clears a matched arrow, frame {i}.")


def main():
    for kind, (light, dark, angle) in enumerate(ARROWS):
        write_image(f"level_16_arrow_{kind + 1}", arrow_svg(light, dark, angle))
    write_image("level_16_wall", wall_svg())
    write_image("level_16_magma", lava_svg(120, 1240, 0.0, "#E53935", "#FF6B6B", "The lava in the tower, behind the arrows; it bobs up and down."))
    write_image("level_16_magma_2", lava_svg(60, 1240, 1.7, "#FF6B6B", "#FF9F43", "A brighter seam in the lava, over the first.", bubbles=False))
    write_image("level_16_magma_3", magma_burst_svg())
    write_image("level_16_meter", meter_frame_svg())
    write_image("level_16_meter_yellow", meter_fill_svg("#FFD23F", "#F5A623", "The meter's fill while the pressure is safe."))
    write_image("level_16_meter_red", meter_fill_svg("#FF6B6B", "#E53935", "The meter's fill in the last stage."))
    write_image("level_16_sun_2", sun_rays_svg())
    write_image("level_16_sun_1", sun_svg())
    write_image("level_16_land", land_svg())
    write_image("level_16_tree", tree_svg())
    write_image("level_16_cloud", cloud_svg())
    write_sheet("level_16_volcano", volcano_frames())
    write_sheet("level_16_fire", [fire_frame(i, 8) for i in range(8)])
    write_sheet("level_16_bomb", [blast_frame(i, 6) for i in range(6)])


if __name__ == "__main__":
    main()
