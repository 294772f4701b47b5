"""The character rig: each pose is drawn once, each breed is a set of parts, each coat a palette."""
