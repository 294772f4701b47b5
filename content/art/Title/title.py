"""The title logo: a shiba looking over a signboard, with the name lettered by hand in both languages."""

INK, PAPER, CREAM = "#483527", "#FBF3E0", "#FFFBF0"
VERMILION, INDIGO, GOLD, BLOSSOM = "#D9553F", "#35527A", "#E8B93F", "#F2B8B5"
LIGHT_WOOD, DARK_WOOD, MOSS = "#D9A866", "#7A4E2D", "#6E9457"
FUR, FUR_SHADE = "#E59B4C", "#D0823A"
LINE = f'stroke="{INK}" stroke-width="7"'

# Letters are the centre lines of a round brush: (advance, path), on a baseline at y 0.
LATIN = {
    "F": (150, "M0 0V-190Q0-224 34-224H120M0-112H88"),
    "e": (196, "M6-76H132C134-126 104-156 68-156C26-156 0-120 0-78C0-30 30 0 74 0Q102 0 122-14"),
    "n": (180, "M0 0V-152M0-90C0-130 30-156 62-156C98-156 120-132 120-92V0"),
    "w": (240, "M0-152L44-4L94-118L144-4L188-152"),
    "l": (60, "M0-228V-42Q0 0 38 0"),
    "B": (190, "M0 0V-222H58C134-222 134-122 58-122H0H66C152-122 152 0 66 0Z"),
    "a": (206, "M140-152V0M140-78C140-180 0-180 0-78C0 26 140 26 140-78"),
    "r": (144, "M0 0V-152M0-84C4-134 44-162 88-152"),
    "k": (164, "M0 0V-226M104-152L4-62M44-94L114 0"),
    "i": (58, "M0 0V-150M0-222v-2"),
    "s": (168, "M102-138C64-172-2-152 6-114C14-74 104-88 108-42C110 6 30 12 0-18"),
}

# Kana in a box of 100 by 100.
KANA = {
    "い": "M18 24C16 50 20 72 32 82Q38 84 43 68M68 28C80 40 86 54 86 68",
    "ぬ": "M23 20C25 44 32 62 42 74M57 10C54 42 40 78 22 83C8 84 4 64 16 50C30 32 56 26 72 33"
    "C94 43 93 76 78 87C64 95 51 85 58 74C66 65 86 74 97 87",
    "の": "M52 22C50 48 40 76 28 78C12 76 8 54 20 38C34 18 66 16 80 34C96 56 82 82 56 86",
    "ら": "M36 9Q50 15 63 17M28 33L23 62C40 48 76 44 78 66C80 86 52 93 32 89",
    "ぺ": "M8 64L31 36Q38 29 45 37C58 52 74 68 92 78M79 13a12 12 0 1 0 .1 0",
    "こ": "M26 22Q50 25 75 22M23 61C18 85 50 86 83 80",
}


def svg(width, height, body, attributes=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}" '
        f'{attributes}><g stroke-linecap="round" stroke-linejoin="round">{body}</g></svg>'
    )


def mirrored(shape, axis):
    return f'{shape}<g transform="translate({2 * axis} 0) scale(-1 1)">{shape}</g>'


def brush(path, colour, width, transform):
    return f'<path d="{path}" transform="{transform}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def outlined(path, colour, width, edge, transform):
    return brush(path, INK, width + 2 * edge, transform) + brush(path, colour, width, transform)


def paw(x, y, scale, colour, turn=0):
    toes = '<ellipse cx="-14" cy="-29" rx="11" ry="15" transform="rotate(-10 -14 -29)"/>'
    toes += '<ellipse cx="-37" cy="-6" rx="10" ry="14" transform="rotate(-28 -37 -6)"/>'
    pad = '<path d="M0-7C14-7 18 6 26 15C36 30 22 41 10 37Q0 34-10 37C-22 41-36 30-26 15C-18 6-14-7 0-7Z"/>'
    place = f"translate({x} {y}) rotate({turn}) scale({scale})"
    return f'<g transform="{place}" fill="{colour}">{mirrored(toes, 0)}{pad}</g>'


