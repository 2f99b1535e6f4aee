"""Reading the baked data files of the language folders, for the checks."""
import plistlib
from pathlib import Path

LANGUAGES = ["en", "zh-Hans", "ko", "ja"]


class BakedData:
    def __init__(self, asset_root):
        self.root = Path(asset_root)

    def load(self, language, name):
        with open(self.root / f"{language}.lproj" / name, "rb") as f:
            return plistlib.load(f)

    def strings(self, language):
        return self.load(language, "LocalString.plist")

    def catalogue(self, language):
        return self.load(language, "Levels.plist")

    def levels(self, language):
        """Every level dictionary, pages flattened, in play order."""
        return [level for page in self.catalogue(language)["rank"] for level in page["level"]]
