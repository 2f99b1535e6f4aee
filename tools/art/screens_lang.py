"""The pictures each language folder carries in its own words: the win
screen's cheer and invitation, and the captions under the pause buttons."""

import pictograms as pg
from kit import Art, WHITE, lettering, rect, ribbon, fit_size
from registry import picture

LANGS = {
    "en": dict(font="League Spartan", show="WELL DONE!", ad="Come back and beat your best!",
               home="HOME", sound="SOUND"),
    "zh-Hans": dict(font="Noto Sans CJK SC", show="太棒了！", ad="再来一局，刷新你的纪录！",
                    home="主页", sound="声音"),
    "ko": dict(font="Noto Sans CJK KR", show="잘했어요!", ad="최고 기록에 다시 도전!",
               home="홈", sound="사운드"),
    "ja": dict(font="Noto Sans CJK JP", show="やったね！", ad="もう一回！ベストを更新しよう",
               home="ホーム", sound="サウンド"),
}


def text_em(lang):
    """Average glyph width in em: full-width ideographs are wider than Latin capitals."""
    return 0.62 if lang == "en" else 1.0


def caption(lang, text):
    """A word under a pause button, 150 x 50."""
    art = Art(150, 50)
    size = fit_size(text, 44 if lang == "en" else 38, 140, text_em(lang))
    art.add(lettering(75, 25 + size * 0.36, text, size, WHITE, font=LANGS[lang]["font"]))
    return art


for _lang in LANGS:
    folder = "lang/%s.lproj" % _lang

    @picture("win_zh_show", folder=folder)
    def win_zh_show(lang=_lang):
        texts = LANGS[lang]
        art = Art(520, 150)
        ribbon(art, 260, 68, 400, 100, "yellow")
        size = fit_size(texts["show"], 66, 340, text_em(lang))
        art.add(lettering(260, 68 + size * 0.36, texts["show"], size, WHITE, font=texts["font"]))
        art.add(pg.star(36, 36, 52), pg.star(486, 110, 40))
        return art

    @picture("win_zh_ad", folder=folder)
    def win_zh_ad(lang=_lang):
        texts = LANGS[lang]
        art = Art(640, 96)
        art.add(rect(0, 8, 640, 88, 0, "#2B2B3A", 'fill-opacity="0.7"'))
        art.add(rect(0, 8, 640, 6, 0, "#FFD23F"))
        art.add(pg.trophy(52, 54, 60))
        size = fit_size(texts["ad"], 34, 500, 0.5 if lang == "en" else 1.0)
        art.add(lettering(340, 54 + size * 0.36, texts["ad"], size, WHITE, font=texts["font"]))
        return art

    @picture("label_home", folder=folder)
    def label_home(lang=_lang):
        return caption(lang, LANGS[lang]["home"])

    @picture("label_sound", folder=folder)
    def label_sound(lang=_lang):
        return caption(lang, LANGS[lang]["sound"])
