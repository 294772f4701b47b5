"""The dogs as paper puppets for the battle theatre: a cut-out in a headband, and a tail pinned on behind."""

from _cast.bodies import body
from _cast.figures import puppets
from _cast.heads import head
from _cast.pen import VERMILION, WHITE, blob, cut_out, fill, oval, picture, put, thing
from _cast.poses import STANDING, dog_poses, draw


def _headband():
    ends = [blob("74,-40! 94,-62 116,-66! 104,-46"), blob("74,-38! 100,-40 120,-26! 96,-22")]
    band = blob("-70,-47! -4,-55 68,-48! 77,-31! -4,-37 -78,-30!")
    dots = fill([oval(x, x * x / 700 - 46, 3) for x in range(-58, 60, 18)], WHITE)
    return thing(ends, VERMILION) + thing(band, VERMILION, dots, 3) + thing(oval(77, -39, 8), VERMILION, depth=3)


def pictures():
    for name, look in puppets():
        tail, _, face = dog_poses(look)[STANDING]
        yield f"Inus/Puppet/{name}/tail", picture(cut_out(draw(look, tail)), (-36, -110, 100, 36), look.size)
        for mood in ("calm", "blink"):
            drawing = body(look, "stand", grounded=False) + put(head(look, mood) + _headband(), face.x, face.y, face.turn)
            yield f"Inus/Puppet/{name}/{mood}", picture(cut_out(drawing), (-180, -290, 130, 24), look.size)
