/*
 * Builds the list of hueloom-cli verbs. Each call makes a fresh instance of every command, owned
 * by the caller through unique_ptr.
 */
#include "CommandRegistry.h"

#include "ConvertCommand.h"
#include "DeltaECommand.h"
#include "ExchangeCommands.h"
#include "FileCommands.h"
#include "PlotCommand.h"
#include "PrintCommand.h"

namespace hueloom {

// The push order is the order in which the verbs are listed. Adding a verb means including its
// header and pushing it here.
std::vector<std::unique_ptr<Command>> AllCommands() {
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<ConvertCommand>());
    commands.push_back(std::make_unique<ListCommand>());
    commands.push_back(std::make_unique<CheckCommand>());
    commands.push_back(std::make_unique<SettingsCommand>());
    commands.push_back(std::make_unique<SearchCommand>());
    commands.push_back(std::make_unique<PrintCommand>());
    commands.push_back(std::make_unique<ImportCommand>());
    commands.push_back(std::make_unique<ExportCommand>());
    commands.push_back(std::make_unique<DeltaECommand>());
    commands.push_back(std::make_unique<PlotCommand>());
    return commands;
}

} // namespace hueloom
