"""What frames a story scene: a shop curtain above and a strip of veranda below, wide and deep enough for any window."""

INK, PAPER, INDIGO, GOLD = "#483527", "#FBF3E0", "#35527A", "#E8B93F"
LIGHT_WOOD, DARK_WOOD = "#D9A866", "#7A4E2D"
WIDTH = 2160


def svg(height, body, pivot_y):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}" data-pivot="{WIDTH // 2} {pivot_y}" '
        f'data-scale="0.75"><g stroke-linecap="round" stroke-linejoin="round">{body}</g></svg>'
    )


def paw_crest(x, y):
    toes = "".join(
        f'<ellipse cx="{dx}" cy="{dy}" rx="7" ry="10" transform="rotate({dx} {dx} {dy})"/>'
        for dx, dy in ((-24, -3), (-9, -18), (9, -18), (24, -3))
    )
    pad = '<path d="M0-4C9-4 12 4 17 10C23 20 14 27 6 24Q0 22-6 24C-14 27-23 20-17 10C-12 4-9-4 0-4Z"/>'
    ring = f'<circle r="50" fill="none" stroke="{PAPER}" stroke-width="5"/>'
    return f'<g transform="translate({x} {y})" fill="{PAPER}">{ring}{toes}{pad}</g>'


def curtain():
    body = ""
    for panel in range(-1, 10):
        x = 108 + panel * 216
        body += f'<path d="M{x} 470V700Q{x + 108} 724 {x + 216} 700V470Z" fill="{INK}" opacity=".18"/>'
        body += (
            f'<path d="M{x} -8V470C{x + 2} 560 {x + 3} 630 {x + 7} 682Q{x + 108} 700 {x + 209} 682'
            f'C{x + 213} 630 {x + 214} 560 {x + 216} 470V-8Z" fill="{INDIGO}" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M{x + 10} 658Q{x + 108} 675 {x + 206} 658" fill="none" stroke="{GOLD}" stroke-width="5"/>'
        )
        body += paw_crest(x + 108, 584) if panel % 2 == 0 else ""
    body += f'<rect x="-8" y="-8" width="{WIDTH + 16}" height="508" fill="{DARK_WOOD}" stroke="{INK}" stroke-width="4"/>'
    for y in range(470, 0, -110):
        body += f'<path d="M0 {y}H{WIDTH}" stroke="{INK}" stroke-width="3" opacity=".35"/>'
    return svg(730, body, 470)


def veranda():
    body = f'<rect x="-8" y="4" width="{WIDTH + 16}" height="1200" fill="{LIGHT_WOOD}" stroke="{INK}" stroke-width="4"/>'
    for row, y in enumerate(range(96, 1200, 110)):
        body += f'<path d="M0 {y}H{WIDTH}" stroke="{DARK_WOOD}" stroke-width="4" opacity=".45"/>'
        for x in range(row * 370 % 720, WIDTH, 720):
            body += (
                f'<path d="M{x} {y}v-{90 if row == 0 else 110}M{x + 120} {y - 40}q90 -12 190 -2M{x + 400} {y - 66}q60 8 130 0" '
                f'fill="none" stroke="{DARK_WOOD}" stroke-width="3" opacity=".3"/>'
            )
    return svg(1200, body, 0)


def pictures():
    yield "Stage/curtain", curtain()
    yield "Stage/veranda", veranda()
