// Writes the code page 932 lookup tables of the storage library as a C++ source file, from
// iconv's CP932 converter. It runs once, at build time: a missing or wrong converter fails
// the build, and the program itself never depends on one.
//   hueloom-cp932gen OUTPUT.cpp
#include <iconv.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

struct Tables {
    std::array<char16_t, 256> single{};        // single bytes; 0 where not a character
    std::array<bool, 256> isLead{};            // first byte of a double-byte character
    std::array<char16_t, 256 * 256> dbcs{};    // (lead << 8 | trail) → character; 0 if none
    std::array<std::uint16_t, 65536> encode{}; // character → bytes (< 0x100: one byte); 0 if none
};

// Decodes one byte sequence to exactly one character, or 0.
char16_t Decode(iconv_t cd, const char* in, std::size_t size) {
    char16_t out[4] = {};
    char* inp = const_cast<char*>(in);
    char* outp = reinterpret_cast<char*>(out);
    std::size_t inLeft = size, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == std::size_t(-1) || inLeft != 0 ||
        sizeof out - outLeft != sizeof(char16_t))
        return 0;
    return out[0];
}

// The bytes iconv writes for one character: one byte, two bytes as lead << 8 | trail, or 0.
std::uint16_t Encode(iconv_t cd, char16_t c) {
    char* inp = reinterpret_cast<char*>(&c);
    unsigned char out[4];
    char* outp = reinterpret_cast<char*>(out);
    std::size_t inLeft = sizeof c, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == std::size_t(-1))
        return 0;
    const std::size_t n = sizeof out - outLeft;
    return n == 1 ? out[0] : n == 2 ? std::uint16_t(out[0] << 8 | out[1]) : 0;
}

bool Build(Tables& t) {
    iconv_t dec = iconv_open("UTF-16LE", "CP932");
    iconv_t enc = iconv_open("CP932", "UTF-16LE");
    if (dec == iconv_t(-1) || enc == iconv_t(-1)) {
        std::fprintf(stderr, "hueloom-cp932gen: iconv has no CP932 converter\n");
        return false;
    }
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        if (const char16_t c = Decode(dec, &byte, 1))
            t.single[std::size_t(b)] = c;
        else if (b >= 0x81 && b != 0xA0 && b < 0xFD)
            t.isLead[std::size_t(b)] = true;
    }
    for (int lead = 0; lead < 256; ++lead) {
        if (!t.isLead[std::size_t(lead)])
            continue;
        for (int trail = 0x40; trail < 0xFD; ++trail) {
            const char pair[2] = {char(lead), char(trail)};
            t.dbcs[std::size_t(lead << 8 | trail)] = Decode(dec, pair, 2);
        }
    }
    // Every character of the plane asked of the encoder: the code page maps some characters
    // from two sequences, and some only one way (U+301C and U+FF5E both to 81 60 …).
    for (int c = 0x80; c < 0x10000; ++c) {
        if (c < 0xD800 || c > 0xDFFF)
            t.encode[std::size_t(c)] = Encode(enc, char16_t(c));
    }
    iconv_close(dec);
    iconv_close(enc);
    // A converter that is there but is not the Windows code page fails here.
    const bool windows = t.dbcs[0x8755] == u'Ⅱ' && t.encode[u'髙'] == 0xFBFC &&
                         t.encode[u'～'] == 0x8160 && t.single[0xB6] == u'ｶ';
    if (!windows)
        std::fprintf(stderr, "hueloom-cp932gen: iconv's CP932 is not the Windows code page\n");
    return windows;
}

template <typename Array> void Write(std::ofstream& out, const char* declaration, const Array& a) {
    out << declaration << " = {";
    for (std::size_t i = 0; i < a.size(); ++i)
        out << (i % 16 == 0 ? "\n    " : " ") << unsigned(a[i]) << ',';
    out << "\n};\n\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hueloom-cp932gen OUTPUT.cpp\n");
        return 2;
    }
    auto t = std::make_unique<Tables>();
    if (!Build(*t))
        return 1;
    const std::string path = argv[1];
    std::ofstream out(path + ".tmp", std::ios::binary);
    out << "// Generated at build time by hueloom-cp932gen from iconv's CP932. Do not edit.\n"
           "#include \"Cp932Tables.h\"\n\nnamespace hueloom::cp932 {\n\n";
    Write(out, "const std::array<char16_t, 256> SingleByte", t->single);
    Write(out, "const std::array<bool, 256> LeadByte", t->isLead);
    Write(out, "const std::array<char16_t, 65536> DoubleByte", t->dbcs);
    Write(out, "const std::array<std::uint16_t, 65536> Encoded", t->encode);
    out << "} // namespace hueloom::cp932\n";
    out.close();
    if (!out || std::rename((path + ".tmp").c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "hueloom-cp932gen: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
