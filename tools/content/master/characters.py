"""Main dogs, guests and sub dogs, each with the visitor that mirrors it in collect mode."""

from .columns import BYTE, PERCENT, TEXT, Table, Text, list_of, number, record, span, text
from .stream import padded, side

DOGS = range(8)
GUESTS = range(14)
SUB_DOGS = range(1, 13)
GUEST_ID_BASE = 32
SUB_DOG_ID_BASE = 128
SHOPKEEPERS_AND_GUIDE = (1, 2, 8)
COATS = 3

# The save keeps 30 bytes of a visitor's name.
NAME = text(30)
STAT = number(1, 255)
HOURS = number(1, 255)
VISITOR = record(gloss=BYTE, bolos=span(BYTE), goldRate=PERCENT, comeRate=STAT, stay=HOURS, rest=HOURS)


def spoken(cell):
    """A text for the talk window, which closes on a tap."""
    return Text(*(each + "%w%F" for each in TEXT(cell)))


TABLES = {
    "dogs": Table(
        record(
            name=NAME,
            personality=TEXT,
            breed=TEXT,
            battle=record(hp=STAT, attack=STAT, defence=STAT, speed=STAT, magic=STAT),
            duty=record(mind=STAT, intelligence=STAT, vitality=STAT),
            coats=list_of(TEXT, COATS, 1),
            visitor=VISITOR,
        ),
        ids=number(DOGS[0], DOGS[-1]),
        needs=DOGS,
    ),
    "guests": Table(
        record(
            name=NAME,
            unknownName=TEXT,
            personality=TEXT,
            breed=TEXT,
            speciality=TEXT,
            notes=list_of(spoken, 2, 2),
            comeRate=number(1, 100),
            rest=HOURS,
            money=span(BYTE),
            meritRate=PERCENT,
            merits=span(number(0, 50)),
            talisman=(number(0, 2), 0),
            visitor=(VISITOR, None),
        ),
        ids=number(GUESTS[0], GUESTS[-1]),
        needs=GUESTS,
    ),
    "sub_dogs": Table(
        record(
            name=NAME,
            unknownName=TEXT,
            personality=TEXT,
            breed=TEXT,
            notes=list_of(spoken, 2, 2),
            gloss=BYTE,
            comeRate=number(1, 100),
            visitor=VISITOR,
        ),
        ids=number(SUB_DOGS[0], SUB_DOGS[-1]),
        needs=SUB_DOGS,
    ),
}


def check(data):
    for guest in data.guests:
        if (guest.visitor is None) != (guest.id in SHOPKEEPERS_AND_GUIDE):
            yield guest, "every guest but the white dogs and the guide, and no other, has a visitor column"


def encode(data, out):
    for dog in data.dogs:
        battle, duty = dog.battle, dog.duty
        out.put(battle.hp, battle.attack, battle.defence, battle.speed, battle.magic)
        out.put(duty.mind, duty.intelligence, duty.vitality, _gift(dog), "", "", 0)
    out.put_list([])
    out.put_list(map(_guest, data.guests))
    out.put_list(map(_sub_dog, data.sub_dogs))
    for dog in data.dogs:
        out.put(len(dog.coats), padded(side("ja", *dog.coats), COATS, ""), padded(side("en", *dog.coats), COATS, ""))
    # This is the order of the collect book, whose guests come after all its dogs.
    groups = ((0, data.dogs), (SUB_DOG_ID_BASE, data.sub_dogs), (GUEST_ID_BASE, data.guests))
    out.put_list(_visitor(base + row.id, row) for base, rows in groups for row in rows if row.visitor)
    out.put_list((guest.id, guest.comeRate) for guest in data.guests)
    out.put_list((dog.id, dog.comeRate) for dog in data.sub_dogs)


def _gift(row):
    return row.visitor.bolos, row.visitor.goldRate


def _guest(row):
    yield row.id, row.money, row.meritRate, row.merits, row.rest
    yield side("ja", row.personality, row.name, row.breed, row.unknownName, row.speciality), row.talisman
    yield side("ja", *row.notes), side("en", *row.notes), 0
    yield side("en", row.name, row.personality, row.breed, row.unknownName, row.speciality)


def _sub_dog(row):
    names = row.name, row.personality, row.breed, row.unknownName
    return row.id, side("ja", *names), row.gloss, side("ja", *row.notes), _gift(row), side("en", *names, *row.notes)


def _visitor(character, row):
    names, visitor = (row.name, row.personality, row.breed), row.visitor
    yield character, side("ja", *names), visitor.gloss, _gift(row)
    yield visitor.comeRate, visitor.stay, visitor.rest, side("en", *names)
