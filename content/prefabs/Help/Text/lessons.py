"""The short help pages that the tutorials show: a heading, a few steps with a picture each, and a button."""

ROW_HEIGHT = 232


def _step(icon, ja, en):
    return {"icon": icon, "text": {"ja": ja, "en": en}}


PAGES = {
    "Help_Itsumono": (
        {"ja": "まずは ごはん", "en": "Food First"},
        _step("food", "おへやの「自動ゴハンくん」を\nタップします。", "Tap the Auto Feeder in the room."),
        _step("bone", "いつものごはんは無料です。\nまんたんで8時間もちます。", "Fill it up. Everyday kibble is free, and lasts eight hours."),
        _step("check", "入れたら、とじましょう。", "Close the feeder when it is full."),
    ),
    "Help_Goshop": (
        {"ja": "お買いもの", "en": "Going Shopping"},
        _step("menu", "「メニュー」をひらきます。", "Open the Menu."),
        _step("shop", "「お店」で いぬ用品を見ます。", "Go to the Shop, and look at the Dog Goods."),
        _step("money", "すきなものを ひとつ買います。", "Buy whichever one you like."),
    ),
    "Help_Gosetting": (
        {"ja": "用品を置く", "en": "Placing Goods"},
        _step("menu", "「メニュー」をひらきます。", "Open the Menu."),
        _step("goods", "「いぬ用品」で\n置くものを えらびます。", "Under Goods, choose what to put out."),
        _step("home", "おへやの しるしをタップします。", "Tap one of the marked spots in the room."),
    ),
    "Help_TTmatome": (
        {"ja": "まいにちのこと", "en": "The Daily Round"},
        _step("food", "ごはんを まんたんに。\nからだと みまわりに出ません。", "Fill the feeder. Hungry dogs do not patrol."),
        _step("patrol", "みまわりの報告を読むと\n新しいぬらぺこが見つかります。", "Read the patrol reports. They turn up new duties."),
        _step("duty", "ぬらぺこは 3つまで\n同時に たのめます。", "Give the orders. Three duties can run at once."),
        _step(
            "clock",
            "ウィンドウをはなれるか とじると\nそのあいだに 時間がすすみます。",
            "Leave the window, or close it. Time passes while you are away.",
        ),
    ),
    "Help_HowToUtsushimi_0": (
        {"ja": "鏡のつかいかた", "en": "Using the Mirror"},
        _step("menu", "「メニュー」をひらきます。", "Open the Menu."),
        _step("dogs", "「いぬ」の中に\n鏡が ふえています。", "The mirror is now under Dogs."),
        _step("paw", "のぞかせる犬を えらびます。", "Choose who looks into it."),
    ),
    "Help_HowToUtsushimi_1": (
        {"ja": "毛色をうつす", "en": "Trying a Coat"},
        _step("palette", "毛色をえらぶと\n鏡に すがたが うつります。", "Pick a coat to see it in the mirror."),
        _step("lock", "はじめての毛色は\n板を1枚つかって 写しとります。", "A new coat takes one Prism Plate to capture."),
        _step("check", "写した毛色には\nいつでも 着がえられます。", "After that, it can be worn whenever you like."),
    ),
    "Help_HowToUtsushimi_2": (
        {"ja": "よく おにあいです", "en": "Very Becoming"},
        _step("home", "鏡をとじると\nおへやでも その毛色になります。", "Close the mirror, and the new coat comes into the room."),
        _step("album", "毛色を写すたびに\nアルバムが すこし ふえます。", "Every coat that you capture adds pages to the album."),
        _step("shop", "板は お店で手に入ります。", "More plates can be had from the shops."),
    ),
}


def _row(step, y):
    words = {"text": step["text"], "size": 38, "box": [610, 180], "anchor": "Left"}
    return {
        "use": "kit/card",
        "with": {"size": [830, ROW_HEIGHT - 24]},
        "pos": [0, y],
        "children": [
            {"use": "kit/icon", "with": {"icon": step["icon"], "size": 136}, "pos": [-316, 0]},
            {"use": "kit/paragraph", "with": words, "pos": [-220, 0]},
        ],
    }


def _page(title, *steps):
    top = 20 + (len(steps) - 1) * ROW_HEIGHT // 2
    done = {"label": {"ja": "わかった", "en": "Got it"}, "id": "BTN_CLOSE_HELP"}
    return {
        "use": "control/help_page",
        "DD_HelpText": {"doneButton": "@done"},
        "children": [
            {"use": "kit/heading", "with": {"text": title, "width": 640}, "pos": [0, 550]},
            *(_row(step, top - place * ROW_HEIGHT) for place, step in enumerate(steps)),
            {"use": "kit/button", "with": done, "name": "done", "pos": [0, -530]},
        ],
    }


def templates():
    for name, page in PAGES.items():
        for language in ("", "_E"):
            yield f"Help/Text/{name}{language}", _page(*page)
