#pragma once

#include "CommandContext.h"

namespace hueloom {

// The print options and printing the list.
class PrintCommands {
public:
    explicit PrintCommands(const CommandContext& context) : c_(context) {}

    // Menu_File_Doc: the print font size from the font dialog.
    void PrintOptions();
    // Menu_File_Print: the printer and copies from the printer dialog, then every entry.
    void Print();

private:
    CommandContext c_;
};

} // namespace hueloom
