"""Talk faces for the monsters who have a word in the reports: their puppets, in the one mood that they have."""

FEET, WINDOW_FEET = -290, -560
PUPPETS = {"seiryu": ("ppt_bs00a", 0.95), "suzaku": ("ppt_bs01", 0.95), "champion": ("ppt_mbs01", 1.25)}


def templates():
    for face, (puppet, scale) in PUPPETS.items():
        figure = {"use": f"Prefabs/BattlePpt/{puppet}"}
        yield f"chara/chara_{face}", {
            "GOS_EVENT_FACE": {"faces": ["@face"], "windows": ["@window"]},
            "children": [
                {"name": "face", "pos": [0, FEET], "scale": scale, "children": [figure]},
                {"name": "window", "pos": [0, WINDOW_FEET], "scale": scale * 0.6, "active": False, "children": [figure]},
            ],
        }
