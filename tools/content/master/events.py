"""The scripts that start by themselves, and those that a tap on the guide or a dog starts."""

from .columns import Table, boolean, choice, condition, number, record, row_of, word
from .stream import END, grouped

LISTS = {"entry": 20, "room": 50, "work": 20}
TIMES = ("morning", "day", "evening", "night", "any")
GUIDE_TIMES = (*TIMES, "default")
TALKING_DOGS = range(4)
# What the save keeps of a follow-up event's name.
LONGEST_SCRIPT_NAME = 64


def script_name(cell):
    if len(word(cell).encode()) > LONGEST_SCRIPT_NAME:
        cell.refuse(f"a script's name has at most {LONGEST_SCRIPT_NAME} bytes")
    return cell.value


TABLES = {
    "auto_events": Table(
        record(
            at=choice(*LISTS),
            when=condition,
            file=word,
            script=script_name,
            mode=(choice("duty", "collect", "unchosen"), "duty"),
            screen=(choice("unchanged", "backdrop", "bare"), "backdrop"),
            phase=(number(), 10),
            skippable=(boolean, False),
        )
    ),
    "guide_talks": Table(record(time=choice(*GUIDE_TIMES), script=script_name)),
    "dog_talks": Table(record(dog=row_of("dogs"), time=choice(*TIMES), script=script_name, coat=(number(0, 2), 0))),
}


def check(data):
    for event in data.auto_events:
        if event.when == 0:
            yield event, "an automatic event needs a flag"
    for at, events in grouped(data.auto_events, "at").items():
        name, most = list(LISTS.items())[at]
        for event in events[most:][:1]:
            yield event, f"at most {most} events can be at: {name}"
    for talk in data.dog_talks:
        if talk.dog not in TALKING_DOGS:
            yield talk, f"only dogs {TALKING_DOGS[0]} to {TALKING_DOGS[-1]} talk"
    # Once there are any talks, a tap at any hour must find one.
    for time, talks in _by_time(data.guide_talks, GUIDE_TIMES):
        if data.guide_talks and not talks:
            yield data.guide_talks[0], f"the guide has no talk for time: {time}"
    for dog, own in grouped(data.dog_talks, "dog", TALKING_DOGS).items():
        for time, talks in _by_time(own, TIMES):
            if data.dog_talks and dog in TALKING_DOGS and all(talk.coat for talk in talks):
                yield data.dog_talks[0], f"dog {dog} has no talk for any coat for time: {time}"


def _by_time(talks, times):
    return zip(times, grouped(talks, "time", range(len(times))).values())


def encode(data, out):
    for events in grouped(data.auto_events, "at", range(len(LISTS))).values():
        rows = ((row.when, row.file, row.script, row.screen, row.mode, row.phase, row.skippable) for row in events)
        out.put_list(rows, end=0)
    for _, talks in _by_time(data.guide_talks, GUIDE_TIMES):
        out.put(len(talks), ((place, talk.script) for place, talk in enumerate(talks)), END)
    out.put(END)
    for own in grouped(data.dog_talks, "dog", TALKING_DOGS).values():
        for _, talks in _by_time(own, TIMES):
            out.put(len(talks), ((place, talk.script, talk.coat) for place, talk in enumerate(talks)), END)
    out.put(END)
