"""Grade seals and number plates shared by the list, the mode select and the tally."""

import pictograms as pg
from kit import GRADES, GRADE_LETTERS, WHITE, circle, lettering, shade, stroke


def grade_badge(cx, cy, r, grade, px=4):
    """Round grade seal: the grade colour with its letter."""
    col = GRADES[grade]
    out = [circle(cx, cy + 4, r, "#000000", 'fill-opacity="0.25"'),
           pg.star_path(cx, cy, r, r * 0.82, col, stroke(px), 12),
           circle(cx, cy, r * 0.66, shade(col, 0.9), stroke(px * 0.6)),
           lettering(cx, cy + r * 0.32, GRADE_LETTERS[grade], r * 0.9, WHITE, shadow=False, outline=max(3, r * 0.1))]
    return "".join(out)
