#pragma once

#include "Command.h"

#include <memory>
#include <vector>

namespace hueloom {

// Every verb of hueloom-cli, in the order its usage lists them.
std::vector<std::unique_ptr<Command>> AllCommands();

} // namespace hueloom
