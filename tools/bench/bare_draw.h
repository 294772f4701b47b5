#pragma once

#include <functional>

/// Runs `draw` once, and gives a bare SDL loop that copies the same textures to the same places.
std::function<void()> recordCopies(const std::function<void()>& draw);
