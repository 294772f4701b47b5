"""The four pages that confirm a change of game mode."""

DUTY = {"title": {"ja": "ぬらぺこモードへ", "en": "To Duty Mode"}, "portrait": "inu_0_1"}
COLLECT = {"title": {"ja": "あつめモードへ", "en": "To Collect Mode"}, "portrait": "inu_2_1"}

AGAIN = {
    "ja": "おへやと用品はそのままです。\nおさいふは遊び方ごとに別々で、\nいまの分は戻るまでとっておきます。\n"
    "いまいる子たちは、いったん帰ります。",
    "en": "Your room and goods stay as they are. Each mode has its own purse, and this one will keep. "
    "Whoever is in the room heads out for now.",
}
FIRST_TIME = {
    "ja": "はじめは空っぽのおへやで練習します。\n終わると、いまのおへやと用品が戻ります。\n"
    "練習中に買った用品は残りません。\n終わるまで遊び方は変更できません。",
    "en": "A short tutorial comes first, in an empty room. Your own room returns afterwards, without the goods "
    "bought for practice. You cannot switch back until then.",
}


def templates():
    for name, mode in (("InfoFenwolMode", DUTY), ("InfoAtsumeMode", COLLECT)):
        for variant, text in (("", AGAIN), ("First", FIRST_TIME)):
            for language in ("", "_E"):
                yield f"Help/Text/{name}{variant}{language}", {"use": "room/mode_info", "with": {**mode, "text": text}}
