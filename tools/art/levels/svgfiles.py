"""What the level art scripts share: where the art goes, the ink colour, and
writing one SVG picture or a sheet's frames."""
import pathlib
import shutil

ROOT = pathlib.Path(__file__).resolve().parents[3]
IMAGES = ROOT / "assets" / "images"
SHEETS = ROOT / "assets" / "sheets"

INK = "#2B2B3A"
HIGHLIGHT = 'fill="#FFFFFF" fill-opacity="0.3"'


def svg(width, height, body, note):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n  <!-- {note} -->\n{body}\n</svg>\n')


def write_image(name, text):
    (IMAGES / f"{name}.svg").write_text(text)


def write_sheet(name, frames, first=0):
    """Writes the frames numbered from `first` (sheets whose frames start at 1)."""
    folder = SHEETS / name
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    for index, text in enumerate(frames, start=first):
        (folder / f"{index}.svg").write_text(text)
