"""The monsters by the names of their templates."""

from . import bosses, frogs, imps

PUPPETS = {
    "ppt_e00": imps.hop_brolly,
    "ppt_e00a": imps.storm_brolly,
    "ppt_e00b": imps.frost_brolly,
    "ppt_e01": imps.lick_lantern,
    "ppt_e01a": imps.wisp_lantern,
    "ppt_e01b": imps.blaze_lantern,
    "ppt_e02": imps.stray_sandal,
    "ppt_e02a": imps.clatter_clog,
    "ppt_e02b": imps.stomp_boot,
    "ppt_mbs00": imps.grumble_pot,
    "ppt_mbs01": frogs.champion_toad,
    "ppt_ex00": frogs.clapper_frog,
    "ppt_ex01": frogs.salt_frog,
    "ppt_ex02": frogs.drum_frog,
    "ppt_bs00": bosses.seiryu_drowsy,
    "ppt_bs00a": bosses.seiryu,
    "ppt_bs01": bosses.suzaku_vain,
    "ppt_bs01a": bosses.suzaku,
    "ppt_obj00a": imps.chest,
}
