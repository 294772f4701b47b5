"""The gift boxes: the interface's own, in four papers and four ribbons."""

from itertools import product
from pathlib import Path

BOX = Path(__file__).parents[1] / "Ui/Icon/gift.svg"
PAPERS = ("#FFFDF6", "#F2B8B5", "#C9CC8F", "#D9A866")
RIBBONS = ("#D9553F", "#35527A", "#6E9457", "#E8B93F")


def pictures():
    for number, (paper, ribbon) in enumerate(product(PAPERS, RIBBONS)):
        wrapped = BOX.read_text().replace(PAPERS[0], paper).replace(RIBBONS[0], ribbon)
        yield f"ItemSprite/kari/inu_item_gift_h_{number:03}_s", wrapped
