/*
 * Walks one XML part a byte at a time as it is fed in pieces, keeping its state in the object so
 * that a tag, name or value may run across pieces. It keeps the names of the open elements and
 * adds each element, and each OpenDocument cell with content, to totals shared by every part of
 * the workbook. The first refusal stops the scan: its reason stays, and later feed and finish
 * calls return false. Call feed for each piece and then finish once; a strict scan also matches
 * closing tags and refuses declarations, while a lenient one recovers and only counts.
 */
#include "XmlScan.h"

#include "Sheet.h"

#include <algorithm>
#include <string_view>

namespace hueloom {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view LocalName(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

QString Name(const std::string& name) {
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// liborcus reads the repetition as a number; one written with character references is
// taken as the most a row can hold.
std::int64_t RepeatCount(const std::string& value) {
    // A value such as "3x" reads as 3, stopping at the first non-digit; "", "x" and "0" give 1.
    // Capping at every step keeps n from overflowing on a long run of digits.
    if (value.find('&') != std::string::npos)
        return SheetMaxColumns;
    std::int64_t n = 0;
    bool digits = false;
    for (const char c : value) {
        if (c < '0' || c > '9')
            break;
        digits = true;
        n = std::min<std::int64_t>(n * 10 + (c - '0'), SheetMaxColumns);
    }
    return digits && n > 0 ? n : 1;
}

} // namespace

// Only the first reason is kept, so error() and overLimit() both describe the earliest refusal.
bool XmlScan::refuse(const QString& reason, bool limit) {
    if (error_.isEmpty()) {
        error_ = reason;
        limit_ = limit;
    }
    return false;
}

// Runs at the '>' of a start tag, with empty true for "/>". The element is counted before any
// other check, so the element limit also covers elements that are refused for depth.
bool XmlScan::startTagEnd(bool empty) {
    state_ = State::Text;
    if (++totals_.elements > XmlMaxElements)
        return refuse(QStringLiteral("the parts hold more than %1 elements").arg(XmlMaxElements),
                      true);
    // A cell counts when it has a value type or has content inside it; an empty cell with no value
    // type adds nothing. For example, table-cell with number-columns-repeated="4" and a value type
    // adds 4.
    if (cell_ && (valued_ || !empty)) {
        totals_.repeatedCells += repeat_;
        if (totals_.repeatedCells > XmlMaxRepeatedCells)
            return refuse(QStringLiteral("the sheets hold more than %1 cells with content")
                              .arg(XmlMaxRepeatedCells),
                          true);
    }
    if (empty)
        return true;
    // Empty elements are never pushed, so only elements that stay open count toward the depth.
    if (int(open_.size()) >= XmlMaxDepth)
        return refuse(QStringLiteral("elements are nested more than %1 deep").arg(XmlMaxDepth),
                      true);
    open_.push_back(name_);
    return true;
}

bool XmlScan::endTagEnd() {
    state_ = State::Text;
    if (!strict_) {
        // Recovers as a forgiving reader would: the element closed is the innermost of
        // that name, and a closing tag of no open element is passed over.
        const auto it = std::find(open_.rbegin(), open_.rend(), name_);
        if (it != open_.rend())
            open_.erase(std::next(it).base(), open_.end());
        return true;
    }
    if (open_.empty())
        return refuse(QStringLiteral("</%1> closes no element").arg(Name(name_)));
    if (open_.back() != name_)
        return refuse(QStringLiteral("</%1> closes <%2>").arg(Name(name_), Name(open_.back())));
    open_.pop_back();
    return true;
}

bool XmlScan::nameGoesOn(char c) {
    // The same limit and buffer serve element names and closing-tag names.
    if (name_.size() >= XmlMaxNameBytes)
        return refuse(
            QStringLiteral("an element name is longer than %1 bytes").arg(XmlMaxNameBytes), true);
    name_ += c;
    return true;
}

void XmlScan::attributeEnd() {
    state_ = State::Tag;
    if (!cell_)
        return;
    // Attributes matter only on a cell's start tag, and only their local part is compared, so any
    // namespace prefix matches.
    const std::string_view local = LocalName(attribute_);
    if (local == "number-columns-repeated")
        repeat_ = RepeatCount(value_);
    else if (local == "value-type")
        valued_ = true;
}

bool XmlScan::feed(const char* data, std::size_t size) {
    if (!error_.isEmpty())
        return false;
    const auto malformed = [this](const char* what) {
        return refuse(QString::fromLatin1(what));
    };
    std::size_t i = 0;
    // A character out of place in a tag: a strict scan refuses it, a lenient one reads it
    // again as part of the tag.
    const auto misplaced = [&](const char* what) {
        if (strict_)
            return malformed(what);
        state_ = State::Tag;
        // The loop's ++i brings i back to this character, which is then read again in the Tag
        // state. For example, in "<a b>" the '>' ends the start tag.
        --i;
        return true;
    };
    for (; i < size; ++i) {
        const char c = data[i];
        switch (state_) {
        case State::Text:
            if (c == '<')
                state_ = State::Open;
            break;
        case State::Open:
            // Cleared here, so each tag, whether opening or closing, starts with an empty name.
            name_.clear();
            if (c == '/') {
                state_ = State::EndName;
            } else if (c == '?') {
                state_ = State::Instruction;
                run_ = 0;
            } else if (c == '!') {
                state_ = State::Bang;
                bang_.clear();
            } else if (IsBlank(c) || c == '>' || c == '<') {
                if (strict_)
                    return malformed("a '<' starts no tag");
                state_ = c == '<' ? State::Open : State::Text;
            } else {
                name_ += c;
                state_ = State::StartName;
            }
            break;
        case State::StartName:
            if (IsBlank(c) || c == '/' || c == '>') {
                // The cell flags are reset at the end of each element name, before its attributes
                // are read, so they always describe the current start tag.
                const std::string_view local = LocalName(name_);
                cell_ = local == "table-cell" || local == "covered-table-cell";
                valued_ = false;
                repeat_ = 1;
                if (c == '/')
                    state_ = State::EmptyEnd;
                else if (c == '>' && !startTagEnd(false))
                    return false;
                else if (c != '>')
                    state_ = State::Tag;
            } else if (!nameGoesOn(c)) {
                return false;
            }
            break;
        case State::Tag:
            if (c == '/') {
                state_ = State::EmptyEnd;
            } else if (c == '>') {
                if (!startTagEnd(false))
                    return false;
            } else if (c == '"' || c == '\'') {
                // A lenient scan reads a quoted value that has no name through to its closing
                // quote, so a '>' inside the quotes does not end the tag.
                if (strict_)
                    return malformed("an attribute value has no name");
                attribute_.clear();
                value_.clear();
                quote_ = c;
                state_ = State::Value;
            } else if (!IsBlank(c)) {
                attribute_.assign(1, c);
                state_ = State::AttrName;
            }
            break;
        case State::AttrName:
            if (c == '=') {
                state_ = State::BeforeValue;
            } else if (IsBlank(c)) {
                state_ = State::AfterAttr;
            } else if (c == '>' || c == '/') {
                if (!misplaced("an attribute has no value"))
                    return false;
            } else if (attribute_.size() >= XmlMaxNameBytes) {
                return refuse(QStringLiteral("an attribute name is longer than %1 bytes")
                                  .arg(XmlMaxNameBytes),
                              true);
            } else {
                attribute_ += c;
            }
            break;
        case State::AfterAttr:
            if (c == '=') {
                state_ = State::BeforeValue;
            } else if (!IsBlank(c) && !misplaced("an attribute has no value")) {
                return false;
            }
            break;
        case State::BeforeValue:
            if (c == '"' || c == '\'') {
                quote_ = c;
                value_.clear();
                state_ = State::Value;
            } else if (!IsBlank(c) && !misplaced("an attribute value is not quoted")) {
                return false;
            }
            break;
        case State::Value:
            if (c == quote_)
                attributeEnd();
            else if (cell_ && value_.size() < 32)
                value_ += c;
            break;
        case State::EmptyEnd:
            if (c == '>') {
                if (!startTagEnd(true))
                    return false;
            } else if (!misplaced("a '/' inside a tag is not followed by '>'")) {
                return false;
            }
            break;
        case State::EndName:
            if (c == '>') {
                if (!endTagEnd())
                    return false;
            } else if (IsBlank(c)) {
                state_ = State::EndTail;
            } else if (!nameGoesOn(c)) {
                return false;
            }
            break;
        case State::EndTail:
            if (c == '>') {
                if (!endTagEnd())
                    return false;
            } else if (!IsBlank(c) && strict_) {
                return malformed("a closing tag holds more than its name");
            }
            break;
        case State::Instruction:
            // run_ is 1 only right after a '?', so the instruction ends at the first "?>".
            if (c == '>' && run_ == 1)
                state_ = State::Text;
            else
                run_ = c == '?' ? 1 : 0;
            break;
        case State::Bang: {
            bang_ += c;
            static constexpr std::string_view comment = "--";
            static constexpr std::string_view cdata = "[CDATA[";
            // bang_ grows while it is still a prefix of "--" or "[CDATA[". For example, "<!-"
            // keeps waiting, "<!D" is a declaration, and "<!>" goes straight back to text.
            if (bang_ == comment || bang_ == cdata) {
                state_ = State::Section;
                closer_ = bang_ == comment ? '-' : ']';
                run_ = 0;
            } else if (!comment.starts_with(bang_) && !cdata.starts_with(bang_)) {
                if (strict_)
                    return malformed("it holds a declaration (<!DOCTYPE or the like)");
                state_ = c == '>' ? State::Text : State::Declaration;
            }
            break;
        }
        case State::Section:
            if (c == '>' && run_ >= 2)
                state_ = State::Text;
            else
                run_ = c == closer_ ? std::min(run_ + 1, 2) : 0;
            break;
        case State::Declaration:
            if (c == '>')
                state_ = State::Text;
            break;
        }
    }
    return true;
}

bool XmlScan::finish() {
    if (!error_.isEmpty())
        return false;
    // A lenient part is accepted however it ends, even inside a tag or with elements still open.
    if (!strict_)
        return true;
    if (state_ != State::Text)
        return refuse(QStringLiteral("it ends inside a tag"));
    if (!open_.empty())
        return refuse(QStringLiteral("it ends inside <%1>").arg(Name(open_.back())));
    return true;
}

} // namespace hueloom
