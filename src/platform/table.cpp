/*
 * Throws for the indices that checkedIndex refuses, naming index and size.
 */
#include "platform/table.h"

#include <fmt/core.h>

#include <stdexcept>

void detail::throwBadIndex(long long index, std::size_t size) {
    throw std::out_of_range(fmt::format("Index {} is outside a table of {}", index, size));
}
