"""What the battle theatre shows: monsters, scenery and effects, shared by the picture and template generators."""
