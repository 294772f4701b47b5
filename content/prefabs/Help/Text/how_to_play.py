"""The pages of the How to Play list, and two that the guide hands over: a title, a little scene, and a card for each point."""

HEAD_HEIGHT, CARD_PITCH = 404, 264
WINDOW_HEIGHT = 1248
AUTO_DUTY_ON = 10  # the value of BTN_CLOSE_HELP that switches auto duty on


def _point(icon, ja_title, en_title, ja, en):
    return {"icon": icon, "title": {"ja": ja_title, "en": en_title}, "text": {"ja": ja, "en": en}}


def _figure(picture, x):
    drawing = {"sprite": f"Images/Inus/{picture}", "size": [272, 306]}
    return {"name": "figure", "pos": [x, 26], "SpriteRenderer": drawing}


def _prop(icon, x, y=-44, size=140):
    return {"use": "kit/icon", "with": {"icon": icon, "size": size}, "pos": [x, y]}


def _page(title, scenery, cast, *points):
    height = max(HEAD_HEIGHT + len(points) * CARD_PITCH, WINDOW_HEIGHT)
    top = height // 2
    scene = {"name": "scene", "pos": [0, top - 256], "SpriteRenderer": {"sprite": f"Images/World/{scenery}"}}
    cards = [
        {"use": "world/help_point", "with": point, "pos": [0, top - HEAD_HEIGHT - (place + 0.5) * CARD_PITCH]}
        for place, point in enumerate(points)
    ]
    heading = {"use": "kit/heading", "with": {"text": title, "width": 640}, "pos": [0, top - 60]}
    children = [heading, {**scene, "children": cast}, *cards]
    return {"use": "control/help_page", "with": {"height": height}, "children": children}


def _answered(page, *buttons):
    """A page that a script waits on. Its buttons take the place of a third point."""
    page["children"] += [
        {"use": "kit/button", "with": {"id": "BTN_CLOSE_HELP", "size": [400, 136], **button}, "pos": [x, -470]}
        for x, button in buttons
    ]
    page["children"][-1]["name"] = "done"
    return {**page, "DD_HelpText": {"doneButton": "@done"}}


