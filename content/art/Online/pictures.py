"""The stand-in ads' posters, the transfer menu's two houses and the notification's icons."""

INK, PAPER, WOOD, DARK_WOOD = "#483527", "#FBF3E0", "#D9A866", "#7A4E2D"
RED, INDIGO, MOSS, BLOSSOM, GOLD, WHITE = "#D9553F", "#35527A", "#6E9457", "#F2B8B5", "#E8B93F", "#FFFDF6"


def _svg(width, height, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
        f'<g stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">{body}</g></svg>'
    )


def _poster(sky, body):
    frame = '<rect x="6" y="6" width="808" height="808" rx="48"'
    return _svg(
        820,
        820,
        f'<clipPath id="frame">{frame}/></clipPath>{frame} fill="{sky}"/>'
        f'<g clip-path="url(#frame)">{body}</g>{frame} fill="none"/>',
    )


def _steam(x, y, colour=WHITE):
    return f'<path d="M{x} {y}c-34-40 34-64 0-104s26-56 6-88" fill="none" stroke="{colour}" stroke-width="16" opacity=".8"/>'


def _skewer(x, y):
    dumplings = "".join(
        f'<g transform="translate({at} 0)"><circle r="68" fill="{shade}"/>'
        f'<path d="M-58 28A65 65 0 1 1 64-10C44 44-14 56-58 28Z" fill="{fill}" stroke="none"/><circle r="68" fill="none"/>'
        f'<path d="M-34-30Q-22-46-2-48" fill="none" stroke="{WHITE}" stroke-width="8"/></g>'
        for at, fill, shade in ((-110, "#A3BF7F", MOSS), (14, WHITE, "#EADCBE"), (138, BLOSSOM, "#E29491"))
    )
    stick = f'<rect x="-300" y="-9" width="540" height="18" rx="9" fill="{WOOD}"/>'
    return f'<g transform="translate({x} {y}) rotate(-16)">{stick}{dumplings}</g>'


def _dango():
    return _poster(
        "#F9E3C8",
        f'<circle cx="590" cy="210" r="120" fill="{RED}" stroke="none"/>'
        '<path d="M0 380Q130 130 290 250T560 300T820 260V820H0Z" fill="#C9CC8F" stroke="none"/>'
        '<path d="M0 440Q220 300 430 390T820 350V820H0Z" fill="#A3BF7F" stroke="none"/>'
        f'<path d="M-10 500H830V830H-10Z" fill="{RED}"/>'
        '<ellipse cx="450" cy="700" rx="330" ry="70" fill="#B4412E" stroke="none"/>'
        f'<ellipse cx="450" cy="640" rx="330" ry="112" fill="{INDIGO}"/>'
        '<ellipse cx="450" cy="630" rx="280" ry="82" fill="#5B79A3" stroke="none"/>'
        + _skewer(450, 500)
        + _skewer(480, 610)
        + f'<path d="M62 400Q58 540 100 548H160Q202 540 198 400Z" fill="{PAPER}"/>'
        f'<path d="M66 470Q130 496 194 470" fill="none" stroke="{INDIGO}" stroke-width="14"/>'
        f'<ellipse cx="130" cy="400" rx="68" ry="20" fill="{MOSS}"/>' + _steam(108, 350) + _steam(160, 340),
    )


def _yuzu(x, y, size=1.0):
    return (
        f'<g transform="translate({x} {y}) scale({size})"><ellipse rx="52" ry="45" fill="{GOLD}"/>'
        f'<path d="M0-42Q22-80 58-62Q40-30 0-42Z" fill="{MOSS}"/>'
        '<path d="M-32-14Q-26-28-12-31" fill="none" stroke="#F7DF8C" stroke-width="8"/></g>'
    )


