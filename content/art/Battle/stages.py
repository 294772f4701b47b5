"""The layers of the battle stages."""

from _battle.brush import coarse, fitted
from _battle.stages import STAGES, ground, sky, weather
from _cast.pen import picture


def pictures():
    for name, stage in STAGES.items():
        yield f"Battle/Stage/{name}/sky", picture(sky(stage), (-540, -1300, 540, 0), ink=4)
        # A little wider than its repeat, so that no seam opens between two tiles.
        yield f"Battle/Stage/{name}/ground", picture(ground(stage), (-544, -48, 544, 272))
        for layer, pieces in (("far", stage.far), ("front", stage.front)):
            for number in {pieces.index(piece) for piece in pieces}:
                yield f"Battle/Stage/{name}/{layer}{number}", fitted(pieces[number])
        if stage.weather:
            yield f"Battle/Stage/{name}/weather", coarse(picture(weather(stage.weather), (-720, -690, 720, 690)), 0.5)
