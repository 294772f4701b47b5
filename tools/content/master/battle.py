"""Puppet motions and actions, effect scripts, skills, stages, enemies and the guide's battle set-ups."""

from .columns import (BYTE, PERCENT, SIGNED, SIGNED_BYTE, TEXT, Table, boolean, choice, list_of, map_of, number, one_of,
                      record, row_of, tenths, word)  # fmt: skip
from .events import script_name
from .stream import END, padded

ELEMENTS = (*"none fire water bolt earth wind ice".split(), "element7", "element8", "element9", "holy", "evil")
NEUTRAL = 100
IMPACT = 2000
MARKS = {"impact": IMPACT, "halfTurn": 5000, "fullTurn": 5001}
SOUND, TINT, FLASH, FLASH_IN = 500, 510, 520, 530
FLIPPED = 10
SKILL_AREA_ONE, SKILL_AT_EVERYBODY = 0, 2

AT = dict(at=(number(), 0))
COLOR = number(0, 12)
ARM_STEP = one_of(
    motion=record(**AT, motion=row_of("motions"), frames=number(2), reset=(boolean, False)),
    mark=record(**AT, mark=choice(**MARKS), frames=(number(), 0)),
)
EFFECT_STEP = one_of(
    show=record(
        **AT,
        show=row_of("effects"),
        on=(choice("stage", "actor", "target"), "target"),
        flip=(boolean, False),
        x=(SIGNED, 0),
        y=(SIGNED, 0),
    ),
    sound=record(**AT, sound=number(0, 60)),
    tint=record(**AT, tint=COLOR, alpha=BYTE, step=number(-255, 255)),
    flash=record(**AT, flash=COLOR, frames=number(1)),
    flashIn=record(**AT, flashIn=COLOR, frames=number(1)),
)
SKILL = row_of("skills", none=0)
STAT = number(1)
SHARES = dict.fromkeys(("attack", "heal", "support", "armorAttack", "armorSpeed", "armorMagic"), (BYTE, 0))
WANTED = (record(value=(BYTE, 0), weight=(BYTE, 0)), {})

TABLES = {
    "motions": Table(
        record(
            x=(SIGNED, 0),
            y=(SIGNED, 0),
            elbow=(tenths, 0),
            wrist=(tenths, 0),
            next=row_of("motions"),
            base=(BYTE, 1),
            target=(BYTE, 0),
        ),
        ids=BYTE,
    ),
    "actions": Table(record(arm=(list_of(ARM_STEP), []), effects=(list_of(EFFECT_STEP), [])), ids=number(0, 99)),
    "reactions": Table(record(effects=list_of(EFFECT_STEP)), ids=number(1, 99)),
    "effects": Table(record(template=word), most=30),
    "skills": Table(
        record(
            name=TEXT,
            info=(TEXT, ""),
            kind=(BYTE, 0),
            element=(choice(*ELEMENTS), "none"),
            power=(SIGNED, 0),
            simPower=(number(), 0),
            crit=(BYTE, 0),
            accuracy=(BYTE, 100),
            area=(choice("one", "side", "everybody", "random"), "one"),
            target=(choice("own", "other", "everybody", "self"), "other"),
            speed=(SIGNED_BYTE, 0),
            adds=(SKILL, 0),
            addRate=(PERCENT, 0),
            action=row_of("actions"),
            hitAction=(boolean, False),
            reaction=(row_of("reactions", none=0), 0),
            log=(TEXT, ""),
            hitLog=(TEXT, ""),
            counterable=(boolean, False),
            review=(record(attack=(number(), 0), heal=(number(0, 3276), 0), support=(number(0, 3276), 0),
                           speed=(SIGNED_BYTE, 0)), {}),  # fmt: skip
        ),
        ids=number(0, 199),
    ),
    "stages": Table(
        record(template=word, script=script_name, points=list_of(record(at=PERCENT, icon=BYTE), 4)),
        ids=number(0, 99),
    ),
    "enemies": Table(
        record(
            name=TEXT,
            **dict.fromkeys(("hp", "attack", "defence", "speed", "magic"), STAT),
            picture=number(0, 17),
            skills=(list_of(SKILL, 3), []),
            stunResistance=(number(), 100),
            gauge=number(),
            elements=(map_of(choice(*ELEMENTS), number(1, 255)), {}),
        ),
        ids=number(0, 29),
    ),
    "auto_battles": Table(
        record(
            battle=row_of("battles"),
            party=list_of(record(dog=row_of("dogs"), weapon=row_of("weapons"), armor=row_of("armors"), **SHARES), 3, 1),
            tools=(list_of(row_of("tools"), 3), []),
            defence=WANTED,
            magicDefence=WANTED,
            effects=(map_of(row_of("armor_effects"), number(), 4), {}),
            multiAttack=(BYTE, 0),
        ),
        most=30,
    ),
}