def english_name():
    body, x = "", 0
    for letter, hop, turn in zip("Fenwol", (0, 6, -4, 4, -4, 2), (-3, 2, -2, 2, 0, 3)):
        place = f"translate({x} {hop}) rotate({turn})"
        if letter == "o":
            body += f'<g transform="{place}"><circle cx="72" cy="-76" r="96" fill="{GOLD}" stroke="{INK}" '
            body += f'stroke-width="9"/>{paw(72, -74, 1.35, DARK_WOOD, 12)}</g>'
            x += 212
            continue
        advance, path = LATIN[letter]
        body += outlined(path, VERMILION, 36, 9, place)
        x += advance
    body = f'<g transform="translate(96 232) scale(.72)">{body}</g>'
    x = 232
    for letter in "Barkwise":
        advance, path = LATIN[letter]
        body += brush(path, INDIGO, 36, f"translate({x} 372) scale(.335)")
        x += advance * 0.335
    return svg(920, 420, body + paw(150, 342, 0.6, BLOSSOM, -18) + paw(762, 342, 0.6, BLOSSOM, 18))


def japanese_name():
    body = ""
    for index, letter in enumerate("いぬの"):
        body += brush(KANA[letter], INDIGO, 11, f"translate({286 + index * 118} 40) scale(1.1)")
    for index, (letter, hop, turn) in enumerate(zip("ぬらぺこ", (4, -2, 2, 0), (-3, 2, -2, 3))):
        place = f"translate({62 + index * 202} {168 + hop}) rotate({turn} 100 100) scale(2.05)"
        body += outlined(KANA[letter], VERMILION, 9.5, 2.8, place)
    return svg(920, 420, body + paw(190, 104, 0.6, BLOSSOM, -18) + paw(730, 104, 0.6, BLOSSOM, 18))


def signboard():
    studs = "".join(
        f'<circle cx="{x}" cy="{y}" r="7" fill="{GOLD}" stroke="{INK}" stroke-width="3"/>'
        for x in (44, 956)
        for y in (40, 466)
    )
    return svg(
        1000,
        530,
        f'<rect x="16" y="30" width="976" height="494" rx="64" fill="{INK}" opacity=".14"/>'
        f'<path d="M70 10Q500-2 930 10Q988 14 991 72Q998 253 991 434Q988 492 930 496Q500 508 70 496Q12 492 9 434'
        f'Q2 253 9 72Q12 14 70 10Z" fill="{LIGHT_WOOD}" {LINE}/>'
        f'<path d="M150 24Q260 19 340 22M700 484Q790 484 860 480M24 170Q21 230 23 290M977 250Q978 320 975 370" '
        f'fill="none" stroke="{DARK_WOOD}" stroke-width="3" opacity=".4"/>'
        f'<path d="M88 42Q500 32 912 42Q916 78 958 82Q964 253 958 424Q916 428 912 464Q500 474 88 464Q84 428 42 424'
        f'Q36 253 42 82Q84 78 88 42Z" fill="{CREAM}" stroke="{INK}" stroke-width="4"/>{studs}',
    )


def head(eyes):
    ear = (
        f'<path d="M96 170C76 120 84 60 112 22Q122 12 134 20C172 44 200 76 214 110Z" fill="{FUR}" {LINE}/>'
        f'<path d="M118 132C108 104 112 76 124 54C148 70 166 88 178 106Z" fill="{CREAM}"/>'
        f'<path d="M128 122C122 106 123 92 129 78C143 87 154 97 162 108Z" fill="{BLOSSOM}"/>'
    )
    skull = (
        "M270 84C360 84 436 126 462 204C472 232 488 254 506 268L488 276L502 300L480 304C460 380 372 412 270 412"
        "C168 412 80 380 60 304L38 300L52 276L34 268C52 254 68 232 78 204C104 126 180 84 270 84Z"
    )
    mask = "M20 286C80 250 150 262 196 280C222 280 232 226 270 226C308 226 318 280 344 280C390 262 460 250 520 286V420H20Z"
    face = mirrored(
        f'<ellipse cx="196" cy="180" rx="20" ry="13" fill="{CREAM}" transform="rotate(-12 196 180)"/>'
        f'<ellipse cx="128" cy="304" rx="32" ry="19" fill="{BLOSSOM}"/>{eyes}',
        270,
    )
    muzzle = (
        f'<path d="M234 322C238 380 302 380 306 322Q284 328 270 308Q256 328 234 322Z" fill="#A83C2E" {LINE}/>'
        f'<path d="M248 346Q270 332 292 346C298 392 242 392 248 346Z" fill="#F09A94" stroke="{INK}" stroke-width="5"/>'
        f'<path d="M270 286V306C256 332 222 328 212 306M270 306C284 332 318 328 328 306" fill="none" {LINE}/>'
        f'<path d="M244 262Q270 250 296 262C300 278 282 292 270 292C258 292 240 278 244 262Z" fill="{INK}"/>'
        f'<ellipse cx="261" cy="264" rx="8" ry="4" fill="{CREAM}" opacity=".7"/>'
    )
    return svg(
        540,
        420,
        f'{mirrored(ear, 270)}<clipPath id="skull"><path d="{skull}"/></clipPath><path d="{skull}" fill="{FUR}"/>'
        f'<g clip-path="url(#skull)"><path d="M380 90C440 160 440 230 430 290H520V90Z" fill="{FUR_SHADE}"/>'
        f'<path d="{mask}" fill="{CREAM}"/></g><path d="{skull}" fill="none" {LINE}/>{face}{muzzle}',
        'data-pivot="270 400"',
    )


