#pragma once

namespace quaymark {

// The service characters of an interchange: the defaults of the syntax, or
// those a UNA segment gives.
struct EdiSyntax {
    char component = ':';
    char element = '+';
    char decimal = '.';
    char release = '?';
    char terminator = '\'';

    bool IsServiceCharacter(char c) const {
        return c == component || c == element || c == release || c == terminator;
    }
    // The separators the segment handlers were written for, so element text
    // can be read without rewriting it.
    bool HasDefaultSeparators() const {
        return component == ':' && element == '+' && terminator == '\'';
    }
};

}  // namespace quaymark