def check(data):
    for row in data.actions + data.reactions:
        for steps in (getattr(row, "arm", []), row.effects):
            for earlier, step in zip(steps, steps[1:]):
                if step.at < earlier.at:
                    yield step, "steps must be in the order of their frames"
    skills = {skill.id: skill for skill in data.skills}
    for skill in data.skills:
        if skill.target == SKILL_AT_EVERYBODY and skill.area == SKILL_AREA_ONE:
            yield skill, "target: everybody needs an area"
        if any(mark in log for log in (*skill.log, *skill.hitLog) for mark in ("%w", "%F")):
            yield skill, "the battle log cannot wait (%w) or finish (%F)"
        if _adds_itself(skill, skills):
            yield skill, "this skill's added effects lead back to it"
    party_sizes = {battle.id: battle.dogs for battle in data.battles}
    for setup in data.auto_battles:
        if len(setup.party) != party_sizes[setup.battle]:
            yield setup, f"this battle takes {party_sizes[setup.battle]} dogs"
        for column in ("dog", "weapon", "armor"):
            if len({getattr(slot, column) for slot in setup.party}) < len(setup.party):
                yield setup, f"every member of the party needs a different {column}"


def _adds_itself(skill, skills):
    added = skill.adds
    for _ in skills:
        if added in (0, skill.id):
            return added != 0
        added = skills[added].adds
    return False


def encode(data, out):
    out.put_list((row.id, row.x, row.y, row.elbow, row.wrist, row.next, row.base, row.target) for row in data.motions)
    out.put_list((row.id, map(_arm_step, row.arm), END, map(_effect_step, row.effects), END) for row in data.actions)
    out.put_list(map(_skill, data.skills))
    for row in data.stages:
        out.put(row.id, row.template, row.script, len(row.points), ((point.at, point.icon) for point in row.points))
    out.put(END)
    out.put_list(map(_enemy, data.enemies))
    out.put_list((row.id, row.template) for row in data.effects)
    out.put_list((row.id, map(_effect_step, row.effects), END) for row in data.reactions)
    out.put_list(map(_auto_battle, data.auto_battles))


def _arm_step(step):
    if step.variant == "mark":
        return step.at, step.mark, step.frames, 0
    return step.at, step.motion, step.frames, step.reset


def _effect_step(step):
    match step.variant:
        case "show":
            return step.at, step.show, step.on + FLIPPED * step.flip, step.x, step.y
        case "sound":
            return step.at, SOUND, step.sound, 0, 0
        case "tint":
            return step.at, TINT, step.tint, step.alpha, step.step
        case "flash":
            return step.at, FLASH, step.flash, step.frames, 0
    return step.at, FLASH_IN, step.flashIn, step.frames, 0


def _skill(row):
    yield row.id, row.name, row.kind, row.element, row.power, row.simPower, row.crit, row.accuracy, row.area
    yield row.adds, row.addRate, 0, row.speed, row.target, row.action, row.log, row.hitLog, row.hitAction, row.reaction
    yield row.info, row.counterable, row.review.attack, row.review.heal, row.review.support, row.review.speed


def _enemy(row):
    yield row.id, row.name, row.hp, row.attack, row.defence, row.speed, row.magic, row.picture, padded(row.skills, 3)
    yield row.stunResistance, row.gauge, (row.elements.get(element, NEUTRAL) for element in range(len(ELEMENTS)))


def _auto_battle(row):
    def slots(column):
        return padded([getattr(slot, column) for slot in row.party], 3)

    yield row.battle, slots("dog"), slots("weapon"), slots("armor"), padded(row.tools, 3)
    for share, preference in (("attack", "armorAttack"), ("heal", "armorSpeed"), ("support", "armorMagic")):
        yield zip(slots(share), slots(preference))
    yield row.defence.value, row.defence.weight, row.magicDefence.value, row.magicDefence.weight
    yield padded(row.effects.items(), 4, (0, 0)), row.multiAttack