def shoulders():
    dots = "".join(
        f'<circle cx="{x}" cy="{y}" r="7" fill="{CREAM}"/>' for x, y in ((112, 66), (150, 98), (330, 98), (368, 66))
    )
    return svg(
        480,
        200,
        f'<path d="M44 196C40 110 80 30 140 10H340C400 30 440 110 436 196Z" fill="{FUR}" {LINE}/>'
        f'<path d="M150 196C140 140 170 90 240 90C310 90 340 140 330 196Z" fill="{CREAM}"/>'
        f'<path d="M98 30H382Q404 52 392 78C350 122 290 142 240 144C190 142 130 122 88 78Q76 52 98 30Z" '
        f'fill="{MOSS}" {LINE}/>{dots}',
    )


def forepaw():
    return svg(
        140,
        120,
        f'<path d="M10 66C8 24 38 8 70 8C102 8 132 24 130 66C130 100 104 112 70 112C36 112 10 100 10 66Z" '
        f'fill="{CREAM}" {LINE}/><path d="M50 110Q44 94 48 78M90 110Q96 94 92 78" fill="none" {LINE}/>',
    )


def tail():
    curl = "M30 232C40 190 34 160 30 124C24 60 70 12 130 14C186 16 218 60 210 108C204 150 170 168 140 160C146 190 136 214 128 232Z"
    return svg(
        230,
        240,
        f'<path d="{curl}" fill="{FUR}"/><path d="M140 160C100 146 96 96 128 84C152 60 200 66 210 108C204 150 170 168 140 160Z" '
        f'fill="{CREAM}"/><path d="{curl}M140 160C100 146 96 96 128 84Q150 80 156 100" fill="none" {LINE}/>',
        'data-pivot="80 230"',
    )


def sun():
    return svg(840, 840, '<circle cx="420" cy="420" r="416" fill="#F8DFC6"/><circle cx="420" cy="420" r="356" fill="#F4C3B0"/>')


def mist():
    return svg(
        440,
        150,
        f'<path d="M150 6H330a27 27 0 0 1 0 54H290a15 15 0 0 0 0 30H406a27 27 0 0 1 0 54H34a27 27 0 0 1 0-54H180'
        f'a15 15 0 0 0 0-30H150a27 27 0 0 1 0-54Z" fill="{CREAM}" stroke="#E9D3A6" stroke-width="4"/>',
    )


def petal():
    return svg(56, 64, f'<path d="M28 60C2 44 0 16 18 4L28 15L38 4C56 16 54 44 28 60Z" fill="{BLOSSOM}"/>')


def waves():
    """Rows of wave crests along the foot of the screen, deep and wide enough for any window."""
    body = ""
    for row in range(13):
        for column in range(15):
            x, y = column * 180 + row % 2 * 90 - 90, 96 + row * 50
            for radius, colour in ((90, "#C5D0D6"), (70, "#DDE2DD"), (48, "#C5D0D6"), (26, "#DDE2DD")):
                body += f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}" stroke="{PAPER}" stroke-width="6"/>'
    return svg(2340, 700, body, 'data-pivot="1170 0" data-scale="0.6"')


def pictures():
    open_eyes = f'<ellipse cx="184" cy="232" rx="15" ry="18" fill="{INK}"/><circle cx="187" cy="225" r="5" fill="{CREAM}"/>'
    smiling_eyes = f'<path d="M164 238Q184 212 204 238" fill="none" stroke="{INK}" stroke-width="9"/>'
    yield "Title/name_en", english_name()
    yield "Title/name_ja", japanese_name()
    yield "Title/signboard", signboard()
    yield "Title/head", head(open_eyes)
    yield "Title/head_smiling", head(smiling_eyes)
    yield "Title/shoulders", shoulders()
    yield "Title/forepaw", forepaw()
    yield "Title/tail", tail()
    yield "Title/sun", sun()
    yield "Title/mist", mist()
    yield "Title/petal", petal()
    yield "Title/waves", waves()
    yield "Title/paw_print", svg(110, 100, paw(55, 52, 1, "#FFFFFF"))
