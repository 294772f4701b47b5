"""Every command that a script can give: its name, its number in the bytecode and its operands in stored order.

Talk, `if`, `label`, `goto`, `let` and the like are the assembler's own; docs/formats.md describes them.
"""

from .operands import Choice, Flag, Label, Number, ScriptName, Template, Unused, Word


class Command:
    """`wait` is the command that follows this one unless the writer adds `nowait`."""

    def __init__(self, opcode, *operands, wait=None):
        self.opcode = opcode
        self.operands = operands
        self.wait = wait


class Banner(Command):
    """A command whose one operand is the text after its colon."""


def _numbered(names, first=0):
    """Numbers the words of `names` in order; a dash holds the place of a number that is not in use."""
    return {name: number for number, name in enumerate(names.split(), first) if name != "-"}


SOUNDS = _numbered(
    """select cancel cursor popup coin page register camera move shop saisen whistle - - - - cat stay open bell
    stamp_old - explode zan1 zan2 boin dageki1 zan3 gekirin suidan syupa st_down howl syuuin kiirarin fuou hit_s
    water_fall stamp biribiri noise break startup door charge seiryu wind_fast wind_smash fire_magic_1 fire_magic_3
    explosion_4 presen water_pocha taiko_suzu dog_00_a dog_00_b dog_01_a dog_01_b dog_02_a dog_02_b""",
    first=1,
)
TRACKS = {"bgm01": "bgm01", "bgm02": "bgm02"}
FLASH_COLOURS = _numbered("fire water thunder wind earth ice specter heart light darkness attack defense heal")
LEVELS = {"black": 255, "clear": 0, "white": -255}
HOOKS = {
    "open_food_dispenser": 1,
    "tutorial_on": 2,
    "tutorial_off": 3,
    "event_display_off": 4,
    "seat_first_dog": 5,
    "close_food_dispenser": 6,
    "leave_goods_shop": 7,
    "leave_catalog": 8,
    "report_first_treasure": 9,
    "keep_menu_hidden": 10,
    "leave_duty_screen": 11,
    "report_first_find": 12,
    "leave_notice_list": 13,
    "show_menu": 14,
    "leave_item_shop": 15,
    "point_at_second_coat": 16,
    "reload_goods_and_money": 18,
    "help_itsumono": 100,
    "help_goshop": 101,
    "help_gosetting": 102,
    "help_ttmatome": 103,
    "help_utsushimi_0": 104,
    "help_utsushimi_1": 105,
    "help_utsushimi_2": 106,
    "help_omakase": 107,
    "help_inubue": 108,
    "help_transferring": 109,
}

SOUND = Choice("sound", SOUNDS)
FLASH = Choice("colour", FLASH_COLOURS)
DOG = Number("dog", limits=range(8))
ITEM = Number("item", limits=range(200))
COUNT = Number("count", 1, limits=range(1, 0x8000))
DUTY = Number("duty", limits=range(1000))
FIND = Number("find", limits=range(1000))
SLOT = Number("slot", limits=range(3))
BATTLER = Number("battler", limits=range(13))  # 0-9 the party, 10-12 the enemies
PHASE = Number("phase")
DEPTH = Number("z", -50)


def _frames(default):
    return Number("frames", default, limits=range(0x8000))


def _enemy(name, default=None):
    return Number(name, default, limits=range(-1, 30), names={"none": -1})