PAGES = {
    "ThisGame": _page(
        {"ja": "このゲームについて", "en": "About This Game"},
        "parlour",
        [_figure("Portrait/inu_0_1", -240), _figure("Portrait/yatsu_0", 0), _figure("Guest/guest_00", 240)],
        _point(
            "clock", "るすの間に すすみます", "Life goes on without you",
            "とじている間に 時間がすすみます。\nときどき のぞきに来てください。\nいちどに7日ぶんまで すすみます。",
            "Time passes while the game is closed, up to seven days at a stretch. Look in now and then.",
        ),
        _point(
            "goods", "いぬ用品を置きましょう", "Furnish the house",
            "犬にも お客さんにも\nそれぞれ お気に入りがあります。\n用品がかわると 来る子もかわります。",
            "Every dog and guest has a favorite spot. Change the goods, and the company changes too.",
        ),
        _point(
            "post_box", "お礼はポストに", "Check the post",
            "お客さんは 帰りぎわに\nお礼を置いていきます。\n会えた子はタップして 手帳に記録を。",
            "Guests leave a gift when they go. Tap any you catch in the room to add them to your notebook.",
        ),
    ),
    "Food": _page(
        {"ja": "ごはん", "en": "Food"},
        "parlour",
        [_figure("Portrait/inu_1_1", -130), _prop("food", 110, -30, 190), _prop("bone", 280, -66, 110)],
        _point(
            "food", "いつものごはん", "Everyday Kibble",
            "無料で、8時間もちます。\nおへやの「自動ゴハンくん」を\nタップして入れます。",
            "It is free, and lasts eight hours. Tap the Auto Feeder in the room to fill it.",
        ),
        _point(
            "star", "ごちそうごはん", "Feast Bowl",
            "1食で4時間もちます。\n犬は よく みまわりに出かけ、\nお客さんは 長居をします。",
            "One serving lasts four hours. Dogs patrol more often, and guests linger.",
        ),
        _point(
            "warning", "からっぽだと", "When it runs out",
            "2時間 食べていない犬は\nみまわりに出ません。\nご近所の犬も 来なくなります。",
            "A dog that has not eaten for two hours will not patrol, and the neighbors' dogs stay home.",
        ),
    ),
    "Patrol": _page(
        {"ja": "みまわり", "en": "Patrols"},
        "patrol_lane",
        [_figure("Portrait/inu_0_0", -30), _prop("search", 190, -56, 120)],
        _point(
            "patrol", "ひとりでに出かけます", "They let themselves out",
            "おなかがいっぱいの犬は\n気がむくと みまわりに出て、\n1〜2時間で もどってきます。",
            "A well-fed dog goes on patrol when the mood takes it, and is back in an hour or two.",
        ),
        _point(
            "letter", "報告を読みましょう", "Read their reports",
            "報告は「ぬらぺこ」の中にあります。\n赤い報告からは 新しいぬらぺこや\nご近所の犬が見つかります。",
            "Reports wait under Duties. The red ones lead to new duties, battles and neighbors.",
        ),
        _point(
            "money", "おたから", "Treasure",
            "ひろってきたものは\n報告をとじると まとめて売れます。\n報告は100件まで たまります。",
            "What they drag home is sold when you close the list, which holds up to 100 reports.",
        ),
    ),
    "Duty": _page(
        {"ja": "ぬらぺこ", "en": "Duties"},
        "patrol_lane",
        [_figure("Portrait/inu_1_0", -200), _figure("Portrait/inu_0_1", 30), _prop("duty", 260)],
        _point(
            "duty", "犬をえらんで たのみます", "Give the order",
            "3つまで 同時に たのめます。\nえらんだ犬が家にそろうと\nるすの間に 出発します。",
            "Up to three can run at once. Each starts while you are away, once all its dogs are home.",
        ),
        _point(
            "dogs", "とくい・ふとくい", "Pick the right dogs",
            "うまくいくかは 犬の能力しだい。\n多くの犬で行くほど 成功しやすく、\n道具を持たせることもできます。",
            "Success depends on their talents. More dogs mean more chances, and a tool can help.",
        ),
        _point(
            "gift", "報告とごほうび", "Hear how it went",
            "おわったら タップして 報告を。\n成功すると お金や徳がもらえます。\n失敗しても また たのめます。",
            "Tap a finished duty for its report and reward. One that failed can be ordered again.",
        ),
        _point(
            "auto", "dedoにおまかせ", "Leave it to Dudederav",
            "おまかせが使えるようになると\nるすの間に dedoが\nかわりに たのんでくれます。",
            "Once he has offered, switch it on and he gives the orders while you are away.",
        ),
    ),
    "Mission": _page(
        {"ja": "とうばつ", "en": "Campaigns"},
        "patrol_lane",
        [_prop("flag", -290), _figure("Portrait/inu_2_1", -70), _figure("Portrait/inu_0_0", 160)],
        _point(
            "flag", "すぐに出発します", "No waiting",
            "みまわりで見つけた さわぎは\n「とうばつ」に ならびます。\n犬をえらぶと その場で始まります。",
            "Trouble found on patrol is listed under Campaign. Choose a party, and it sets out at once.",
        ),
        _point(
            "weapon", "したくを ととのえて", "Dress for it",
            "武器で 使えるわざが かわります。\n犬には とくいな武器があります。\n防具も わすれずに。",
            "A weapon decides a dog's skills, and each dog has kinds it is good at. Do not forget armor.",
        ),
        _point(
            "search", "古びた地図", "Old maps",
            "dedoに解読してもらうと\nおたからさがしに出かけられます。\nいらなければ 売ることもできます。",
            "Have Dudederav decipher one and a treasure hunt opens. Or just sell it.",
        ),
    ),
    "Battle": _page(
        {"ja": "たたかいかた", "en": "Battles"},
        "theatre",
        [_figure("Portrait/inu_0_0", -180), _prop("battle", 0, -10, 130), _figure("Portrait/inu_2_1", 180)],
        _point(
            "battle", "わざは犬がえらびます", "The dogs know their moves",
            "体力は みんなで ひとつ。\nあなたの役目は、霊玉の\n使いどきを きめることです。",
            "The party shares one health bar. Your part is deciding when to spend the power beads.",
        ),
        _point(
            "star", "霊玉をためる", "Save beads",
            "1ターンに ひとつ たまります。\n「ためる」で とっておけば\n5つまで 持てます。",
            "You gain one every turn. Choose Charge to save them up, to five at most.",
        ),
        _point(
            "heart", "霊玉をつかう", "Spend beads",
            "こうげき・まもり・かいふくの\nどれかに、3つまで つかえます。\n多いほど よく ききます。",
            "Put up to three into Attack, Defense or Heal. The more beads, the stronger the effect.",
        ),
        _point(
            "auto", "おまかせ・たいきゃく", "Auto and Flee",
            "「おまかせ」は まもりを使いません。\n大物の大技は 自分で ふせぐこと。\nかなわなければ「たいきゃく」を。",
            "Auto never guards, so meet a boss's big blow yourself. If it goes badly, flee and get better gear.",
        ),
    ),
    "Shop2": _page(
        {"ja": "白犬のお店", "en": "The White Dogs' Shops"},
        "parlour",
        [_figure("Portrait/w_inu_a_1", -220), _prop("shop", 0), _figure("Portrait/w_inu_b_0", 220)],
        _point(
            "paw", "来ている間だけ", "Open while they visit",
            "あーと うんは 旅のあきんどです。\nおへやに来ているときに\nタップすると お店がひらきます。",
            "Ah and Un are traveling merchants. Tap one while it is in the room to open its shop.",
        ),
        _point(
            "merit", "めずらしい品ぞろえ", "Rare stock",
            "あーは いぬ用品、うんは 道具。\nお金のかわりに 徳や符で\nはらう品もあります。",
            "Ah sells goods, and Un gear. Some of it costs Merits or charms instead of money.",
        ),
        _point(
            "whistle", "犬呼びの笛", "The Dog Whistle",
            "笛があれば メニューから\nすぐに 呼び寄せられます。\nすわる場所は あけておきましょう。",
            "With the whistle you can call them from the menu. Leave them somewhere to sit.",
        ),
    ),
    "Mikagami": _page(
        {"ja": "毛色をかえる", "en": "Changing Coats"},
        "parlour",
        [_figure("Portrait/inu_0_0", -220), _prop("palette", 0, -20), _figure("Portrait/inu_0a_1", 220)],
        _point(
            "dogs", "鏡をのぞく", "Look in the mirror",
            "メニューの「いぬ」から\n鏡をひらいて 犬をえらぶと、\nちがう毛色のすがたが うつります。",
            "Open the mirror under Dogs, and choose a dog to see it in another coat.",
        ),
        _point(
            "lock", "毛色を写しとる", "Capture a coat",
            "はじめての毛色には 板が1枚いります。\nいちど写せば\nいつでも 着がえられます。",
            "A new coat takes one Prism Plate. After that, it can be worn whenever you like.",
        ),
        _point(
            "album", "アルバムも ふえます", "Room for more photos",
            "毛色を写すたびに\nアルバムに入る写真が ふえます。\n犬の能力は かわりません。",
            "Every coat captured makes the album larger. The dog underneath stays the same.",
        ),
    ),
    "Omakase": _answered(
        _page(
            {"ja": "dedoにおまかせ", "en": "Leave It to Dudederav"},
            "parlour",
            [_prop("duty", -230), _figure("Portrait/yatsu_1", 0), _prop("auto", 230)],
            _point(
                "auto", "るすの間の ぬらぺこ", "Duties while you are away",
                "dedoが 手のあいた犬に\nぬらぺこを たのんでくれます。\n結果は あとで まとめて聞けます。",
                "He gives the orders to whichever dogs are free, and tells you afterwards how it all went.",
            ),
            _point(
                "options", "いつでも 切りかえ", "Change your mind at any time",
                "スイッチは「ぬらぺこ」の中。\n強い相手との たたかいも\nおまかせに できます。",
                "The switch is under Duties. He can take charge of the great battles, too.",
            ),
        ),
        (-212, {"label": {"ja": "あとで", "en": "Not Now"}, "look": "paper"}),
        (212, {"label": {"ja": "おまかせする", "en": "Switch It On"}, "value": AUTO_DUTY_ON}),
    ),
    "Inubue": _answered(
        _page(
            {"ja": "犬呼びの笛", "en": "The Dog Whistle"},
            "patrol_lane",
            [_figure("Portrait/w_inu_a_1", -220), _prop("whistle", 0, -10, 170), _figure("Portrait/w_inu_b_0", 220)],
            _point(
                "whistle", "お客さんを呼ぶ", "Call a guest",
                "メニューの笛をタップして\n来てほしい相手を えらびます。\nすわる場所は あけておきましょう。",
                "Tap the whistle on the menu, and choose who should come. Leave them somewhere to sit.",
            ),
            _point(
                "clock", "笛の力", "It needs to catch its breath",
                "20時間で1回ぶん、\n3回ぶんまで たまります。\n来なかったときは へりません。",
                "It gains a call every 20 hours, up to three. A call that nobody answers costs nothing.",
            ),
        ),
        (0, {"label": {"ja": "わかった", "en": "Got it"}}),
    ),
}  # fmt: skip


def templates():
    for topic, page in PAGES.items():
        for language in ("", "_E"):
            yield f"Help/Text/Help_HowAbout{topic}{language}", page
