"""The battle stages. docs/battle.md says how their layers roll."""

from _battle.stages import STAGES, WIDTH

LAST_X = -1500
LOOP = WIDTH / 2 - LAST_X
BEHIND, IN_FRONT = {"order": -30}, {"order": -5}
WEATHER_SCRIPTS = {"rain": "GOS_WEATER_RAIN", "sparks": "GOS_WEATER_FIRE"}


def _picture(stage, name, x=0, y=0, node=None):
    return {"name": node or name, "pos": [x, y], "SpriteRenderer": {"sprite": f"Images/Battle/Stage/{stage}/{name}"}}


def _layer(stage, layer, pieces, foot_y, sorting):
    """Pieces spread evenly over the layer's loop; the first is the leftmost."""
    nodes = [
        {"name": f"{layer}Piece{i}", "pos": [LAST_X + i * LOOP / len(pieces), 0], "children": [_picture(stage, f"{layer}{pieces.index(piece)}", y=foot_y)]}
        for i, piece in enumerate(pieces)
    ]
    return {"name": layer, "SortingScope": sorting, "children": nodes}


def _weather(name, kind):
    sheets = [_picture(name, "weather", y=1380 * i, node=f"sheet{i}") for i in range(2)]
    return {"name": "weatherLayer", "active": False, "SortingScope": IN_FRONT, WEATHER_SCRIPTS[kind]: {"rains": ["@sheet0", "@sheet1"]}, "children": sheets}


def templates():
    for name, stage in STAGES.items():
        yield f"BattleStage/{name}", {
            "GOS_BattleStage": {
                "FieldObject": "@field",
                "FarObject": "@far",
                "FrontObject": "@front",
                "WeatherObject": "@weatherLayer" if stage.weather else None,
                "farItem": [f"@farPiece{i}" for i in range(len(stage.far))],
                "frontItem": [f"@frontPiece{i}" for i in range(len(stage.front))],
                "farLastObject": "@farPiece0",
                "frontLastObject": "@frontPiece0",
            },
            "children": [
                _picture(name, "sky") | {"SortingScope": BEHIND},
                _layer(name, "far", stage.far, 20, BEHIND),
                {"name": "field", "SortingScope": BEHIND, "children": [_picture(name, "ground", x) for x in (-WIDTH, 0)]},
                _layer(name, "front", stage.front, -278, IN_FRONT),
                *([_weather(name, stage.weather)] if stage.weather else []),
            ],
        }
