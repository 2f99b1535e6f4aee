#!/usr/bin/env python3
"""Compose a preview sheet: sheet.py OUT.png SCALE COLS BG item... ; item = path[@tint]"""
import re, subprocess, sys
out, scale, cols, bg = sys.argv[1], float(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
items = sys.argv[5:]
docs = []
for n, it in enumerate(items):
    stack = it.split("+")  # layered: a+b drawn centred on each other
    layers = []
    for l in stack:
        p, _, t = l.partition("@")
        s = open(p).read()
        w = float(re.search(r'width="([\d.]+)', s).group(1)); h = float(re.search(r'height="([\d.]+)', s).group(1))
        pre = "p%d_%d_" % (n, len(layers))
        s = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (pre, m.group(1)), s)
        s = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (pre, m.group(1)), s)
        s = re.sub(r'<\?xml[^>]*>', '', s)
        layers.append((s, w, h, t))
    docs.append(layers)
cw = max(max(l[1] for l in d) for d in docs) + 20
ch = max(max(l[2] for l in d) for d in docs) + 20
rows = (len(docs) + cols - 1) // cols
W, H = cw * cols, ch * rows
body = []
for n, d in enumerate(docs):
    x0, y0 = (n % cols) * cw, (n // cols) * ch
    for s, w, h, t in d:
        x, y = x0 + (cw - w) / 2, y0 + (ch - h) / 2
        s = s.replace("<svg ", '<svg x="%g" y="%g" ' % (x, y), 1)
        if t:
            r, g, b = (int(t[i:i+2], 16) / 255 for i in (0, 2, 4))
            fid = "tint%d" % n
            body.append('<filter id="%s"><feColorMatrix type="matrix" values="%g 0 0 0 0 0 %g 0 0 0 0 0 %g 0 0 0 0 0 1 0"/></filter>' % (fid, r, g, b))
            s = '<g filter="url(#%s)">%s</g>' % (fid, s)
        body.append(s)
svg = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="100%%" height="100%%" fill="%s"/>%s</svg>' % (W * scale, H * scale, bg, '<g transform="scale(%g)">%s</g>' % (scale, "".join(body)))
open("/tmp/prev/_sheet.svg", "w").write(svg)
subprocess.run(["rsvg-convert", "/tmp/prev/_sheet.svg", "-o", out], check=True)
