"""The two help pages of a save transfer: before the upload, and while its code waits."""

STOP_TRANSFER = 11  # the value of BTN_CLOSE_HELP that asks to withdraw the code


def _points(top, pitch, *points):
    for place, (icon, ja, en) in enumerate(points):
        words = {"text": {"ja": ja, "en": en}, "size": 38, "box": [640, pitch - 36], "anchor": "Left"}
        yield {
            "use": "kit/card",
            "with": {"size": [830, pitch - 20]},
            "pos": [0, top - place * pitch],
            "children": [
                {"use": "kit/icon", "with": {"icon": icon, "size": 120}, "pos": [-330, 0]},
                {"use": "kit/paragraph", "with": words, "pos": [-248, 0]},
            ],
        }


def _button(name, ja, en, x, **params):
    label = {"ja": ja, "en": en}
    params = {"label": label, "id": "BTN_CLOSE_HELP", "size": [396, 130], "textSize": 44, **params}
    return {"use": "kit/button", "with": params, "name": name, "pos": [x, -530]}


def _page(ja, en, *children):
    heading = {"use": "kit/heading", "with": {"text": {"ja": ja, "en": en}, "width": 640}, "pos": [0, 550]}
    return {"use": "control/help_page", "DD_HelpText": {"doneButton": "@done"}, "children": [heading, *children]}


def _before_upload():
    return _page(
        "引継ぎのまえに",
        "Before You Transfer",
        *_points(
            376,
            222,
            ("transfer", "セーブデータをサーバーにあずけて\n引継ぎコードを発行します。", "Your save is left with the server, and you get a transfer code."),
            ("clock", "コードは3日間 つかえます。\nそのあいだ この端末では\n時間がすすみません。", "The code lasts three days. While it waits, no time passes on this device."),
            ("photo", "アルバムの写真は\n引き継がれません。", "The photos in your album do not move with it."),
            ("warning", "引継ぎや中止のあと 1日は\nつぎの引継ぎができません。", "After a transfer, or a stopped one, the next has to wait a day."),
        ),
        _button("back", "やめる", "Cancel", -214, id="BTN_CLOSE", look="paper", sound="SE_CANCEL"),
        _button("done", "発行する", "Issue Code", 214),
    )


def _while_waiting():
    code = {
        "use": "kit/text",
        "with": {"size": 68, "color": "indigo", "width": 770},
        "name": "transferCode",
        "Label": {"bold": True, "richText": False},
        "GOS_DispTranferCode": {"codeText": "@."},
    }
    return _page(
        "引継ぎコード",
        "Your Transfer Code",
        {"use": "kit/card", "with": {"size": [830, 200], "raised": True}, "pos": [0, 384], "children": [code]},
        *_points(
            144,
            222,
            ("home", "あたらしい端末の\n「引継ぎデータを読み込む」で\nこのコードを入力してください。", 'On the new device, choose "Load Transfer Data" and type this code.'),
            ("lock", "コードは3日間 つかえます。\nひとには見せないでください。", "It lasts three days. Keep it to yourself."),
            ("clock", "引継ぎがおわるか 中止するまで\nここでは時間がすすみません。", "No time passes here until the transfer is over, or you stop it."),
        ),
        _button("stopTransfer", "引継ぎを中止", "Stop Transfer", -214, value=STOP_TRANSFER, look="paper"),
        _button("done", "わかった", "Got it", 214),
    )


def templates():
    for language in ("", "_E"):
        yield f"Help/Text/InfoUploadSavedata{language}", _before_upload()
        yield f"Help/Text/Help_IS_Transfering{language}", _while_waiting()
