#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hueloom {

// liborcus parses a workbook's XML parts without limits of its own: an element nested ten
// million deep takes gigabytes, and a repeated cell is stored once for every repetition.
// The parts are read through XmlScan first, which refuses what no spreadsheet program
// writes.
inline constexpr int XmlMaxDepth = 256;
inline constexpr std::int64_t XmlMaxElements = 16'000'000; // in all parts together
// Cells with content that an OpenDocument sheet declares, each repetition counted: far
// more than the rows the import reads, and far less than what makes liborcus slow.
inline constexpr std::int64_t XmlMaxRepeatedCells = 32'000'000;
inline constexpr std::size_t XmlMaxNameBytes = 256;

// What the parts of one workbook declare so far.
struct XmlTotals {
    std::int64_t elements = 0;
    std::int64_t repeatedCells = 0;
};

// Reads one part as it is unpacked, piece by piece. A strict scan (the .xml and .rels
// parts, which liborcus reads) also refuses a document type declaration and closing tags
// that do not match; a lenient one (other parts that look like XML, such as legacy
// drawings, which are not always well-formed) only counts.
class XmlScan {
public:
    XmlScan(XmlTotals& totals, bool strict) : totals_(totals), strict_(strict) {}

    // False once the part is refused; error() says why.
    bool feed(const char* data, std::size_t size);
    // After the last piece: false when the part ends inside markup or an element.
    bool finish();
    const QString& error() const { return error_; }
    // Whether the part was refused for one of the limits above rather than as damaged.
    bool overLimit() const { return limit_; }

private:
    enum class State {
        Text,
        Open,        // after '<'
        StartName,   // an element's name
        Tag,         // between attributes
        AttrName,    // an attribute's name
        AfterAttr,   // after its name, before '='
        BeforeValue, // after '='
        Value,       // inside quotes
        EmptyEnd,    // after '/' of "/>"
        EndName,     // a closing tag's name
        EndTail,     // blanks before its '>'
        Instruction, // "<? … ?>"
        Bang,        // "<!" before "--", "[CDATA[" or a declaration
        Section,     // "<!-- … -->" or "<![CDATA[ … ]]>"
        Declaration, // any other "<! … >" (lenient scans only)
    };

    bool refuse(const QString& reason, bool limit = false);
    bool startTagEnd(bool empty);
    bool endTagEnd();
    void attributeEnd();
    // Adds a character to the name being read; false past XmlMaxNameBytes.
    bool nameGoesOn(char c);

    XmlTotals& totals_;
    bool strict_;
    State state_ = State::Text;
    std::vector<std::string> open_; // names of the open elements
    std::string name_;              // the element or closing tag being read
    std::string attribute_;         // the attribute being read
    std::string value_;             // its value, when it is one that counts
    char quote_ = 0;
    int run_ = 0;         // characters matched of a terminator ("?>", "-->", "]]>")
    char closer_ = 0;     // the section's: '-' or ']'
    std::string bang_;    // what follows "<!" so far
    bool cell_ = false;   // the start tag is an OpenDocument cell
    bool valued_ = false; // … with a value type
    std::int64_t repeat_ = 1;
    QString error_;
    bool limit_ = false;
};

} // namespace hueloom