COMMANDS = {
    # The flow of scripts
    "next_frame": Command(0),
    "finish": Command(1),
    "call": Command(3, Label("label"), Unused()),
    "return": Command(4),
    "start": Command(6, ScriptName("script")),  # alongside this one
    "change": Command(7, ScriptName("script")),  # in place of this one
    "run": Command(8, ScriptName("script")),  # and wait for its end; a script so run cannot run another
    "wait": Command(9, Number("frames", limits=range(1, 0x8000))),
    "wait_tap": Command(1016),
    "allow_skip": Command(1094),
    "forbid_skip": Command(1095),
    "stop_skip": Command(1096),
    # Flags and possessions; all but the dogs are left alone while a report is replayed
    "set": Command(10, Flag("flag")),
    "clear": Command(11, Flag("flag")),
    "set_find": Command(1055, FIND),
    "clear_find": Command(1056, FIND),
    "give_item": Command(1008, ITEM, COUNT),
    "take_item": Command(1054, ITEM, COUNT),
    "give_money": Command(1083, Number("amount"), wait="wait_banner"),
    "list_duty": Command(1092, DUTY),
    "unlist_duty": Command(1093, DUTY),
    "list_battle": Command(1090, DUTY),
    "unlist_battle": Command(1091, DUTY),
    "dog_joins": Command(1069, DOG),  # resets its name and coat
    "dog_may_work": Command(1070, DOG),
    "ask_name": Command(1052, Number("who", limits=range(256), names={"player": 100}), wait="wait_name"),
    "wait_name": Command(1053),
    # Sound
    "sound": Command(504, SOUND),  # also while skipping
    "sound_unless_skipping": Command(1030, SOUND),
    "sound_file": Command(1013, Word("clip")),
    "music": Command(505, Choice("track", TRACKS), _frames(30)),
    "stop_music": Command(506, _frames(30)),
    # Windows
    "close_talk": Command(1002),
    "wait_talk": Command(1003),
    "move_message": Command(1020, Unused(), Number("down")),
    "banner": Banner(1044, wait="wait_banner"),
    "timed_banner": Banner(1045),
    "wait_banner": Command(1046),
    "help": Command(1064, Template("page", "Prefabs/Help/Text/"), wait="wait_help"),
    "wait_help": Command(1065),
    "prefab": Command(1010, Template("prefab", "Prefabs/EventPF/"), DEPTH),
    "remove_prefab": Command(1011, Word("name")),
    "extra_object": Command(1022, Number("id"), Number("kind"), Number("value")),
    "remove_extra_object": Command(1023, Number("id")),
    # The screen; none of these waits for its effect to end
    "fade": Command(501, Number("level", limits=range(-255, 256), names=LEVELS), Number("step", 8, limits=range(256))),
    "flash": Command(1049, FLASH, _frames(4)),
    "flash_out": Command(1050, FLASH, _frames(30)),  # from clear to the colour
    "flash_in": Command(1051, FLASH, _frames(30)),  # from the colour to clear
    "quake": Command(1048, Number("level", limits=range(1, 6))),
    "room_dark": Command(1047, Number("alpha", limits=range(256))),
    "room_light": Command(1087, Number("level", limits=range(-255, 256)), Number("step", 8, limits=range(1, 511))),
    "dim": Command(1035, Word("name"), DEPTH),
    "undim": Command(1036, Word("name"), Unused()),
    "letterbox_on": Command(1057),
    "letterbox_off": Command(1058),
    "scroll_room": Command(1060, Number("x")),
    "spotlight_anchor": Command(1061, Choice("anchor", {"screen": 0, "food_bowl": 1})),
    "spotlight": Command(1062, Number("x"), Number("y"), Number("width"), Number("height")),
    "spotlight_off": Command(1063),
    # The game
    "scene": Command(28, Template("scene", "Scenes/")),
    "phase": Command(1029, PHASE),
    "event_phase": Command(1033, PHASE),  # the same as phase
    "wait_while_phase": Command(1034, PHASE),
    "hook": Command(1037, Choice("hook", HOOKS)),
    "wait_hook": Command(1066, Choice("condition", {"nothing": 0, "food_full": 1})),  # then closes the help window
    "touch_on": Command(1031),
    "touch_off": Command(1032),
    "wall_off": Command(1067),  # lets taps through to the room while this script runs
    "wall_on": Command(1068),
    # Battle
    "walk_to": Command(1039, Number("point", limits=range(10))),
    "fight": Command(
        1040,
        _enemy("front"),
        _enemy("middle", "none"),
        _enemy("back", "none"),
        Label("win"),
        Label("lose"),
        Number("boss", 0),
    ),
    "wait_enemies": Command(1071),
    "battle_result": Command(1042, wait="wait_battle_result"),
    "wait_battle_result": Command(1043),
    "end_battle": Command(1041, Choice("outcome", {"lost": 0, "won": 1})),
    "treasure": Command(
        1084, Number("table", limits=range(20)), Number("percent", limits=range(101)), Label("found"), Label("trap")
    ),
    "treasure_result": Command(1085, wait="wait_treasure_result"),
    "wait_treasure_result": Command(1086),
    "stage": Command(1072, Template("stage", "Prefabs/BattleStage/")),
    "close_stage": Command(1073),
    "open_stage": Command(1074),
    "close_enemy_door": Command(1088),
    "open_enemy_door": Command(1089),
    "roll_stage": Command(1079),
    "stop_stage": Command(1080),
    "stage_speed": Command(1081, Number("field"), Number("front"), Number("far")),  # in hundredths
    "weather": Command(1082, Choice("weather", {"off": 0, "on": 1})),
    "change_enemy": Command(1075, SLOT, Number("enemy", limits=range(30))),
    "shade_enemy": Command(1076, SLOT, Number("grey", limits=range(256))),
    "battler_depth": Command(1077, BATTLER, Number("thousandths")),
    "battler_action": Command(1078, BATTLER, Number("action", limits=range(100))),
}

# After these the battle waits for the script to finish, and then starts it again at a label.
HANDS_OVER = ("fight", "treasure", "end_battle")
