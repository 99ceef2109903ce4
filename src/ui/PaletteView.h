#pragma once

namespace hueloom {

// What the commands may ask of the palette window.
class PaletteView {
public:
    virtual ~PaletteView() = default;

    // Closes the palette if it is open and opens it anew, modeless, over the whole list or
    // the search results as the results-mode flag says.
    virtual void Reopen() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

} // namespace hueloom