def _bather():
    ear = f'<path d="M-128-40Q-150-170-108-176Q-60-150-30-104Z" fill="{WOOD}"/><path d="M-112-84Q-122-136-106-144Q-84-128-72-104Z" fill="{BLOSSOM}" stroke="none"/>'
    eye = f'<path d="M-86-6Q-64 14-42-6" fill="none"/><ellipse cx="-100" cy="36" rx="22" ry="13" fill="{BLOSSOM}" stroke="none"/>'
    head = "M0-122C96-122 150-60 156 20C160 90 90 128 0 128S-160 90-156 20C-150-60-96-122 0-122Z"
    return (
        f'<g transform="translate(410 380)">{ear}<g transform="scale(-1 1)">{ear}</g><path d="{head}" fill="{WOOD}"/>'
        f'<path d="M-154 34Q-90 0-44 26Q0-24 44 26Q90 0 154 34C150 94 86 126 0 126S-150 94-154 34Z" fill="{PAPER}" stroke="none"/>'
        f'<path d="{head}" fill="none"/>{eye}<g transform="scale(-1 1)">{eye}</g>'
        f'<path d="M-17 26Q0 18 17 26Q12 46 0 47Q-12 46-17 26Z" fill="{INK}"/><path d="M-34 60Q-14 78 0 52Q14 78 34 60" fill="none"/>'
        f'<path d="M-70-108Q-80-150-56-154H56Q80-150 70-108Q0-96-70-108Z" fill="{WHITE}"/>'
        f'<path d="M-30-146V-112M30-146V-112" stroke="{INDIGO}" stroke-width="9"/></g>'
    )


def _bath():
    staves = "".join(f'<path d="M{x} {600 - abs(x - 410) / 9}V830" stroke="#B9854A" stroke-width="5"/>' for x in range(150, 700, 104))
    return _poster(
        "#5B79A3",
        f'<circle cx="680" cy="130" r="70" fill="#F7DF8C" stroke="none"/>'
        f'<path d="M0 420Q150 230 320 330T820 300V820H0Z" fill="{INDIGO}" stroke="none"/>'
        + _steam(130, 400) + _steam(690, 410) + _steam(200, 300)
        + f'<ellipse cx="410" cy="500" rx="350" ry="96" fill="#EBC88F"/><ellipse cx="410" cy="504" rx="316" ry="74" fill="#BFDCD6"/>'
        + _bather() + _yuzu(190, 500) + _yuzu(630, 496, 0.9) + _yuzu(520, 544, 0.8)
        + f'<path d="M60 500A350 96 0 0 0 760 500L724 830H96Z" fill="{WOOD}"/>{staves}'
        f'<path d="M76 646Q410 790 744 646L740 690Q410 834 80 690Z" fill="{DARK_WOOD}"/>',
    )


def _house(x, roof):
    return (
        f'<g transform="translate({x} 0)"><ellipse cy="232" rx="116" ry="14" fill="{INK}" opacity=".15" stroke="none"/>'
        f'<path d="M-84 120H84V228H-84Z" fill="{WOOD}"/><path d="M-52 146H52V228H-52Z" fill="{WHITE}"/>'
        '<path d="M0 146V228M-52 174H52M-52 201H52" fill="none" stroke-width="4"/>'
        f'<path d="M-56 44H56Q76 100 122 112Q120 134 96 134H-96Q-120 134-122 112Q-76 100-56 44Z" fill="{roof}"/>'
        f'<rect x="-68" y="30" width="136" height="22" rx="11" fill="{DARK_WOOD}"/></g>'
    )


def _paw(x, y, size, turn, colour):
    toes = "".join(
        f'<ellipse cx="{tx}" cy="{ty}" rx="10" ry="13"/>' for tx, ty in ((-33, -9), (-13, -27), (13, -27), (33, -9))
    )
    pad = '<path d="M0-6C12-6 15 4 23 11C33 21 26 35 14 33C6 31-6 31-14 33C-26 35-33 21-23 11C-15 4-12-6 0-6Z"/>'
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({size})" fill="{colour}" stroke="none">{pad}{toes}</g>'


def _moving_day():
    prints = "".join(_paw(270 + step * 56, 228 - step % 2 * 18, 0.42, 90, WOOD) for step in range(6))
    return _svg(820, 260, _house(130, INDIGO) + prints + _house(690, RED))


def _large_icon():
    return _svg(
        192,
        192,
        f'<rect x="4" y="4" width="184" height="184" rx="42" fill="{PAPER}"/>'
        f'<path d="M42 78L26 138Q96 170 166 138L150 78Z" fill="{RED}"/>'
        f'<ellipse cx="96" cy="78" rx="54" ry="20" fill="#B4412E"/>' + _paw(96, 126, 0.52, 0, PAPER),
    )


def pictures():
    yield "Online/ad_dango", _dango()
    yield "Online/ad_bath", _bath()
    yield "Online/moving_day", _moving_day()
    yield "Notification/icon_stat_large", _large_icon()
    yield "Notification/icon_stat_small", _svg(96, 96, _paw(48, 51, 1.05, 0, RED))
