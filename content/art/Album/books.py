"""The covers of the notebooks: stitched books with a title slip and a face peeping over the label."""

from _room_pen import GOLD, INDIGO, MOSS, PAPER, VERMILION

INK = "#483527"


def _cover(colour, pattern):
    stitches = "".join(f'<path d="M18 {y}H58"/>' for y in (70, 175, 280, 385))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="380" height="480" viewBox="0 0 380 480">
<defs><clipPath id="cover"><rect x="16" y="12" width="340" height="436" rx="16"/></clipPath></defs>
<ellipse cx="192" cy="462" rx="176" ry="14" fill="{INK}" opacity=".15"/>
<g stroke="{INK}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">
  <rect x="26" y="24" width="342" height="436" rx="16" fill="{PAPER}"/>
  <rect x="16" y="12" width="340" height="436" rx="16" fill="{colour}"/>
  <g clip-path="url(#cover)" fill="none" stroke="{PAPER}" stroke-width="3" opacity=".25">{pattern}</g>
  <g fill="none" stroke="{PAPER}" stroke-width="6"><path d="M58 16V444"/>{stitches}</g>
  <circle cx="206" cy="176" r="112" fill="{PAPER}"/>
  <circle cx="206" cy="176" r="98" fill="none" stroke="{GOLD}"/>
  <rect x="78" y="318" width="256" height="92" rx="10" fill="{PAPER}"/>
</g></svg>"""


def _repeat(motif):
    return "".join(
        f'<g transform="translate({x * 72 + y % 2 * 36} {y * 40})">{motif}</g>' for y in range(13) for x in range(6)
    )


def pictures():
    yield "Album/guest_book", _cover(INDIGO, _repeat('<path d="M-32 20A32 32 0 0 1 32 20M-18 20A18 18 0 0 1 18 20"/>'))
    yield "Album/dog_book", _cover(MOSS, _repeat('<path d="M-14 8Q-14-12 4-10Q16-8 12 4Q8 12 0 6"/>'))
    yield "Album/friend_book", _cover(VERMILION, _repeat('<path d="M0 12C-16 0-10-12 0-4C10-12 16 0 0 12Z"/>'))
